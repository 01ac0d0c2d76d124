#pragma once
// Turns the cook schedule and the meal reminders into repeating local
// notifications: a reminder at 19:00 the evening before each cook day (ids
// 100-106 by firing weekday), one at each cook time (110-116 by cook weekday)
// and one at each enabled meal time (200 breakfast, 201 lunch, 202 dinner).
// Times are wall-clock times in the device's zone, computed when the schedule
// is rebuilt.
//
// Runs of rescheduleAll never overlap: a run starts after the previous one has
// ended. Within a run a failing cancel or schedule call is logged and the rest
// still runs. When the facility fails to initialise, that is logged and
// reminders stay off for the process; the app goes on.

#include "data/userprofile.h"
#include "utils/seriallane.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QTimeZone>

class Clock;
class LocalNotifications;

class NotificationService : public QObject {
    Q_OBJECT
public:
    // `zone` overrides the device's zone (tests); invalid means the device's.
    NotificationService(LocalNotifications& notifications, const Clock& clock, QTimeZone zone = {},
                        QObject* parent = nullptr);

    QCoro::Task<> init();
    // True when the user granted alerts, badges and sounds; false when refused,
    // unanswered or when reminders are off. Never fails.
    QCoro::Task<bool> requestPermission();
    // Cancels ids 100-116 and 200-202, then schedules the reminders.
    // Invalid schedule entries are dropped with a log line.
    QCoro::Task<> rescheduleAll(MealReminderSettings meals, QList<CookScheduleEntry> schedule);

    [[nodiscard]] bool isAvailable() const { return !m_failed; }
    // No reschedule run is waiting or running.
    [[nodiscard]] bool isIdle() const { return m_runs.isIdle(); }
    [[nodiscard]] const QTimeZone& zone() const { return m_zone; }

    // The next moment at hour:minute (seconds 0) in `zone` not before `now`; on
    // a day whose clocks skip that time, the end of the skipped hour that day.
    // Invalid when there is no such time (hour 24, minute 60).
    [[nodiscard]] static QDateTime nextDaily(const QDateTime& now, const QTimeZone& zone, int hour, int minute);
    // The same on weekday 1 (Monday) to 7 (Sunday); invalid for any other weekday.
    [[nodiscard]] static QDateTime nextWeekly(const QDateTime& now, const QTimeZone& zone, int weekday, int hour,
                                              int minute);

private:
    QCoro::Task<> runReschedule(MealReminderSettings meals, QList<CookScheduleEntry> schedule);
    QCoro::Task<> cancelLogged(int id);
    // An invalid `at` (no such time) is logged and skipped.
    QCoro::Task<> scheduleLogged(int id, QString title, QString body, QDateTime at, int hour, int minute, bool weekly);

    LocalNotifications& m_notifications;
    const Clock& m_clock;
    QTimeZone m_zone;
    bool m_failed = false;
    SerialLane m_runs;
};
