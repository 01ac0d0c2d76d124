#pragma once
// Named channels between the app and the native side of the host, as on the
// phone: the app invokes a method with arguments and later gets an answer, an
// error, or "no handler" when the native side registered none for the channel.
// Calls on one channel reach the native side in the order they were sent.

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

// The native side answered with an error.
class PlatformException : public std::runtime_error {
public:
    PlatformException(QString code, QString message)
        : std::runtime_error((code + QStringLiteral(": ") + message).toStdString()), m_code(std::move(code)) {}
    [[nodiscard]] const QString& code() const { return m_code; }

private:
    QString m_code;
};

// No native handler is registered for the channel.
class MissingPluginException : public std::runtime_error {
public:
    explicit MissingPluginException(const QString& channel, const QString& method)
        : std::runtime_error(
              ("No implementation found for method " + method + " on channel " + channel).toStdString()) {}
};

class MethodChannels {
public:
    virtual ~MethodChannels() = default;
    // Invokes `method` on `channel`; arguments and answers are maps, lists, ints, texts, bools or null.
    virtual QCoro::Task<QVariant> invoke(QString channel, QString method, QVariant arguments) = 0;
};
