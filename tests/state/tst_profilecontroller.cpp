// The profile: defaults by region and language, the load of the stored form (and
// of an unreadable one), setters and their limits, and the reminders following
// the notifications switch.

#include "state/profilecontroller.h"

#include "services/notificationservice.h"

#include "logcapture.h"
#include "memorypreferences.h"
#include "recordingnotifications.h"
#include "testsupport.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// Checks how the profile is filled, loaded, changed and stored, and how reminders follow it. The
// fixture joins in-memory preferences, a recording notification facility and a settable clock, and
// its members outlive the controllers built on them. A test prepares the stored text and the
// clock, lets make() build a controller and wait for its load, calls setters, and then reads the
// stored JSON or the pending reminders. Reminders are rescheduled asynchronously, so settle() has
// to come before pendingIds().
struct ProfileFixture {
    MemoryPreferences preferences;
    RecordingNotifications facility;
    FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone("Europe/Berlin"))};
    // Declared after the facility and the clock because it is built from them, and members are
    // initialized in the order of declaration.
    NotificationService notifications{facility, clock, QTimeZone("Europe/Berlin")};

    // Returns only once the load has ended, so whatever the load should see, such as stored text,
    // clock or read failures, must be set before the call. The default region, GB, gives metric
    // units.
    std::unique_ptr<ProfileController> make(DeviceLocale locale = {QStringLiteral("en"), QStringLiteral("GB")}) {
        auto controller = std::make_unique<ProfileController>(preferences, notifications, clock, std::move(locale));
        // Ends the whole run instead of failing one test, as no later check would mean anything
        // without a loaded profile.
        if (!waitUntil([&] { return controller->isLoaded(); }))
            qFatal("profile did not load");
        return controller;
    }

    // Decodes the stored text itself rather than asking the controller. Text that is missing or
    // not a JSON object gives an empty map.
    [[nodiscard]] QVariantMap stored() const {
        return QJsonDocument::fromJson(preferences.value(ProfileController::storageKey).toString().toUtf8())
            .toVariant()
            .toMap();
    }

    // Waits until every reschedule run issued so far has ended.
    void settle() {
        if (!waitUntil([&] { return notifications.isIdle(); }))
            qFatal("reminder runs did not end");
    }

    [[nodiscard]] QList<int> pendingIds() const { return facility.pendingById.keys(); }
};

// A device clock at `offsetMinutes` from UTC.
QDateTime at(int offsetMinutes) { return QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone(offsetMinutes * 60)); }

} // namespace

class TestProfileController : public QObject {
    Q_OBJECT

private slots:
    void firstStartDefaults_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("storedLanguage");
        // Offsets are in minutes, so UTC-5 is -300.
        QTest::newRow("US, UTC-5") << "en"
                                   << "US" << -300 << "imperial"
                                   << "en";
        QTest::newRow("Liberia") << "en"
                                 << "LR" << 0 << "imperial"
                                 << "en";
        // BU is the former code of MM, and both must give imperial units.
        QTest::newRow("Burma under its old code") << "my"
                                                  << "BU" << 390 << "imperial"
                                                  << "my";
        QTest::newRow("lower-case region") << "en"
                                           << "mm" << 390 << "imperial"
                                           << "en";
        QTest::newRow("GB at UTC") << "en"
                                   << "GB" << 0 << "metric"
                                   << "en";
        // Without a region the choice falls to metric.
        QTest::newRow("no region") << "en"
                                   << "" << 0 << "metric"
                                   << "en";
        QTest::newRow("German at UTC+1") << "de"
                                         << "DE" << 60 << "metric"
                                         << "de";
        // The old code iw is stored as he, its present form.
        QTest::newRow("Hebrew under its old code") << "iw"
                                                   << "IL" << 120 << "metric"
                                                   << "he";
        // -210 minutes is UTC-3:30, so the offset cannot be kept in whole hours.
        QTest::newRow("Newfoundland, half hours") << "en"
                                                  << "CA" << -210 << "metric"
                                                  << "en";
    }

    void firstStartDefaults() {
        QFETCH(QString, language);
        QFETCH(QString, region);
        QFETCH(int, offset);
        QFETCH(QString, system);
        QFETCH(QString, storedLanguage);
        ProfileFixture f;
        // Set before make(), because the offset is taken from the clock during the load.
        f.clock.set(at(offset));
        auto controller = f.make({language, region});
        QCOMPARE(controller->profile().measurementSystem, system);
        QCOMPARE(controller->profile().language, storedLanguage);
        QCOMPARE(controller->profile().timezoneOffset, offset);
        QVERIFY(!controller->onboardingComplete());
        // Language and offset are stored at once; the measurement system with them.
        QCOMPARE(f.stored().value("language").toString(), storedLanguage);
        // Read without further waiting, so the defaults must have been written by the time the
        // controller reports itself loaded.
        QCOMPARE(f.stored().value("timezoneOffset").toInt(), offset);
        QCOMPARE(f.stored().value("measurementSystem").toString(), system);
    }

    void laterStarts_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("deviceOffset");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("offset");
        QTest::newRow("language and offset stay as stored")
            << R"({"language":"de","timezoneOffset":60,"onboardingComplete":true})" << 120 << "de" << 60;
        // English with offset 0 is treated as not yet filled, so the device's German and 120
        // replace it, although onboarding is complete. In the row above, de and 60 stay despite
        // the device's 120.
        QTest::newRow("English at UTC is filled again")
            << R"({"language":"en","timezoneOffset":0,"onboardingComplete":true})" << 120 << "de" << 120;
    }

    void laterStarts() {
        QFETCH(QString, stored);
        QFETCH(int, deviceOffset);
        QFETCH(QString, language);
        QFETCH(int, offset);
        ProfileFixture f;
        f.preferences.put(ProfileController::storageKey, stored);
        f.clock.set(at(deviceOffset));
        // On a first start the region US would give imperial. Here a profile is stored, without a
        // measurement system, and metric is expected.
        auto controller = f.make({QStringLiteral("de"), QStringLiteral("US")});
        QVERIFY(controller->onboardingComplete());
        QCOMPARE(controller->profile().language, language);
        QCOMPARE(controller->profile().timezoneOffset, offset);
        QCOMPARE(controller->measurementSystem(),
                 QStringLiteral("metric")); // the region counts only with nothing stored
    }

    void unreadableStoredProfile_data() {
        QTest::addColumn<QString>("stored");
        // Three ways to be unreadable: text cut off in the middle, valid JSON that is an array,
        // and an object with text where a number belongs.
        QTest::newRow("not JSON") << "{\"name\":";
        QTest::newRow("not an object") << "[1,2]";
        QTest::newRow("a value of the wrong type") << R"({"householdSize":"two","onboardingComplete":true})";
    }

    void unreadableStoredProfile() {
        QFETCH(QString, stored);
        ProfileFixture f;
        f.preferences.put(ProfileController::storageKey, stored);
        f.clock.set(at(60));
        // Both messages come during the load, so they are announced before make().
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^ProfileController: hydrate failed \\(.+\\)$"));
        QTest::ignoreMessage(QtDebugMsg,
                             "ProfileController: kept the unreadable profile under user_profile_v1_unreadable");
        auto controller = f.make({QStringLiteral("de"), QStringLiteral("DE")});
        // The third row stored this flag as true. One bad value discards the whole profile and not
        // just its own field.
        QVERIFY(!controller->onboardingComplete());
        // The text is kept exactly as it was. This matters because fresh defaults then take its
        // place under the normal key, as the next checks show.
        QCOMPARE(f.preferences.value(ProfileController::unreadableKey).toString(), stored);
        QCOMPARE(f.stored().value("language").toString(), QStringLiteral("de"));
        QCOMPARE(f.stored().value("timezoneOffset").toInt(), 60);
        QCOMPARE(f.stored().value("onboardingComplete").toBool(), false);
    }

    void unreadableStore() {
        ProfileFixture f;
        f.preferences.setFailReads(true);
        QTest::ignoreMessage(QtDebugMsg, "ProfileController: hydrate failed (preferences unavailable)");
        auto controller = f.make();
        QVERIFY(controller->isLoaded());
        // When reading itself fails there is no text to keep, so nothing may be put under the
        // unreadable key.
        QVERIFY(!f.preferences.contains(ProfileController::unreadableKey));
    }

    // Destroyed while the stored profile is being read: the load touches
    // nothing of the controller once it resumes.
    void destroyedWhileLoading() {
        ProfileFixture f;
        // Set before the controller is built, so its first read is left waiting. make() cannot be
        // used here, as it would wait for a load that does not end.
        f.preferences.holdReads();
        auto controller = std::make_unique<ProfileController>(f.preferences, f.notifications, f.clock,
                                                              DeviceLocale{QStringLiteral("en"), QStringLiteral("US")});
        controller.reset();
        LogCapture log;
        f.preferences.releaseReads();
        QVERIFY(drainPostedEvents());
        // A load that carried on would fill in the defaults and store them, so a write here would
        // show that it had.
        QCOMPARE(f.preferences.writeCount(), 0);
        QVERIFY(log.lines().isEmpty());
    }

    void setters_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value"); // as stored in the JSON form
        // The household size is limited to 1-20: 0 becomes 1 and 25 becomes 20.
        QTest::newRow("household 0 -> 1") << "household|0"
                                          << "householdSize" << QVariant(1);
        QTest::newRow("household 25 -> 20") << "household|25"
                                            << "householdSize" << QVariant(20);
        QTest::newRow("household 7") << "household|7"
                                     << "householdSize" << QVariant(7);
        QTest::newRow("prep days 3") << "prepDays|3"
                                     << "prepDaysPerWeek" << QVariant(3);
        // Prep days are limited to 1-7: 0 becomes 1 and 9 becomes 7.
        QTest::newRow("prep days 0 -> 1") << "prepDays|0"
                                          << "prepDaysPerWeek" << QVariant(1);
        QTest::newRow("prep days 9 -> 7") << "prepDays|9"
                                          << "prepDaysPerWeek" << QVariant(7);
        QTest::newRow("goal") << "goal|save-time"
                              << "goal" << QVariant("save-time");
        // A cleared value is stored as JSON null under its key; the key is not left out.
        QTest::newRow("goal cleared") << "goal|"
                                      << "goal" << QVariant::fromValue(nullptr);
        QTest::newRow("prep style cleared") << "style|"
                                            << "prepStyle" << QVariant::fromValue(nullptr);
        QTest::newRow("measurement") << "system|imperial"
                                     << "measurementSystem" << QVariant("imperial");
        // The second "time" is dropped and the first keeps its place, giving time, money.
        QTest::newRow("struggles are a set") << "struggles|time,money,time"
                                             << "struggles" << QVariant(QVariantList{"time", "money"});
        // Unlike the struggles, this list is stored as given, repeats included.
        QTest::newRow("excluded ingredients keep repeats")
            << "excluded|okra,okra"
            << "excludedIngredients" << QVariant(QVariantList{"okra", "okra"});
        QTest::newRow("onboarding complete") << "onboarded|"
                                             << "onboardingComplete" << QVariant(true);
        QTest::newRow("notifications on") << "notifications|1"
                                          << "notificationsEnabled" << QVariant(true);
    }

    void setters() {
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        ProfileFixture f;
        // The goal and the prep style start with values, so the rows that clear them have
        // something to remove.
        f.preferences.put(ProfileController::storageKey,
                          QStringLiteral(R"({"goal":"old","prepStyle":"batch","language":"de","timezoneOffset":60})"));
        auto controller = f.make();
        QSignalSpy changed(controller.get(), &ProfileController::profileChanged);
        // Taken after the load, so anything the load wrote is left out of the difference below.
        const int writesBefore = f.preferences.writeCount();
        const QStringList p = action.split(QLatin1Char('|'));
        // The value() call gives an empty string if an action has no second part. For goal and
        // style an empty argument means clearing.
        const QString arg = p.value(1);
        // Twice: no setter compares with the old value.
        for (int i = 0; i < 2; ++i) {
            if (p[0] == QLatin1String("household"))
                controller->setHouseholdSize(arg.toInt());
            else if (p[0] == QLatin1String("prepDays"))
                controller->setPrepDaysPerWeek(arg.toInt());
            else if (p[0] == QLatin1String("goal"))
                controller->setGoal(arg.isEmpty() ? std::nullopt : std::optional<QString>(arg));
            else if (p[0] == QLatin1String("style"))
                controller->setPrepStyle(arg.isEmpty() ? std::nullopt : std::optional<QString>(arg));
            else if (p[0] == QLatin1String("system"))
                controller->setMeasurementSystem(arg);
            else if (p[0] == QLatin1String("struggles"))
                controller->setStruggles(arg.split(QLatin1Char(',')));
            else if (p[0] == QLatin1String("excluded"))
                controller->setExcludedIngredients(arg.split(QLatin1Char(',')));
            else if (p[0] == QLatin1String("onboarded"))
                controller->setOnboardingComplete();
            else if (p[0] == QLatin1String("notifications"))
                controller->setNotificationsEnabled(arg == QLatin1String("1"));
            else
                QFAIL(qPrintable(action));
        }
        // Two identical calls must give two signals and two writes, even though the second changes
        // nothing.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(f.preferences.writeCount() - writesBefore, 2);
        // Separates a stored null from a missing key, which the rows that clear a value depend on.
        QVERIFY(f.stored().contains(key));
        // A number from JSON may come back in a wider type than int; QVariant compares numbers by
        // value.
        QCOMPARE(f.stored().value(key), value);
    }

    void persistFailureIsLogged() {
        ProfileFixture f;
        auto controller = f.make();
        // Switched on after make(), so that only the setter's write fails.
        f.preferences.setFailWrites(true);
        QTest::ignoreMessage(QtDebugMsg, "ProfileController: persist failed (not stored)");
        controller->setHouseholdSize(4);
        // The new size stays in use although it could not be stored.
        QCOMPARE(controller->householdSize(), 4);
    }

    // A weekday outside 1-7 once made the reminder computation loop for good;
    // neither a stored profile nor a view can bring one in.
    void invalidCookScheduleEntriesAreDropped_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("dropped");
        // 0 and 8 lie outside 1-7 and are dropped; 3 stays.
        QTest::newRow("stored weekdays 0, 8 and 3") << "stored" << 2;
        // A missing weekday arrives as -1. With 0, hour 24 and minute 60 that makes four dropped
        // entries, and 3 at 18:00 stays.
        QTest::newRow("from a view: weekday missing, 0, hour 24, minute 60") << "view" << 4;
    }

    void invalidCookScheduleEntriesAreDropped() {
        QFETCH(QString, source);
        QFETCH(int, dropped);
        ProfileFixture f;
        LogCapture log;
        if (source == QLatin1String("stored")) {
            // Put in place before make(), so the bad entries come in through the load.
            f.preferences.put(
                ProfileController::storageKey,
                QStringLiteral(R"({"language":"de","timezoneOffset":60,"notificationsEnabled":true,)"
                               R"("cookSchedule":[{"weekday":0,"hour":18,"minute":0},)"
                               R"({"weekday":8,"hour":18,"minute":0},{"weekday":3,"hour":18,"minute":0}]})"));
        }
        auto controller = f.make();
        if (source == QLatin1String("view")) {
            // Reminders are switched on and that run is finished first, so the schedule set next
            // takes effect while they are active.
            controller->setNotificationsEnabled(true);
            f.settle();
            controller->setCookSchedule({{-1, 18, 0}, {0, 18, 0}, {3, 24, 0}, {3, 18, 60}, {3, 18, 0}});
        }
        QCOMPARE(controller->profile().cookSchedule, (QList<CookScheduleEntry>{{3, 18, 0}}));
        QCOMPARE(log.startingWith("[profile] dropped cook-schedule entry").size(), dropped);
        controller->setMealReminders(MealReminderSettings{}); // the next reschedule
        f.settle();
        // Weekday 3 gives two ids, 101 for the day before and 112 for the day itself. Entries that
        // were dropped must leave no ids of their own.
        QCOMPARE(f.pendingIds(), (QList<int>{101, 112})); // Tuesday evening and Wednesday only
        // The stored list is cleaned as well, so the next start does not meet the dropped entries
        // again.
        QCOMPARE(f.stored().value("cookSchedule").toList().size(), 1);
    }

    void remindersFollowTheSwitch_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QList<int>>("pending");
        QTest::addColumn<int>("runs"); // reschedules, each starting with "cancel 100"
        const QString breakfast = QStringLiteral("meals|b");
        const QString lunch = QStringLiteral("meals|l");
        // Neither change starts a run while the switch is off, so even the cancelling is absent.
        QTest::newRow("changes while off schedule nothing")
            << QStringList{breakfast, "cook|1-18:00"} << QList<int>{} << 0;
        // Weekday 1 is Monday: 106 belongs to the Sunday before it, 110 to Monday itself and 200
        // to breakfast. One run covers both settings made earlier.
        QTest::newRow("switching on schedules the current settings")
            << QStringList{breakfast, "cook|1-18:00", "on"} << QList<int>{106, 110, 200} << 1;
        // Switching off is a run too, one that cancels and schedules nothing, which makes two.
        QTest::newRow("switching off cancels everything")
            << QStringList{breakfast, "cook|1-18:00", "on", "off"} << QList<int>{} << 2;
        // The lunch settings replace the breakfast ones as a whole, so only 201 is left after
        // three runs.
        QTest::newRow("changes while on reschedule") << QStringList{"on", breakfast, lunch} << QList<int>{201} << 3;
        QTest::newRow("changes while off leave nothing stale")
            << QStringList{"on", breakfast, "off", lunch, "cook|4-10:30"} << QList<int>{} << 3;
        // The last switch-on picks up what was set while off: 102 and 113 for weekday 4, and 201
        // for lunch. The earlier breakfast is gone. The two changes made while off add no run, so
        // there are four.
        QTest::newRow("and come back when switched on")
            << QStringList{"on", breakfast, "off", lunch, "cook|4-10:30", "on"} << QList<int>{102, 113, 201} << 4;
        // With no meals and no cooking days set there is nothing to schedule, but each call still
        // makes its run.
        QTest::newRow("on twice reschedules twice") << QStringList{"on", "on"} << QList<int>{} << 2;
    }

    void remindersFollowTheSwitch() {
        QFETCH(QStringList, actions);
        QFETCH(QList<int>, pending);
        QFETCH(int, runs);
        ProfileFixture f;
        f.facility.delayMs = 1; // runs would interleave if they overlapped
        auto controller = f.make();
        for (const QString& action : actions) {
            const QStringList p = action.split(QLatin1Char('|'));
            if (p[0] == QLatin1String("on") || p[0] == QLatin1String("off")) {
                controller->setNotificationsEnabled(p[0] == QLatin1String("on"));
            } else if (p[0] == QLatin1String("meals")) {
                // Starts from fresh settings each time, so "meals|l" also turns breakfast off.
                MealReminderSettings meals;
                meals.breakfastEnabled = p[1] == QLatin1String("b");
                meals.lunchEnabled = p[1] == QLatin1String("l");
                controller->setMealReminders(meals);
            } else if (p[0] == QLatin1String("cook")) {
                // Splits at both separators: "4-10:30" becomes weekday 4, hour 10, minute 30.
                const QStringList w = p[1].split(QRegularExpression("[-:]"));
                controller->setCookSchedule({CookScheduleEntry{w[0].toInt(), w[1].toInt(), w[2].toInt()}});
            }
        }
        // The setters return before their runs have ended, so the ids are read only once the
        // service is idle.
        f.settle();
        QCOMPARE(f.pendingIds(), pending);
        // Each run issues this call once, so counting it counts the runs, including those that
        // schedule nothing.
        QCOMPARE(f.facility.calls.count(QStringLiteral("cancel 100")), runs);
        // The settings are stored whether or not reminders are on.
        QCOMPARE(f.stored().value("notificationsEnabled").toBool(), controller->notificationsEnabled());
    }
};

QTEST_GUILESS_MAIN(TestProfileController)
#include "tst_profilecontroller.moc"
