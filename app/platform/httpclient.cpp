/*
 * Looks up answer headers and builds the errors that carry a failed request's answer, if there was
 * one.
 */
#include "httpclient.h"

QList<QByteArray> HttpResponse::headerValues(const QByteArray& name) const {
    QList<QByteArray> values;
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    return values;
}

HttpError::HttpError(Kind kind, const QString& message, std::optional<HttpResponse> response)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_response(std::move(response)) {}

std::optional<int> HttpError::statusCode() const {
    if (!m_response)
        return std::nullopt;
    return m_response->status;
}

HttpError HttpError::badStatus(HttpResponse response) {
    // Read before the move below: arguments are evaluated in no fixed order. A 404 gives "Request
    // failed with status 404".
    const int status = response.status;
    return HttpError(Kind::BadStatus, QStringLiteral("Request failed with status %1").arg(status), std::move(response));
}
