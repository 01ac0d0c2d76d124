#include "backendanswer.h"

HttpResponse requireSuccess(HttpResponse response) {
    if (response.status < 200 || response.status > 299)
        throw HttpError::badStatus(std::move(response));
    return response;
}

strictjson::Json answerObject(const QByteArray& body) {
    if (body.trimmed().isEmpty())
        throw strictjson::JsonError("$", "the answer is empty");
    strictjson::Json value = strictjson::parse(body);
    strictjson::requireObject(value, "$");
    return value;
}
