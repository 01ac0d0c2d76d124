/*
 * Rebuilds the reminders from scratch on each run, cancelling the whole id range before
 * scheduling, so no record of earlier reminders is needed. rescheduleAll waits for its turn and
 * hands over to runReschedule, which reads the clock once, gets first firing moments from
 * nextDaily and nextWeekly and passes them to scheduleLogged. A failure in init sets m_failed,
 * which requestPermission and runReschedule test before they use the facility, so init belongs
 * before both.
 */
#include "notificationservice.h"

#include "platform/clock.h"
#include "platform/localnotifications.h"
#include "platform/wallclock.h"

#include <QDebug>

namespace {

// noquote prints the text as it is; QDebug would otherwise put a QString in quotes and escape some
// characters.
void log(const QString& line) { qDebug().noquote() << line; }

QString messageOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

const QString mealBody = QStringLiteral("Your meal prep is in the fridge.");

} // namespace

NotificationService::NotificationService(LocalNotifications& notifications, const Clock& clock, QTimeZone zone,
                                         QObject* parent)
    : QObject(parent), m_notifications(notifications), m_clock(clock), m_zone(std::move(zone)) {}

QCoro::Task<> NotificationService::init() {
    if (!m_zone.isValid())
        m_zone = QTimeZone::systemTimeZone();
    try {
        co_await m_notifications.initialize();
    } catch (const std::exception& e) {
        // Only this failure turns reminders off; a failed permission request, cancel or schedule
        // call leaves the flag alone, so later calls are still tried.
        m_failed = true;
        log(QStringLiteral("[notifications] initialisation failed: ") + messageOf(e) +
            QStringLiteral(" — reminders disabled"));
    }
}

QCoro::Task<bool> NotificationService::requestPermission() {
    if (m_failed)
        co_return false;
    try {
        co_return co_await m_notifications.requestPermission();
    } catch (const std::exception& e) {
        log(QStringLiteral("[notifications] permission request failed: ") + messageOf(e));
    }
    co_return false;
}

QDateTime NotificationService::nextDaily(const QDateTime& now, const QTimeZone& zone, int hour, int minute) {
    const QTime time(hour, minute);
    if (!time.isValid())
        return {};
    // The date must be the one in the target zone: Monday 23:30 UTC is already Tuesday 00:30 at
    // UTC+1.
    const QDate today = now.toTimeZone(zone).date();
    const QDateTime at = wallClockMoment(today, time, zone);
    // At 20:15 a 19:00 reminder moves to tomorrow, while at exactly 19:00:00 it stays today.
    // Tomorrow's moment is built from its date, not by adding 24 hours, so a clock change does not
    // shift the hour.
    return at < now ? wallClockMoment(today.addDays(1), time, zone) : at;
}

QDateTime NotificationService::nextWeekly(const QDateTime& now, const QTimeZone& zone, int weekday, int hour,
                                          int minute) {
    const QTime time(hour, minute);
    if (weekday < 1 || weekday > 7 || !time.isValid())
        return {};
    const QDate today = now.toTimeZone(zone).date();
    // Days until the weekday, 0 to 6. From Friday (5) to Monday (1) this is (1 - 5 + 7) % 7 = 3;
    // without the + 7 the remainder would be -4, a day in the past.
    const QDate day = today.addDays((weekday - today.dayOfWeek() + 7) % 7);
    const QDateTime at = wallClockMoment(day, time, zone);
    // Only an offset of 0 can give a moment already past, and then the next one is a week later.
    return at < now ? wallClockMoment(day.addDays(7), time, zone) : at;
}

// The arguments are taken by value because the caller's objects may be gone by the time the turn
// comes.
QCoro::Task<> NotificationService::rescheduleAll(MealReminderSettings meals, QList<CookScheduleEntry> schedule) {
    // Take this run's place before the first suspension, so runs keep call order.
    SerialLane::Turn turn = m_runs.take();
    co_await turn.wait();
    co_await runReschedule(std::move(meals), std::move(schedule));
}

QCoro::Task<> NotificationService::cancelLogged(int id) {
    try {
        co_await m_notifications.cancel(id);
    } catch (const std::exception& e) {
        log(QStringLiteral("[notifications] cancel %1 failed: ").arg(id) + messageOf(e));
    }
}

QCoro::Task<> NotificationService::scheduleLogged(int id, QString title, QString body, QDateTime at, int hour,
                                                  int minute, bool weekly) {
    if (!at.isValid()) {
        log(QStringLiteral("[notifications] schedule %1 skipped: no valid time").arg(id));
        co_return;
    }
    ScheduledNotification n;
    n.id = id;
    n.title = std::move(title);
    n.body = std::move(body);
    // The repeating time comes from hour and minute, not from firstAt, which can differ: where
    // clocks skip 02:00 to 03:00, a 02:30 reminder first fires at 03:00 but keeps 02:30 as its
    // wall time.
    n.wallTime = QTime(hour, minute);
    n.firstAt = std::move(at);
    n.zone = m_zone;
    n.repeat = weekly ? ScheduledNotification::Repeat::Weekly : ScheduledNotification::Repeat::Daily;
    try {
        co_await m_notifications.schedule(std::move(n));
    } catch (const std::exception& e) {
        log(QStringLiteral("[notifications] schedule %1 failed: ").arg(id) + messageOf(e));
    }
}

QCoro::Task<> NotificationService::runReschedule(MealReminderSettings meals, QList<CookScheduleEntry> schedule) {
    // Tested after the wait for the turn, so an init that failed in the meantime still counts.
    if (m_failed)
        co_return;
    // Covers a run that comes before init. Once filled in, the zone is kept.
    if (!m_zone.isValid())
        m_zone = QTimeZone::systemTimeZone();
    // All cancels come before the first schedule call, or they would remove new reminders. Ids 107
    // to 109 are not scheduled here; one loop simply spans both weekday ranges.
    for (int id = 100; id <= 116; ++id)
        co_await cancelLogged(id);
    for (int id = 200; id <= 202; ++id)
        co_await cancelLogged(id);

    // One reading serves the whole run, so all first firings are counted from the same moment.
    const QDateTime now = m_clock.now();
    for (const CookScheduleEntry& entry : validCookSchedule(schedule)) {
        // The eve of Monday (1) is Sunday (7), giving id 106. A Thursday (4) cook gets id 102 for
        // Wednesday evening and 113 for the cook itself. Ids depend on the weekday alone, so
        // entries sharing a weekday would share ids.
        const int eveWeekday = entry.weekday == 1 ? 7 : entry.weekday - 1;
        co_await scheduleLogged(100 + eveWeekday - 1, QStringLiteral("Cook session tomorrow 🥗"),
                                QStringLiteral("Get your ingredients ready — you're cooking tomorrow!"),
                                nextWeekly(now, m_zone, eveWeekday, 19, 0), 19, 0, true);
        co_await scheduleLogged(110 + entry.weekday - 1, QStringLiteral("Time to cook! 🍳"),
                                QStringLiteral("Your meal prep session starts now."),
                                nextWeekly(now, m_zone, entry.weekday, entry.hour, entry.minute), entry.hour,
                                entry.minute, true);
    }
    // A meal that is switched off needs no step of its own, as its id was cancelled above.
    if (meals.breakfastEnabled)
        co_await scheduleLogged(200, QStringLiteral("Breakfast is ready 🌅"), mealBody,
                                nextDaily(now, m_zone, meals.breakfastHour, meals.breakfastMinute), meals.breakfastHour,
                                meals.breakfastMinute, false);
    if (meals.lunchEnabled)
        co_await scheduleLogged(201, QStringLiteral("Lunch time 🥙"), mealBody,
                                nextDaily(now, m_zone, meals.lunchHour, meals.lunchMinute), meals.lunchHour,
                                meals.lunchMinute, false);
    if (meals.dinnerEnabled)
        co_await scheduleLogged(202, QStringLiteral("Dinner time 🍽️"), mealBody,
                                nextDaily(now, m_zone, meals.dinnerHour, meals.dinnerMinute), meals.dinnerHour,
                                meals.dinnerMinute, false);
}
