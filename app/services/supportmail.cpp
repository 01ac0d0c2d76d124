#include "services/supportmail.h"

#include "platform/urllauncher.h"
#include "services/config.h"

SupportMail::SupportMail(const Config& config, UrlLauncher& launcher, QObject* parent)
    : QObject(parent), m_config(config), m_launcher(launcher) {}

QByteArray SupportMail::uriComponent(const QString& text) { return QUrl::toPercentEncoding(text, "!*'()"); }

QUrl SupportMail::mailLink(const QString& address, const QString& subject, const QString& body) {
    // Built as encoded text and parsed strictly, so the link holds exactly the
    // escapes made here (a parser that decodes on the way in could turn an
    // escaped "&" back into a field separator).
    QByteArray link =
        "mailto:" + QUrl::toPercentEncoding(address.trimmed(), "@+") + "?subject=" + uriComponent(subject);
    if (!body.isEmpty())
        link += "&body=" + uriComponent(body);
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

QString SupportMail::address() const { return m_config.value(QString::fromLatin1(addressKey)); }

void SupportMail::requestImprovement() {
    m_launcher.open(mailLink(address(), QString::fromLatin1(improvementSubject)));
}

void SupportMail::sendFeedback(const QString& text) {
    m_launcher.open(mailLink(address(), QString::fromLatin1(feedbackSubject), text));
}
