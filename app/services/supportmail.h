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
    static constexpr const char* feedbackSubject = "App Feedback";

    SupportMail(const Config& config, UrlLauncher& launcher, QObject* parent = nullptr);

    // "mailto:" + address, "?subject=" + the subject and, when the body is not
    // empty, "&body=" + the body. Texts are encoded as URI components: every
    // character but letters, digits and - _ . ! ~ * ' ( ) goes as the
    // percent-escaped bytes of its UTF-8 form, so nothing a user writes can
    // start a field of its own (a recipient, a copy).
    [[nodiscard]] static QUrl mailLink(const QString& address, const QString& subject, const QString& body = {});
    // The same texts percent-encoded as URI components.
    [[nodiscard]] static QByteArray uriComponent(const QString& text);

    // Opens a mail asking for a feature or an improvement.
    Q_INVOKABLE void requestImprovement();
    // Opens a mail with "App Feedback" as subject and the text as body.
    Q_INVOKABLE void sendFeedback(const QString& text);

private:
    [[nodiscard]] QString address() const;

    const Config& m_config;
    UrlLauncher& m_launcher;
};
