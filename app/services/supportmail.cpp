#include "services/supportmail.h"

#include "platform/urllauncher.h"
#include "services/config.h"

#include <QUrlQuery>

namespace {
// QUrlQuery leaves characters that a query may hold ("/", ":") as they are; the
// texts go fully encoded ("Feature%20%2F%20Improvement%20request").
QString component(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }
} // namespace

SupportMail::SupportMail(const Config& config, UrlLauncher& launcher, QObject* parent)
    : QObject(parent), m_config(config), m_launcher(launcher) {}

QUrl SupportMail::mailLink(const QString& address, const QString& subject, const QString& body) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address.trimmed());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), component(subject));
    if (!body.isEmpty())
        query.addQueryItem(QStringLiteral("body"), component(body));
    url.setQuery(query);
    return url;
}

void SupportMail::requestImprovement() {
    m_launcher.open(mailLink(m_config.value(QString::fromLatin1(addressKey)), QString::fromLatin1(improvementSubject)));
}
