#pragma once
// The platform's local-notification facility: reminders that fire at a moment
// in a time zone and repeat daily or weekly, also while the app is not running.

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QTimeZone>

struct ScheduledNotification {
    enum class Repeat { Daily, Weekly };

    int id = 0;
    QString title;
    QString body;
    QDateTime firstAt; // an absolute moment, in `zone`
    QTimeZone zone;
    Repeat repeat = Repeat::Daily;
    // The wall-clock time it repeats at; invalid: that of `firstAt`. They differ
    // when the first day's clocks skip this time (a daylight-saving gap).
    QTime wallTime;

    friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Prepares the facility; asks for no permission.
    virtual QCoro::Task<> initialize() = 0;
    // Asks the user for permission to show alerts, badges and sounds.
    virtual QCoro::Task<bool> requestPermission() = 0;
    // Schedules, replacing any notification with the same id.
    virtual QCoro::Task<> schedule(ScheduledNotification notification) = 0;
    virtual QCoro::Task<> cancel(int id) = 0;
    [[nodiscard]] virtual QCoro::Task<QList<ScheduledNotification>> pending() = 0;
};
