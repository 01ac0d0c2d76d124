// Reminders: which ids are cancelled and scheduled for a cook schedule and the
// meal times, first occurrences in the device's zone (also across
// daylight-saving changes and in UTC), serialised runs, failures, and the
// desktop facility that keeps and shows the schedule.

#include "logcapture.h"
#include "recordingnotifications.h"
#include "testsupport.h"

#include "platform/desktopnotifications.h"
#include "services/notificationservice.h"
#include "strictjson.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTest>

#include <limits>

// Records are made with designated initialisers that leave the other members
// at their defaults, on purpose; GCC 12 warns of each member left out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// One hour ahead of UTC in winter and two in summer. Most dates in these tests are chosen around
// the nights on which that changes.
const QTimeZone berlin("Europe/Berlin");

QDateTime at(int y, int m, int d, int h, int min, const QTimeZone& zone = berlin) {
    return QDateTime(QDate(y, m, d), QTime(h, min), zone);
}

// Every id a reminder can have is cancelled at the start of each run, whether it was scheduled or
// not, so no earlier settings need to be remembered. The evening-before reminders begin at 100 for
// a Monday evening, and the cook reminders run from 110 for Monday to 116 for Sunday. Breakfast is
// 200 and dinner 202.
QStringList cancellations() {
    QStringList out;
    for (int id = 100; id <= 116; ++id)
        out.append(QStringLiteral("cancel %1").arg(id));
    for (int id = 200; id <= 202; ++id)
        out.append(QStringLiteral("cancel %1").arg(id));
    return out;
}

// Only breakfast gets a fixed time, 08:00. Lunch and dinner keep the defaults of the settings, so
// a test that checks one of their times has to set it first.
MealReminderSettings meals(bool breakfast, bool lunch, bool dinner) {
    MealReminderSettings m;
    m.breakfastEnabled = breakfast;
    m.breakfastHour = 8;
    m.breakfastMinute = 0;
    m.lunchEnabled = lunch;
    m.dinnerEnabled = dinner;
    return m;
}

} // namespace

class TstNotificationService : public QObject {
    Q_OBJECT

private slots:
    void cookScheduleReminders() {
        RecordingNotifications facility;
        FakeClock clock(at(2024, 5, 15, 12, 0)); // a Wednesday
        NotificationService service(facility, clock, berlin);
        QCoro::waitFor(service.init());
        // Drops the record of the initialisation, so that the comparison below covers the
        // rescheduling alone.
        facility.calls.clear();
        // Each entry is a weekday with Monday as 1, an hour and a minute, and gives two reminders:
        // one the evening before and one at cook time. For Monday the evening before is Sunday, so
        // the id wraps round to 106 rather than going below 100; Thursday gives 102 for Wednesday
        // evening and 113.
        QCoro::waitFor(service.rescheduleAll(meals(false, false, false), {{1, 18, 0}, {4, 10, 30}}));
        QCOMPARE(facility.calls,
                 (cancellations() + QStringList{"schedule 106", "schedule 110", "schedule 102", "schedule 113"}));
        const auto& s = facility.scheduled;
        // The evening reminder is at 19:00 whatever the cook time, 18:00 for this entry and 10:30
        // for the other.
        QCOMPARE(s[0].firstAt, at(2024, 5, 19, 19, 0)); // Sunday evening
        QCOMPARE(s[0].title, QStringLiteral("Cook session tomorrow 🥗"));
        QCOMPARE(s[0].body, QStringLiteral("Get your ingredients ready — you're cooking tomorrow!"));
        QCOMPARE(s[1].firstAt, at(2024, 5, 20, 18, 0)); // Monday
        QCOMPARE(s[1].title, QStringLiteral("Time to cook! 🍳"));
        QCOMPARE(s[1].body, QStringLiteral("Your meal prep session starts now."));
        // It is Wednesday noon, so the evening before Thursday's session is still to come and the
        // reminder falls on the same day, not a week later.
        QCOMPARE(s[2].firstAt, at(2024, 5, 15, 19, 0)); // this evening
        QCOMPARE(s[3].firstAt, at(2024, 5, 16, 10, 30));
        for (const ScheduledNotification& n : s) {
            QCOMPARE(n.repeat, ScheduledNotification::Repeat::Weekly);
            QCOMPARE(n.zone, berlin);
        }
    }

    void mealReminders() {
        RecordingNotifications facility;
        FakeClock clock(at(2024, 5, 15, 12, 0));
        NotificationService service(facility, clock, berlin);
        QCoro::waitFor(service.init());
        facility.calls.clear();
        MealReminderSettings m = meals(true, false, true);
        m.dinnerHour = 18;
        m.dinnerMinute = 30;
        QCoro::waitFor(service.rescheduleAll(m, {}));
        QCOMPARE(facility.calls, (cancellations() + QStringList{"schedule 200", "schedule 202"}));
        QCOMPARE(facility.scheduled[0].title, QStringLiteral("Breakfast is ready 🌅"));
        // Breakfast at 08:00 has passed by noon and moves to the next day, while dinner at 18:30
        // is still ahead today.
        QCOMPARE(facility.scheduled[0].firstAt, at(2024, 5, 16, 8, 0));
        QCOMPARE(facility.scheduled[1].title, QStringLiteral("Dinner time 🍽️"));
        QCOMPARE(facility.scheduled[1].body, QStringLiteral("Your meal prep is in the fridge."));
        QCOMPARE(facility.scheduled[1].firstAt, at(2024, 5, 15, 18, 30));
        QCOMPARE(facility.scheduled[1].repeat, ScheduledNotification::Repeat::Daily);

        // With everything switched off the run schedules nothing, and its cancellations alone must
        // clear the two reminders left by the run before.
        facility.calls.clear();
        QCoro::waitFor(service.rescheduleAll(meals(false, false, false), {}));
        QCOMPARE(facility.calls, cancellations()); // only cancellations
        QVERIFY(facility.pendingById.isEmpty());
    }

    void firstOccurrences_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("weekday"); // 0: daily
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QTimeZone>("zone");
        QTest::addColumn<QDateTime>("first");
        QTest::newRow("7:59 → today") << at(2024, 5, 15, 7, 59) << 0 << 8 << 0 << berlin << at(2024, 5, 15, 8, 0);
        QTest::newRow("8:01 → tomorrow") << at(2024, 5, 15, 8, 1) << 0 << 8 << 0 << berlin << at(2024, 5, 16, 8, 0);
        // A time equal to now is still taken as the first occurrence. This differs from the
        // desktop facility's occurrenceAfter, which looks for a strictly later time.
        QTest::newRow("exactly now counts") << at(2024, 5, 15, 8, 0) << 0 << 8 << 0 << berlin << at(2024, 5, 15, 8, 0);
        QTest::newRow("cook time passed today → next week")
            << at(2024, 5, 15, 10, 0) << 3 << 9 << 0 << berlin << at(2024, 5, 22, 9, 0);
        // The expected times around the clock changes are written in UTC so that the offset can be
        // seen: 08:00 in Berlin is 06:00 UTC once summer time has begun, and 07:00 UTC after the
        // change back. From 20:00 the evening before, this first one is only 11 hours away.
        QTest::newRow("into summer time") << at(2024, 3, 30, 20, 0) << 0 << 8 << 0 << berlin
                                          << QDateTime(QDate(2024, 3, 31), QTime(6, 0), QTimeZone::utc());
        QTest::newRow("weekly across the spring change")
            << at(2024, 3, 29, 12, 0) << 1 << 18 << 0 << berlin
            << QDateTime(QDate(2024, 4, 1), QTime(16, 0), QTimeZone::utc());
        QTest::newRow("into winter time") << at(2024, 10, 26, 20, 0) << 0 << 8 << 0 << berlin
                                          << QDateTime(QDate(2024, 10, 27), QTime(7, 0), QTimeZone::utc());
        QTest::newRow("UTC") << at(2024, 3, 30, 20, 0, QTimeZone::utc()) << 0 << 8 << 0 << QTimeZone::utc()
                             << at(2024, 3, 31, 8, 0, QTimeZone::utc());
        // At 03:00 UTC it is still 22:00 on 9 January in this zone, and the next 08:00 there is
        // 13:00 UTC on the 10th.
        QTest::newRow("five hours west of UTC") << at(2024, 1, 10, 3, 0, QTimeZone::utc()) << 0 << 8 << 0
                                                << QTimeZone(-5 * 3600) << at(2024, 1, 10, 13, 0, QTimeZone::utc());
    }
    void firstOccurrences() {
        QFETCH(QDateTime, now);
        QFETCH(int, weekday);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QTimeZone, zone);
        QFETCH(QDateTime, first);
        const QDateTime got = weekday == 0 ? NotificationService::nextDaily(now, zone, hour, minute)
                                           : NotificationService::nextWeekly(now, zone, weekday, hour, minute);
        QCOMPARE(got.toUTC(), first.toUTC());
        // Comparing instants alone would not show which rule was followed; this checks that the
        // local hour and minute are those asked for. The rows here avoid times that a clock change
        // skips, for which this could not hold.
        QCOMPARE(got.toTimeZone(zone).time(), QTime(hour, minute)); // wall-clock time kept
    }

    // Clocks in Berlin skip 02:00-03:00 on 30 March 2025: a reminder at 02:30
    // fires when the gap ends, that same day, and at 02:30 again afterwards.
    void aTimeInTheSpringGapFiresWhenTheGapEnds_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("weekday"); // 0: daily
        QTest::newRow("daily, that night") << at(2025, 3, 30, 0, 10) << 0;
        QTest::newRow("daily, asked the day before") << at(2025, 3, 29, 12, 0) << 0;
        QTest::newRow("weekly on Sunday") << at(2025, 3, 26, 12, 0) << 7;
    }
    void aTimeInTheSpringGapFiresWhenTheGapEnds() {
        QFETCH(QDateTime, now);
        QFETCH(int, weekday);
        // Berlin goes from 02:00 at UTC+1 straight to 03:00 at UTC+2, and both are 01:00 UTC. That
        // instant is the end of the gap, which reads 03:00 on the wall.
        const QDateTime gapEnd(QDate(2025, 3, 30), QTime(1, 0), QTimeZone::utc());
        RecordingNotifications facility;
        FakeClock clock(now);
        NotificationService service(facility, clock, berlin);
        QCoro::waitFor(service.init());
        MealReminderSettings m = meals(weekday == 0, false, false);
        m.breakfastHour = 2;
        m.breakfastMinute = 30;
        QList<CookScheduleEntry> schedule;
        if (weekday != 0)
            schedule.append({weekday, 2, 30});
        QCoro::waitFor(service.rescheduleAll(m, schedule));
        // The daily case schedules breakfast only. The weekly case schedules the evening before
        // and then the cook time, so in both the last one is the reminder at 02:30.
        const ScheduledNotification& n = facility.scheduled.constLast();
        QCOMPARE(n.firstAt.toUTC(), gapEnd);
        // The wall time is kept beside the first instant because that instant reads 03:00 here.
        // Repeats worked out from it alone would stay at 03:00 for good.
        QCOMPARE(n.wallTime, QTime(2, 30));
        // Later occurrences are at 02:30 again.
        const QDateTime later = DesktopNotifications::occurrenceAfter(n, n.firstAt);
        QCOMPARE(later.toTimeZone(berlin).time(), QTime(2, 30));
        QCOMPARE(later.toTimeZone(berlin).date(), weekday == 0 ? QDate(2025, 3, 31) : QDate(2025, 4, 6));
    }

    void impossibleTimesScheduleNothing_data() {
        QTest::addColumn<int>("weekday"); // 0: daily
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::newRow("weekday 0") << 0 << 9 << 0;
        QTest::newRow("weekday 8") << 8 << 9 << 0;
        QTest::newRow("weekday -1") << -1 << 9 << 0;
        QTest::newRow("hour 24") << 3 << 24 << 0;
        QTest::newRow("minute 60") << 3 << 9 << 60;
    }
    void impossibleTimesScheduleNothing() {
        QFETCH(int, weekday);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const QDateTime now = at(2024, 5, 15, 12, 0);
        // An impossible weekday, hour or minute gives an invalid date-time instead of being
        // carried over into the next day or hour. Weekday 0 goes to nextWeekly like the rest and
        // is refused as well.
        QVERIFY(!NotificationService::nextWeekly(now, berlin, weekday, hour, minute).isValid());
        RecordingNotifications facility;
        FakeClock clock(now);
        NotificationService service(facility, clock, berlin);
        QCoro::waitFor(service.init());
        LogCapture log;
        // The good entry comes after the impossible one and must still get both of its reminders,
        // 101 for Tuesday evening and 112 for Wednesday. The impossible one loses both of its own
        // but is logged only once.
        QCoro::waitFor(service.rescheduleAll(meals(false, false, false), {{weekday, hour, minute}, {3, 9, 0}}));
        QCOMPARE(facility.scheduleCalls(), (QStringList{"schedule 101", "schedule 112"}));
        QCOMPARE(log.startingWith("[profile] dropped cook-schedule entry").size(), 1);
    }

    void runsNeverOverlap() {
        RecordingNotifications facility;
        facility.delayMs = 2; // every call waits, so overlapping runs would interleave
        FakeClock clock(at(2024, 5, 15, 12, 0));
        NotificationService service(facility, clock, berlin);
        QCoro::waitFor(service.init());
        facility.calls.clear();
        int done = 0;
        // A coroutine lambda reaches its captures through the closure object, so the closure has
        // to outlive both runs; that is why it has a name and is not called in place. The weekday
        // is a parameter and is copied into each run.
        auto run = [&](int weekday) -> QCoro::Task<> {
            QList<CookScheduleEntry> schedule{CookScheduleEntry{weekday, 9, 0}};
            co_await service.rescheduleAll(meals(true, false, false), schedule);
            ++done;
        };
        // The tasks start when called and go on without being awaited, so the second run is asked
        // for while the first is still waiting in its first delayed call.
        run(2);
        run(5);
        QVERIFY(waitUntil([&] { return done == 2; }));
        const QStringList first = cancellations() + QStringList{"schedule 100", "schedule 111", "schedule 200"};
        const QStringList second = cancellations() + QStringList{"schedule 103", "schedule 114", "schedule 200"};
        // The second run begins with its cancellations only after the last schedule call of the
        // first. If they interleaved, a cancellation from one run could remove a reminder the
        // other had just set.
        QCOMPARE(facility.calls, first + second);
    }

    void failingCallsAreLoggedAndTheRestRuns() {
        RecordingNotifications facility;
        // 105 is only ever cancelled in this run, whereas 110 is Monday's cook reminder and is
        // both cancelled and scheduled, so it fails twice.
        facility.failingIds = {105, 110};
        FakeClock clock(at(2024, 5, 15, 12, 0));
        NotificationService service(facility, clock, berlin);
        QCoro::waitFor(service.init());
        LogCapture log;
        QCoro::waitFor(service.rescheduleAll(meals(true, false, false), {{1, 18, 0}, {4, 10, 30}}));
        QCOMPARE(log.lines(), (QStringList{"[notifications] cancel 105 failed: cancel refused",
                                           "[notifications] cancel 110 failed: cancel refused",
                                           "[notifications] schedule 110 failed: schedule refused"}));
        // Only 110 is missing. Its companion 106 for the evening before stays, as each call stands
        // alone and a failure undoes nothing.
        QCOMPARE(QList<int>(facility.pendingById.keys()), (QList<int>{102, 106, 113, 200}));
    }

    void failedInitialisationTurnsRemindersOff() {
        RecordingNotifications facility;
        facility.failInitialize = true;
        FakeClock clock;
        NotificationService service(facility, clock, berlin);
        LogCapture log;
        QCoro::waitFor(service.init());
        QCOMPARE(log.lines(),
                 QStringList{
                     "[notifications] initialisation failed: notification facility unavailable — reminders disabled"});
        QVERIFY(!service.isAvailable());
        QCoro::waitFor(service.rescheduleAll(meals(true, true, true), {{1, 18, 0}}));
        QVERIFY(!QCoro::waitFor(service.requestPermission()));
        // After the failed start the service keeps away from the facility altogether: the
        // rescheduling makes no cancellations, and the permission request is answered with no,
        // without asking.
        QCOMPARE(facility.calls, QStringList{"initialize"});
    }

    void permission() {
        RecordingNotifications facility;
        FakeClock clock;
        NotificationService service(facility, clock, berlin);
        QCoro::waitFor(service.init());
        QVERIFY(QCoro::waitFor(service.requestPermission()));
        // The facility is asked again each time, so a permission that is withdrawn later is
        // noticed rather than covered by the first answer.
        facility.grantPermission = false;
        QVERIFY(!QCoro::waitFor(service.requestPermission()));
    }

    // ---- the desktop facility ---------------------------------------------

    void desktopRepeatsFollowTheWallClock_data() {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QDateTime>("after");
        QTest::addColumn<QDateTime>("next");
        // The time asked from equals the first occurrence, and the answer is the one after it.
        // Were it to return the same time, a reminder just shown would be due again at once.
        QTest::newRow("daily into summer time: 23 hours")
            << at(2024, 3, 30, 8, 0) << 0 << at(2024, 3, 30, 8, 0) << at(2024, 3, 31, 8, 0);
        QTest::newRow("daily into winter time: 25 hours")
            << at(2024, 10, 26, 8, 0) << 0 << at(2024, 10, 26, 9, 0) << at(2024, 10, 27, 8, 0);
        QTest::newRow("weekly across the change")
            << at(2024, 3, 25, 18, 0) << 1 << at(2024, 3, 26, 0, 0) << at(2024, 4, 1, 18, 0);
        QTest::newRow("daily into the spring gap: when it ends")
            << at(2025, 3, 29, 2, 30) << 0 << at(2025, 3, 29, 2, 30) << at(2025, 3, 30, 3, 0);
        // The result stays on the weekly rhythm of the first occurrence: 1 January and 3 June 2024
        // are both Mondays, so the next is Monday 10 June.
        QTest::newRow("many weeks later")
            << at(2024, 1, 1, 7, 30) << 1 << at(2024, 6, 3, 7, 30) << at(2024, 6, 10, 7, 30);
        // When the time asked from lies before the first occurrence, the answer is the first
        // occurrence itself, not an earlier repeat.
        QTest::newRow("not yet due") << at(2024, 5, 1, 8, 0) << 0 << at(2024, 4, 1, 8, 0) << at(2024, 5, 1, 8, 0);
        QTest::newRow("utc daily") << at(2024, 3, 30, 8, 0, QTimeZone::utc()) << 0
                                   << at(2024, 3, 30, 8, 0, QTimeZone::utc())
                                   << at(2024, 3, 31, 8, 0, QTimeZone::utc());
    }
    void desktopRepeatsFollowTheWallClock() {
        QFETCH(QDateTime, first);
        QFETCH(int, repeat);
        QFETCH(QDateTime, after);
        QFETCH(QDateTime, next);
        // The wall time is left at its default, as in a reminder made without one, so the time of
        // day to keep has to come from the first occurrence.
        ScheduledNotification n{1,
                                "t",
                                "b",
                                first,
                                first.timeZone(),
                                repeat ? ScheduledNotification::Repeat::Weekly : ScheduledNotification::Repeat::Daily};
        QCOMPARE(DesktopNotifications::occurrenceAfter(n, after).toUTC(), next.toUTC());
    }

    void desktopKeepsShowsAndMovesOn() {
        TempAppDirectories dirs;
        FakeClock clock(at(2024, 3, 30, 7, 0));
        QStringList shown;
        const auto presenter = [&](const QString& title, const QString& body) { shown.append(title + "|" + body); };
        const ScheduledNotification breakfast{200,
                                              "Breakfast is ready 🌅",
                                              "Your meal prep is in the fridge.",
                                              at(2024, 3, 30, 8, 0),
                                              berlin,
                                              ScheduledNotification::Repeat::Daily};
        const ScheduledNotification cook{110,
                                         "Time to cook! 🍳",
                                         "Your meal prep session starts now.",
                                         at(2024, 4, 1, 18, 0),
                                         berlin,
                                         ScheduledNotification::Repeat::Weekly};
        {
            DesktopNotifications desktop(dirs, clock, presenter);
            QCoro::waitFor(desktop.initialize());
            QCoro::waitFor(desktop.schedule(breakfast));
            QCoro::waitFor(desktop.schedule(cook));
            QCoro::waitFor(desktop.schedule(ScheduledNotification{201, "x", "y", at(2024, 3, 30, 12, 0), berlin, {}}));
            // Scheduled and taken back again, so that after the restart the count of two shows
            // that cancellations are stored too.
            QCoro::waitFor(desktop.cancel(201));
            clock.set(at(2024, 3, 30, 8, 0, QTimeZone::utc()).addSecs(-3600)); // 08:00 Berlin
            // The clock stands exactly at the breakfast time, and a reminder due at this very
            // moment is shown. Its next time is then the following day at 08:00 by the wall clock,
            // only 23 hours on.
            desktop.deliverDue();
            QCOMPARE(shown, QStringList{"Breakfast is ready 🌅|Your meal prep is in the fridge."});
            QCOMPARE(desktop.nextFire(200)->toUTC(), at(2024, 3, 31, 8, 0).toUTC());
        }
        // Restarted three days later: the schedule is still there; missed reminders are not shown.
        clock.set(at(2024, 4, 2, 12, 0));
        DesktopNotifications again(dirs, clock, presenter);
        QCoro::waitFor(again.initialize());
        const QList<ScheduledNotification> pending = QCoro::waitFor(again.pending());
        QCOMPARE(pending.size(), 2);
        // The reminders come back in the order they were scheduled, not by id, and with their
        // original first time, although the next time of breakfast has moved on since.
        QCOMPARE(pending[0], breakfast);
        QCOMPARE(pending[1], cook);
        again.deliverDue();
        QCOMPARE(shown.size(), 1);
        // The breakfasts up to 2 April and the cook session of 1 April were missed. Both reminders
        // go straight to their next time after now: 08:00 the next morning and the Monday after, 8
        // April.
        QCOMPARE(again.nextFire(200)->toUTC(), at(2024, 4, 3, 8, 0).toUTC());
        QCOMPARE(again.nextFire(110)->toUTC(), at(2024, 4, 8, 18, 0).toUTC());
    }

    // A stored schedule is outside input: a time that no date-time of its zone
    // can hold is dropped with a log line, and nothing in it can hold up the
    // start. The other reminders load as stored.
    void hostileStoredTimes_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<qint64>("firstAt");
        QTest::addColumn<qint64>("next");
        QTest::addColumn<int>("wallTime"); // minutes; -1: none stored
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("kept");
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        constexpr qint64 smallest = std::numeric_limits<qint64>::min();
        const qint64 soon = at(2024, 5, 16, 19, 0).toMSecsSinceEpoch();
        for (const char* repeat : {"daily", "weekly"}) {
            // Berlin is ahead of UTC, so the local time of the largest instant lies beyond what
            // 64-bit milliseconds can hold. New York is behind UTC and fails the same way at the
            // smallest. UTC has no offset, so there the largest value stays valid.
            QTest::addRow("%s: Berlin, the largest integer", repeat)
                << "Europe/Berlin" << largest << largest << -1 << repeat << false;
            QTest::addRow("%s: Berlin, an hour short of it, at a wall time", repeat)
                << "Europe/Berlin" << largest - 3'600'000 << soon << 8 * 60 << repeat << false;
            QTest::addRow("%s: New York, the smallest integer", repeat)
                << "America/New_York" << smallest << smallest << -1 << repeat << false;
            QTest::addRow("%s: a zone that is none, the largest integer", repeat)
                << "Nowhere/Atlantis" << largest << soon << 8 * 60 << repeat << false;
            // The first time is some 292 million years back. Going from there to now one repeat at
            // a time would hold up the start for a very long while, so the next time has to be
            // calculated directly.
            QTest::addRow("%s: Berlin, the smallest integer moves on to now", repeat)
                << "Europe/Berlin" << smallest << smallest << 8 * 60 << repeat << true;
            QTest::addRow("%s: UTC, the largest integer is far ahead", repeat)
                << "UTC" << largest << largest << -1 << repeat << true;
            // The first time is fine and only the next one is unusable, so the reminder is kept
            // and its next time derived afresh. The wall time of 1440 minutes is no time of day
            // either, since the last is 1439, and does not cost the reminder its place.
            QTest::addRow("%s: a next time out of range is worked out again", repeat)
                << "Europe/Berlin" << soon << largest << 24 * 60 << repeat << true;
        }
    }
    void hostileStoredTimes() {
        QFETCH(QString, zone);
        QFETCH(qint64, firstAt);
        QFETCH(qint64, next);
        QFETCH(int, wallTime);
        QFETCH(QString, repeat);
        QFETCH(bool, kept);
        TempAppDirectories dirs;
        FakeClock clock(at(2024, 5, 16, 9, 0));
        // Writes an entry in the stored form by hand, because the facility itself could not be
        // made to store such values through ordinary reminders. Both entries of a row share its
        // repeat and wall time; the zone and the two instants are their own.
        const auto entry = [&](int id, const QString& entryZone, qint64 first, qint64 nextAt) {
            strictjson::Json item = strictjson::Json::object();
            item["id"] = id;
            item["title"] = "Lunch time 🥙";
            item["body"] = "Your meal prep is in the fridge.";
            item["firstAt"] = first;
            item["zone"] = entryZone.toStdString();
            item["repeat"] = repeat.toStdString();
            if (wallTime >= 0)
                item["wallTime"] = wallTime;
            item["next"] = nextAt;
            return item;
        };
        const qint64 good = at(2024, 5, 16, 12, 0).toMSecsSinceEpoch();
        // The schedule has to be on disk and the file closed before the facility initialises, as
        // that is when it is read.
        QFile file(QDir(dirs.documentsPath()).filePath(QString::fromLatin1(DesktopNotifications::fileName)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(strictjson::dumpBytes(
            strictjson::Json::array({entry(200, zone, firstAt, next), entry(201, "Europe/Berlin", good, good)})));
        file.close();
        LogCapture log;
        DesktopNotifications desktop(dirs, clock, [](const QString&, const QString&) {});
        QCoro::waitFor(desktop.initialize());
        QList<int> ids;
        for (const ScheduledNotification& n : QCoro::waitFor(desktop.pending()))
            ids.append(n.id);
        // Reminder 201 is the ordinary one and must load in every row, so one bad entry does not
        // cost the user the rest of the schedule.
        QCOMPARE(ids, kept ? (QList<int>{200, 201}) : (QList<int>{201}));
        QCOMPARE(log.startingWith("[notifications]"),
                 kept ? QStringList{}
                      : QStringList{"[notifications] stored reminder 200 dropped: it gives no valid time"});
        // A next time in the past would be due at once, so loading has to leave every kept
        // reminder with one that is later than now.
        if (kept)
            QVERIFY(desktop.nextFire(200)->isValid() && *desktop.nextFire(200) > clock.now());
        // The clock moving on delivers and moves every kept reminder, without a hang.
        clock.set(at(2024, 5, 20, 9, 0));
        desktop.deliverDue();
        QVERIFY(*desktop.nextFire(201) > clock.now());
    }

    void withoutNotificationServiceRemindersAreLogged() {
        // With a session bus the text could go to a real desktop instead of the log, so the check
        // makes sense only without one.
        if (QDBusConnection::sessionBus().isConnected())
            QSKIP("a session bus is present");
        LogCapture log;
        presentDesktopNotification("Lunch time 🥙", "Your meal prep is in the fridge.");
        QCOMPARE(log.lines(), QStringList{"[notifications] Lunch time 🥙 — Your meal prep is in the fridge."});
    }
};

QTEST_GUILESS_MAIN(TstNotificationService)
#include "tst_notificationservice.moc"
