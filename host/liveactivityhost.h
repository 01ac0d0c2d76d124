#pragma once
// The native side of the "larderly/live_activity" channel on the desktop. The
// activity is shown by the separate LarderlyActivity program, which this host
// starts when a cook session starts and which outlives the host's window, like
// an activity outlives its app on the phone:
//   attach  → the id of the activity the program shows (from an earlier run), or null
//   start   → a new activity from "title" and the state entries; answers its id
//   update  → replaces the current activity's content state; answers null
//   end     → ends the current activity (the program closes); answers null
// Failures reach the app as PlatformException; its bridge logs and swallows them.

#include "activityconnection.h"
#include "activitymessage.h"
#include "platform/desktopmethodchannels.h"

#include <chrono>
#include <functional>
#include <memory>

class LiveActivityHost {
public:
    static inline const QString channelName = QStringLiteral("larderly/live_activity");

    struct Options {
        // The LarderlyActivity program, started detached when nobody listens.
        QString programPath;
        // Starts the program; returns false when it could not be started. Empty:
        // QProcess::startDetached.
        std::function<bool(const QString& programPath)> launch;
        // How long a freshly started program may take to listen.
        std::chrono::milliseconds launchTimeout{10'000};
        std::chrono::milliseconds connectTimeout{2'000};
        std::chrono::milliseconds replyTimeout{3'000};
    };

    explicit LiveActivityHost(Options options);
    ~LiveActivityHost();

    // For DesktopMethodChannels::setHandler; the host must outlive the channels' calls.
    [[nodiscard]] DesktopMethodChannels::Handler handler();
    QCoro::Task<QVariant> handle(QString method, QVariant arguments);

    // The id of the activity that start or attach made current; empty when none.
    [[nodiscard]] const QString& currentId() const { return m_currentId; }

private:
    QCoro::Task<QVariant> attach();
    QCoro::Task<QVariant> start(QVariant arguments);
    QCoro::Task<QVariant> update(QVariant arguments);
    QCoro::Task<QVariant> end();

    // Sends one request; nullopt when the program cannot be reached (started first when `launch`).
    QCoro::Task<std::optional<ActivityReply>> send(ActivityRequest request, bool launch);
    QCoro::Task<bool> reach(bool launch);
    QCoro::Task<bool> connectOnce();
    // The current activity's id, asking the program when this run knows none.
    QCoro::Task<QString> resolveCurrentId();

    Options m_options;
    std::unique_ptr<ActivityConnection> m_connection;
    QString m_currentId;
};

// Registers a host for the channel, with the program next to this executable.
// Keep the returned host for as long as the channels are used.
[[nodiscard]] std::unique_ptr<LiveActivityHost> installLiveActivityHost(DesktopMethodChannels& channels);
