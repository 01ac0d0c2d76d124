#pragma once
// The feedback card: whatever the user wrote, trimmed, goes as the
// "feedback_submitted" event and as the body of a mail to the support address.
// The text stays in the field, so a second press sends it again.

#include "services/analytics.h"
#include "services/supportmail.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class FeedbackCardViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Analytics* analytics MEMBER m_analytics NOTIFY inputsChanged)
    Q_PROPERTY(SupportMail* supportMail MEMBER m_supportMail NOTIFY inputsChanged)
    // The field's text, as typed.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

    Q_PROPERTY(bool canSend READ canSend NOTIFY textChanged)

public:
    explicit FeedbackCardViewModel(QObject* parent = nullptr) : ViewModel(parent) {}

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text) {
        if (text == m_text)
            return;
        m_text = text;
        emit textChanged();
    }
    // Only while the text holds more than white space.
    [[nodiscard]] bool canSend() const { return !m_text.trimmed().isEmpty(); }

    // The button, after its own haptic: sends the trimmed text both ways.
    Q_INVOKABLE void send();

signals:
    void inputsChanged();
    void textChanged();

private:
    QPointer<Analytics> m_analytics;
    QPointer<SupportMail> m_supportMail;
    QString m_text;
};
