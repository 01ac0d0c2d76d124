#pragma once
// Reading backend answers: the status rule of the JSON endpoints and the body
// as one JSON object.

#include "platform/httpclient.h"
#include "strictjson.h"

// The answer when its status is from 200 to 299; else throws HttpError (BadStatus).
HttpResponse requireSuccess(HttpResponse response);
// The body as a JSON object; an empty body, text that is not JSON (also invalid
// UTF-8) or another JSON value throws strictjson::JsonError.
[[nodiscard]] strictjson::Json answerObject(const QByteArray& body);
