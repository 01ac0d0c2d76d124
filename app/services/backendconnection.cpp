/*
 * Derives the address, headers and locale details for backend requests from the configuration,
 * device id and clock. Values are computed on each call, not cached; the only state that changes
 * is the flag that limits the refusal message to one.
 */
#include "backendconnection.h"

#include "platform/clock.h"
#include "services/config.h"
#include "services/deviceid.h"

#include <QDebug>
#include <QHostAddress>
#include <QLocale>
#include <QUrl>

namespace {

bool isLoopback(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

BackendConnection::BackendConnection(const Config& config, HttpClient& http, DeviceId& deviceId, const Clock& clock,
                                     BackendTimeouts timeouts, AnswerLimits limits, QObject* parent)
    : QObject(parent), m_config(config), m_http(http), m_deviceId(deviceId), m_clock(clock), m_timeouts(timeouts),
      m_limits(limits) {}

QString BackendConnection::baseUrl() const {
    QString base = m_config.value(QStringLiteral("BACKEND_URL"));
    if (base.endsWith(u'/'))
        base.chop(1);
    if (base.isEmpty())
        return base;
    const QUrl url(base);
    if (url.scheme() == u"https" || (url.scheme() == u"http" && isLoopback(url)))
        return base;
    if (!m_refusalLogged) {
        m_refusalLogged = true;
        qDebug().noquote() << QStringLiteral("[backend] BACKEND_URL is not an https address — treated as not set");
    }
    return {};
}

QString BackendConnection::token() const { return m_config.value(QStringLiteral("API_TOKEN")); }

QString BackendConnection::languageCode() {
    const QLocale locale;
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    return QLocale::languageToCode(locale.language());
}

// Seconds to minutes: 19800 gives 330, and -12600 gives -210.
int BackendConnection::timezoneOffsetMinutes() const { return m_clock.now().offsetFromUtc() / 60; }

QCoro::Task<HttpHeaders> BackendConnection::commonHeaders() {
    const QString id = co_await m_deviceId.getDeviceId();
    co_return HttpHeaders{
        {"Authorization", "Bearer " + token().toUtf8()},
        {"X-Device-ID", id.toUtf8()},
        {"X-Platform", "ios"},
        {"X-Language", languageCode().toUtf8()},
        {"X-Timezone-Offset", QByteArray::number(timezoneOffsetMinutes())},
    };
}
