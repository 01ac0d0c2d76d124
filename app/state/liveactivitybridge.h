#pragma once
// The app's side of the Live Activity: one method channel to the host's native
// Live Activity plugin, which starts, updates, ends and re-attaches the activity.
//
// The bridge holds no state. Each operation sends its message before it first
// suspends, so messages reach the native side in the order the operations were
// called, whether or not anyone awaits them. No operation ever fails: a missing
// native side, an error answer or an answer of the wrong type is logged as
// "LiveActivityBridge.<method> failed: <error>" and the operation gives none.

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>

#include <optional>

class MethodChannels;

class LiveActivityBridge {
public:
    static constexpr const char* channelName = "larderly/live_activity";

    explicit LiveActivityBridge(MethodChannels& channels);

    // A text when the native side found a running activity of this app and took
    // it over; none when there is none (or the call failed).
    QCoro::Task<std::optional<QString>> attach();
    // Sends "title" followed by the content state's entries.
    QCoro::Task<std::optional<QString>> start(QVariantMap state, QString title);
    QCoro::Task<> update(QVariantMap state);
    QCoro::Task<> end();

private:
    MethodChannels& m_channels;
};
