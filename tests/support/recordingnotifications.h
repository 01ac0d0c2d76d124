#pragma once
// A local-notification facility that records every call, in order, as text
// ("initialize", "cancel 100", "schedule 110") plus the scheduled notifications.
// Calls can be made slow (each awaits a short timer, so overlapping runs would
// interleave) and made to fail, for the whole facility or per id.

#include "platform/localnotifications.h"

#include <QCoroTimer>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <stdexcept>

class RecordingNotifications final : public LocalNotifications {
public:
    QStringList calls;
    QList<ScheduledNotification> scheduled; // every schedule call, in order
    QMap<int, ScheduledNotification> pendingById;
    QSet<int> failingIds; // schedule and cancel of these ids throw
    bool failInitialize = false;
    bool grantPermission = true;
    int delayMs = 0;
    // The permission answer waits this long (a dialog the user has not answered yet).
    int permissionDelayMs = 0;

    QCoro::Task<> initialize() override {
        calls.append(QStringLiteral("initialize"));
        if (failInitialize)
            throw std::runtime_error("notification facility unavailable");
        co_return;
    }

    QCoro::Task<bool> requestPermission() override {
        calls.append(QStringLiteral("requestPermission"));
        if (permissionDelayMs > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(permissionDelayMs));
        co_return grantPermission;
    }

    QCoro::Task<> schedule(ScheduledNotification notification) override {
        calls.append(QStringLiteral("schedule %1").arg(notification.id));
        co_await pause();
        if (failingIds.contains(notification.id))
            throw std::runtime_error("schedule refused");
        scheduled.append(notification);
        pendingById.insert(notification.id, notification);
    }

    QCoro::Task<> cancel(int id) override {
        calls.append(QStringLiteral("cancel %1").arg(id));
        co_await pause();
        if (failingIds.contains(id))
            throw std::runtime_error("cancel refused");
        pendingById.remove(id);
    }

    [[nodiscard]] QCoro::Task<QList<ScheduledNotification>> pending() override { co_return pendingById.values(); }

    // The recorded calls that name an id, as "schedule 110" / "cancel 100".
    [[nodiscard]] QStringList scheduleCalls() const { return calls.filter(QStringLiteral("schedule ")); }

private:
    QCoro::Task<> pause() {
        if (delayMs > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(delayMs));
    }
};
