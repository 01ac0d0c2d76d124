/*
 * Builds the backend's failure out of JSON that may have any shape. Each field is looked up by key
 * and type, and one that is absent or of another type gives way to a fallback, so a malformed
 * report still yields a complete exception. Only the fallbacks differ between a refused request
 * and an "error" event.
 */
#include "mixevents.h"

#include "boundedtext.h"

using strictjson::Json;

namespace {

// Code and message go in through one arg() call, so a "%3" inside the code stays text and is not
// filled with the message.
std::string textForm(const QString& code, const QString& message, int status) {
    return QStringLiteral("MixServiceException(%1 %2): %3").arg(status).arg(code, message).toStdString();
}

// The value under `key` when it has the wanted JSON type.
const Json* typed(const Json& object, const char* key, Json::value_t type) {
    // fromAnswer() passes null when the body has no error object; this check sends all its fields
    // to their fallbacks.
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->type() != type)
        return nullptr;
    return &*it;
}

QString textAt(const Json& object, const char* key, const QString& fallback) {
    const Json* value = typed(object, key, Json::value_t::string);
    return value ? strictjson::toQString(value->get<std::string>()) : fallback;
}

// The failure's code is a token (logged, reported to analytics): one past its
// bound reads as the fallback. Its message is shown: cut to a readable length.
QString codeAt(const Json& object, const QString& fallback) {
    const QString code = textAt(object, "code", fallback);
    return TextBounds::tokenRefusal(code, TextBounds::id) ? fallback : code;
}

QString messageAt(const Json& object, const QString& fallback) {
    return TextBounds::kept(textAt(object, "message", fallback), TextBounds::message);
}

bool flagAt(const Json& object, const char* key, bool fallback) {
    const Json* value = typed(object, key, Json::value_t::boolean);
    return value ? value->get<bool>() : fallback;
}

} // namespace

// The base class is built before the members, so textForm() reads code and message before they are
// moved from.
MixServiceException::MixServiceException(QString code, QString message, bool retryable, int statusCode)
    : std::runtime_error(textForm(code, message, statusCode)), m_code(std::move(code)), m_message(std::move(message)),
      m_retryable(retryable), m_statusCode(statusCode) {}

QString MixServiceException::toString() const {
    return QString::fromStdString(textForm(m_code, m_message, m_statusCode));
}

MixServiceException MixServiceException::fromAnswer(int status, const QByteArray& body) {
    Json error = nullptr;
    try {
        const Json answer = strictjson::parse(body);
        if (const Json* object = typed(answer, "error", Json::value_t::object))
            error = *object;
    } catch (const strictjson::JsonError&) {
        // Not JSON (an HTML error page, invalid UTF-8): no error object.
    }
    // A 503 with an HTML body gives "HTTP_503", "Server error (503)" and retryable; a 404 gives
    // the same form but not retryable.
    return MixServiceException(codeAt(error, QStringLiteral("HTTP_%1").arg(status)),
                               messageAt(error, QStringLiteral("Server error (%1)").arg(status)),
                               flagAt(error, "retryable", status >= 500), status);
}

MixServiceException MixServiceException::fromErrorEvent(const Json& object) {
    return MixServiceException(codeAt(object, QStringLiteral("SERVER_ERROR")),
                               messageAt(object, QStringLiteral("Unknown error")), flagAt(object, "retryable", false),
                               0);
}
