#pragma once
// Mail to the app's support address (`SUPPORT_EMAIL` of the deployment
// settings), opened in the user's mail program through the URL launcher. An
// empty address opens a message without a recipient. The outcome of the
// launch is not reported: without a mail program nothing happens.

#include <QObject>
#include <QString>
#include <QUrl>

class Config;
class UrlLauncher;

class SupportMail : public QObject {
    Q_OBJECT

public:
    static constexpr const char* addressKey = "SUPPORT_EMAIL";
    static constexpr const char* improvementSubject = "Feature / Improvement request";

    SupportMail(const Config& config, UrlLauncher& launcher, QObject* parent = nullptr);

    // "mailto:" + address, with the subject (and a body when not empty) as
    // query items, every character outside the unreserved set percent-encoded.
    [[nodiscard]] static QUrl mailLink(const QString& address, const QString& subject, const QString& body = {});

    // Opens a mail asking for a feature or an improvement.
    Q_INVOKABLE void requestImprovement();

private:
    const Config& m_config;
    UrlLauncher& m_launcher;
};
