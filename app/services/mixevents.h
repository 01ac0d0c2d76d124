#pragma once
// The events of the streamed mix call and the failure the backend reports.

#include "strictjson.h"

#include <QString>

#include <stdexcept>

// Both texts are logged and the message is shown: each is kept as
// TextBounds::kept keeps a text of one line, within its bound
// (TextBounds::name, TextBounds::message).
struct MixProgressEvent {
    QString step;    // the backend's stage name; empty when none was sent
    QString message; // progress text for the user; empty when none was sent
};

struct MixDoneEvent {
    strictjson::Json response; // the "done" event's object, unchanged
};

// A mix failure that the backend reported: an answer with a status other than
// 200, or an "error" event in the stream (status 0). Its message is kept as
// TextBounds::kept keeps a text of one line, within TextBounds::message; a code past TextBounds::id, or holding a
// control character, reads as the code the backend sent none.
class MixServiceException : public std::runtime_error {
public:
    MixServiceException(QString code, QString message, bool retryable, int statusCode);

    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] bool retryable() const { return m_retryable; }
    [[nodiscard]] int statusCode() const { return m_statusCode; }
    // "MixServiceException(<status> <code>): <message>"
    [[nodiscard]] QString toString() const;

    // From an answer with a status other than 200 and its body (JSON with an
    // "error" object, or anything else).
    [[nodiscard]] static MixServiceException fromAnswer(int status, const QByteArray& body);
    // From the object of an "error" event.
    [[nodiscard]] static MixServiceException fromErrorEvent(const strictjson::Json& object);

private:
    QString m_code;
    QString m_message;
    bool m_retryable;
    int m_statusCode;
};
