#include "liveactivitybridge.h"

#include "platform/methodchannel.h"

#include <QDebug>

namespace {

void logFailure(const char* method, const QString& error) {
    qDebug().noquote() << QStringLiteral("LiveActivityBridge.%1 failed: %2").arg(QLatin1String(method), error);
}

// Starts the call at once (so send order is call order) and gives its pending answer.
QCoro::Task<QVariant> send(MethodChannels& channels, const char* method, QVariant arguments) {
    return channels.invoke(QString::fromLatin1(LiveActivityBridge::channelName), QString::fromLatin1(method),
                           std::move(arguments));
}

// Awaits an answer that must be text or nothing. Holds no reference to the bridge,
// so a call still pending when the bridge goes away completes safely.
QCoro::Task<std::optional<QString>> textAnswer(const char* method, QCoro::Task<QVariant> call) {
    try {
        const QVariant answer = co_await std::move(call);
        if (!answer.isValid() || answer.isNull())
            co_return std::nullopt;
        if (answer.typeId() != QMetaType::QString) {
            logFailure(method, QStringLiteral("answer is not text (%1)").arg(QLatin1String(answer.typeName())));
            co_return std::nullopt;
        }
        co_return answer.toString();
    } catch (const std::exception& e) {
        logFailure(method, QString::fromUtf8(e.what()));
    } catch (...) {
        logFailure(method, QStringLiteral("unknown error"));
    }
    co_return std::nullopt;
}

QCoro::Task<> ignoredAnswer(const char* method, QCoro::Task<QVariant> call) {
    try {
        co_await std::move(call);
    } catch (const std::exception& e) {
        logFailure(method, QString::fromUtf8(e.what()));
    } catch (...) {
        logFailure(method, QStringLiteral("unknown error"));
    }
}

// A channel implementation that throws before returning its task is treated
// like one whose task fails.
template <typename Await>
auto guarded(const char* method, MethodChannels& channels, QVariant arguments, Await await) {
    auto failing = [](std::exception_ptr error) -> QCoro::Task<QVariant> {
        std::rethrow_exception(error);
        co_return QVariant();
    };
    try {
        return await(method, send(channels, method, std::move(arguments)));
    } catch (...) {
        return await(method, failing(std::current_exception()));
    }
}

} // namespace

LiveActivityBridge::LiveActivityBridge(MethodChannels& channels) : m_channels(channels) {}

QCoro::Task<std::optional<QString>> LiveActivityBridge::attach() {
    return guarded("attach", m_channels, QVariant(), textAnswer);
}

QCoro::Task<std::optional<QString>> LiveActivityBridge::start(QVariantMap state, QString title) {
    QVariantMap arguments = std::move(state);
    arguments.insert(QStringLiteral("title"), title);
    return guarded("start", m_channels, QVariant(arguments), textAnswer);
}

QCoro::Task<> LiveActivityBridge::update(QVariantMap state) {
    return guarded("update", m_channels, QVariant(std::move(state)), ignoredAnswer);
}

QCoro::Task<> LiveActivityBridge::end() { return guarded("end", m_channels, QVariant(), ignoredAnswer); }
