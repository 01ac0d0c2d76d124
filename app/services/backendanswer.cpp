/*
 * Checks and parses backend answers in two steps: requireSuccess rejects a bad status first, then
 * answerObject or pantryItems reads the body. Failures are thrown, so callers need a handler.
 */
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

QList<ScanResult> pantryItems(const QByteArray& body) {
    const strictjson::Json answer = answerObject(body);
    QList<ScanResult> items;
    // One unreadable product fails the whole answer; an empty list is valid.
    for (const strictjson::Json& item : strictjson::requireArray(answer, "items"))
        items.append(ScanResult::fromJson(item));
    return items;
}
