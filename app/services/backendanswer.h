#pragma once
// Reading backend answers: the status rule of the JSON endpoints, the body as
// one JSON object, and the products the pantry endpoints answer.

#include "data/scanresult.h"
#include "platform/httpclient.h"
#include "strictjson.h"

#include <QList>

// The answer when its status is from 200 to 299; else throws HttpError (BadStatus).
HttpResponse requireSuccess(HttpResponse response);
// The body as a JSON object; an empty body, text that is not JSON (also invalid
// UTF-8) or another JSON value throws strictjson::JsonError.
[[nodiscard]] strictjson::Json answerObject(const QByteArray& body);
// The products of a pantry endpoint's body, an object with the list "items";
// throws strictjson::JsonError when it does not read.
[[nodiscard]] QList<ScanResult> pantryItems(const QByteArray& body);
