// The Profile tab's view models over a real profile controller: the summaries
// of a new profile, the household stepper's limits, the device-id row before
// and after its id arrives (and the log, which never holds the whole id),
// the inert rows, the feedback row's mail; the sheets' working copies (stored
// only by Done); the notification switches against the recording
// notification facility; and the feedback card's event and mail link.

#include "screens/profile/choicesheetviewmodel.h"
#include "screens/profile/cookschedulesheetviewmodel.h"
#include "screens/profile/exclusionssheetviewmodel.h"
#include "screens/profile/feedbackcardviewmodel.h"
#include "screens/profile/multiselectsheetviewmodel.h"
#include "screens/profile/notificationssheetviewmodel.h"
#include "screens/profile/profileviewmodel.h"
#include "screens/profile/timepickerviewmodel.h"

#include "awaittask.h"
#include "logcapture.h"
#include "memorypreferences.h"
#include "recordinganalyticssdk.h"
#include "recordingclipboard.h"
#include "recordinghaptics.h"
#include "recordingnotifications.h"
#include "recordingurllauncher.h"
#include "services/config.h"
#include "testsupport.h"
#include "viewmodelinputs.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// Runs the Profile screen, its sheets and the feedback card on real controllers and services, with
// recording or in-memory facilities at the edges. A slot typically builds a Rig, gets a model from
// screen() or sheet(), acts on it as the page would, and then checks the model, the stored profile
// and what the recorders took in. The schedule, multi-select and exclusion sheets edit a copy and
// hand it over in done(), while the choice sheet and the notification switches write without it.
// Loading, the device id, permission answers and reminder runs end later, so slots wait for them
// before they look.
constexpr const char* knownId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The member order matters: services take references to members above them, as notifications does
// to facility and clock, and members are destroyed from the bottom up. So the profile controller
// goes before the preferences, clock and notification service it was given.
struct Rig {
    MemoryPreferences preferences;
    MemoryPreferences idPreferences; // of its own, so its reads can be held alone
    RecordingNotifications facility;
    // A fixed moment in a fixed zone, the same one the notification service gets, keeps the
    // reminder times independent of the machine the test runs on.
    FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone("Europe/Berlin"))};
    NotificationService notifications{facility, clock, QTimeZone("Europe/Berlin")};
    std::unique_ptr<ProfileController> profile;
    DeviceId deviceId{idPreferences};
    RecordingClipboard clipboardFacility;
    TextClipboard clipboard{clipboardFacility};
    RecordingUrlLauncher launcher;
    Config config;
    SupportMail mail{config, launcher};
    RecordingAnalyticsSdk sdk;
    Analytics analytics{config, sdk};
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};

    explicit Rig(const QString& address = QStringLiteral("help@larderly.app")) {
        // The settings go in before analytics.init() runs, as mail and analytics are both built on
        // this config. An empty address leaves the key without a value, which the feedback row's
        // second case needs.
        config.loadText(QStringLiteral("SUPPORT_EMAIL=%1\nMIXPANEL_TOKEN=token\n").arg(address).toUtf8());
        awaitTask(analytics.init());
        // Stored before anything asks for the device id, so that the service finds this id and the
        // slots know what to expect.
        idPreferences.put(QString::fromLatin1(DeviceId::preferencesKey), QString::fromLatin1(knownId));
        profile = std::make_unique<ProfileController>(preferences, notifications, clock,
                                                      DeviceLocale{QStringLiteral("en"), QStringLiteral("GB")});
        // Loading ends some time after construction, and the slots count on a loaded profile.
        // qFatal is used because a failed QVERIFY would merely return from the constructor and let
        // the slot go on.
        if (!waitUntil([this] { return profile->isLoaded(); }))
            qFatal("profile did not load");
    }

    std::unique_ptr<ProfileViewModel> screen() {
        auto vm = std::make_unique<ProfileViewModel>();
        vm->setProfile(profile.get());
        setInput(vm.get(), "haptics", &feedback);
        setInput(vm.get(), "deviceId", &deviceId);
        setInput(vm.get(), "clipboard", &clipboard);
        setInput(vm.get(), "supportMail", &mail);
        // Comes last, once all inputs are set. Opening the screen also sets off the read of the
        // device id, so a slot that wants to hold or fail that read must arrange it before calling
        // screen().
        vm->start();
        return vm;
    }

    // A sheet's view model as its QML makes it: the profile and haptics, then complete.
    template <typename Sheet>
    std::unique_ptr<Sheet> sheet() {
        auto vm = std::make_unique<Sheet>();
        // start() is left to the caller, because some sheets need more first: a kind for the
        // choice and multi-select sheets, the notification service for the switches.
        setInput(vm.get(), "profile", profile.get());
        setInput(vm.get(), "haptics", &feedback);
        return vm;
    }

    // Waits until every reminder run issued so far has ended.
    void settle() {
        // Reminder runs outlast the call that started them, so the facility's list of calls is
        // complete only once the service is idle.
        if (!waitUntil([this] { return notifications.isIdle(); }))
            qFatal("reminder runs did not end");
    }
};

// Writes a schedule as weekday@hour:minute in list order. Only the minute is padded, so five past
// midnight on Wednesday is 3@0:05.
QString days(const QList<CookScheduleEntry>& schedule) {
    QStringList parts;
    for (const auto& e : schedule)
        parts.append(QStringLiteral("%1@%2:%3").arg(e.weekday).arg(e.hour).arg(e.minute, 2, 10, QLatin1Char('0')));
    return parts.join(u' ');
}

} // namespace

// Slots share no state: those that need services build a Rig of their own with fresh preferences,
// so a slot can be run alone or moved.
class TestProfileViewModel : public QObject {
    Q_OBJECT

private slots:
    void newProfileRows() {
        Rig rig;
        auto vm = rig.screen();
        const QStringList rows = {vm->scheduleSummary(),    vm->householdText(),       vm->goalSummary(),
                                  vm->dietarySummary(),     vm->allergiesSummary(),    vm->exclusionSummary(),
                                  vm->measurementSummary(), vm->notificationsSummary()};
        QCOMPARE(rows,
                 (QStringList{"Not set", "1 person", "Not set", "None", "None", "None", "Metric (g, ml, kg)", "Off"}));
        // A new household has one person, which is the lower limit, so only plus is enabled.
        QVERIFY(!vm->canDecreaseHousehold());
        QVERIFY(vm->canIncreaseHousehold());
    }

    // Every summary follows the controller, whichever setter changed it.
    void summariesFollowTheProfile() {
        Rig rig;
        auto vm = rig.screen();
        QSignalSpy changed(vm.get(), &ProfileViewModel::summariesChanged);
        rig.profile->setCookSchedule({{1, 10, 0}, {4, 19, 30}});
        rig.profile->setGoal(QStringLiteral("weight-loss"));
        rig.profile->setDietaryRestrictions({"halal", "vegan", "paleo", "vegetarian"});
        rig.profile->setMeasurementSystem(QStringLiteral("imperial"));
        // Four setters, each with a value that differs from the new profile's, must give one
        // signal each, neither more nor fewer.
        QCOMPARE(changed.count(), 4);
        QCOMPARE(vm->scheduleSummary(), QStringLiteral("Mon · 10:00 AM, Thu · 7:30 PM"));
        QCOMPARE(vm->goalSummary(), QStringLiteral("Weight loss"));
        QCOMPARE(vm->dietarySummary(), QStringLiteral("Vegan, Vegetarian +2"));
        QCOMPARE(vm->measurementSummary(), QStringLiteral("Imperial (lb, oz, fl oz)"));
    }

    void household_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("haptics");
        // Both limits are tested from two sides: 2 to 1 and 19 to 20 still work and click, while a
        // further step changes nothing and stays silent.
        QTest::newRow("plus") << 1 << true << 2 << QStringList{"selection"};
        QTest::newRow("minus to one") << 2 << false << 1 << QStringList{"selection"};
        // A disabled button does nothing at all, not even a click.
        QTest::newRow("minus at one") << 1 << false << 1 << QStringList{};
        QTest::newRow("plus at twenty") << 20 << true << 20 << QStringList{};
        QTest::newRow("plus to twenty") << 19 << true << 20 << QStringList{"selection"};
    }
    void household() {
        QFETCH(int, start);
        QFETCH(bool, plus);
        QFETCH(int, after);
        QFETCH(QStringList, haptics);
        Rig rig;
        rig.profile->setHouseholdSize(start);
        auto vm = rig.screen();
        // Cleared after the set-up, so that only the press under test is counted.
        rig.haptics.clear();
        plus ? vm->increaseHousehold() : vm->decreaseHousehold();
        QCOMPARE(rig.profile->householdSize(), after);
        QCOMPARE(vm->household(), after);
        QCOMPARE(rig.haptics.events(), haptics);
        QCOMPARE(vm->canDecreaseHousehold(), after > 1);
        QCOMPARE(vm->canIncreaseHousehold(), after < 20);
    }

    void deviceIdBeforeAndAfterLoading() {
        Rig rig;
        // Capturing starts before the screen opens, so that lines logged while the id loads are
        // seen too.
        LogCapture log;
        // Held before the screen exists, since opening it starts the read; this keeps the model in
        // its state without an id until releaseReads().
        rig.idPreferences.holdReads();
        auto vm = rig.screen();
        QCOMPARE(vm->deviceIdText(), QStringLiteral("—"));
        rig.haptics.clear();
        vm->copyDeviceId(); // before the id: nothing
        QVERIFY(rig.haptics.events().isEmpty());
        QVERIFY(rig.clipboardFacility.entries().isEmpty());
        QVERIFY(!vm->copied());

        // The spy is attached before the reads are released, or the signal could pass unseen.
        QSignalSpy loaded(vm.get(), &ProfileViewModel::deviceIdChanged);
        rig.idPreferences.releaseReads();
        QVERIFY(loaded.wait());
        QCOMPARE(vm->deviceIdText(), QString::fromLatin1(knownId));

        vm->copyDeviceId();
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});
        QCOMPARE(rig.clipboardFacility.entries().size(), 1);
        QCOMPARE(rig.clipboardFacility.entries().at(0).text, QString::fromLatin1(knownId));
        QVERIFY(rig.clipboardFacility.entries().at(0).image.isNull());
        QVERIFY(vm->copied());
        // The check goes again by itself.
        QVERIFY(waitUntil([&] { return !vm->copied(); }, ProfileViewModel::copiedMs + 2000));

        // What the log says of the id: its short form, never the whole.
        const QString shortForm = DeviceId::shortForm(QString::fromLatin1(knownId));
        QVERIFY(log.contains(QStringLiteral("[DeviceID] ") + shortForm));
        QVERIFY(log.contains(QStringLiteral("[DeviceID] copied: ") + shortForm));
        // Every captured line is checked, not only the two above, and the failing line is printed.
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(QString::fromLatin1(knownId)), qPrintable(line));
    }

    void deviceIdThatFailsStaysADash() {
        Rig rig;
        rig.idPreferences.setFailReads(true);
        auto vm = rig.screen();
        QSignalSpy changed(vm.get(), &ProfileViewModel::deviceIdChanged);
        // This wait has to run out: no signal within 300 ms shows that a failed read is not
        // reported as a new id.
        QVERIFY(!changed.wait(300));
        QCOMPARE(vm->deviceIdText(), QStringLiteral("—"));
        rig.haptics.clear();
        vm->copyDeviceId();
        QVERIFY(rig.haptics.events().isEmpty());
        QVERIFY(rig.clipboardFacility.entries().isEmpty());
    }

    // The page may go before the id arrives: nothing is touched afterwards.
    void deviceIdArrivingAfterThePageIsGone() {
        Rig rig;
        rig.idPreferences.holdReads();
        auto vm = rig.screen();
        // The model is destroyed while its read is still held, so the answer comes for a page that
        // no longer exists.
        vm.reset();
        rig.idPreferences.releaseReads();
        // Asking for the id again keeps events running until the released read has ended. The
        // model itself can no longer be checked; the slot passes if the late answer gets through
        // without reaching it.
        QVERIFY(waitUntil([&] { return !awaitTask(rig.deviceId.getDeviceId()).isEmpty(); }));
    }

    void rowsThatOnlyClick() {
        Rig rig;
        auto vm = rig.screen();
        // The stored bytes are compared rather than single fields, so the check covers the whole
        // stored profile.
        const QByteArray before = rig.preferences.value(ProfileController::storageKey).toByteArray();
        rig.haptics.clear();
        vm->tapInertRow();
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});
        QCOMPARE(rig.preferences.value(ProfileController::storageKey).toByteArray(), before);
        QVERIFY(rig.launcher.opened().isEmpty());
    }

    void rowsOpenTheirSheets_data() {
        QTest::addColumn<QByteArray>("intent");
        QTest::addColumn<QByteArray>("signal");
        // Written as QByteArray because a bare literal would go into the table as a QString and
        // not fit the column. SIGNAL() adds the prefix that QSignalSpy's text constructor expects.
        QTest::newRow("cook days") << QByteArray("openCookSchedule") << QByteArray(SIGNAL(showCookScheduleSheet()));
        QTest::newRow("goal") << QByteArray("openGoal") << QByteArray(SIGNAL(showGoalSheet()));
        QTest::newRow("diet") << QByteArray("openDietary") << QByteArray(SIGNAL(showDietarySheet()));
        QTest::newRow("allergies") << QByteArray("openAllergies") << QByteArray(SIGNAL(showAllergiesSheet()));
        QTest::newRow("exclusions") << QByteArray("openExclusions") << QByteArray(SIGNAL(showExclusionsSheet()));
        QTest::newRow("measurements") << QByteArray("openMeasurements") << QByteArray(SIGNAL(showMeasurementSheet()));
        QTest::newRow("notifications") << QByteArray("openNotifications")
                                       << QByteArray(SIGNAL(showNotificationsSheet()));
    }
    void rowsOpenTheirSheets() {
        QFETCH(QByteArray, intent);
        QFETCH(QByteArray, signal);
        Rig rig;
        auto vm = rig.screen();
        QSignalSpy opened(vm.get(), signal.constData());
        rig.haptics.clear();
        // Called by name, so the intent has to be known to the meta-object system, as QML needs
        // it; invokeMethod returns false for an unknown name, and a renamed intent fails here.
        QVERIFY(QMetaObject::invokeMethod(vm.get(), intent.constData()));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});
    }

    void feedbackRowLink_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("link");
        QTest::newRow("address set") << "help@larderly.app"
                                     << "mailto:help@larderly.app?subject=Feature%20%2F%20Improvement%20request";
        QTest::newRow("no address: no recipient") << ""
                                                  << "mailto:?subject=Feature%20%2F%20Improvement%20request";
    }
    void feedbackRowLink() {
        QFETCH(QString, address);
        QFETCH(QString, link);
        Rig rig(address);
        auto vm = rig.screen();
        rig.haptics.clear();
        vm->requestImprovement();
        QCOMPARE(rig.haptics.events(), QStringList{"light"});
        QCOMPARE(rig.launcher.opened().size(), 1);
        // Compared fully encoded, since the default form of toString() would turn %20 back into
        // blanks and hide a missing escape.
        QCOMPARE(rig.launcher.opened().at(0).toString(QUrl::FullyEncoded), link);
    }

    // Wednesday, then Monday: sorted; the profile sees nothing before Done.
    void cookScheduleSheet() {
        Rig rig;
        auto vm = rig.sheet<CookScheduleSheetViewModel>();
        vm->start();
        QVERIFY(vm->empty());
        rig.haptics.clear();
        vm->toggleDay(3);
        vm->toggleDay(1);
        QCOMPARE(days(vm->schedule()), QStringLiteral("1@10:00 3@10:00"));
        // rows() holds only the chosen days in weekday order, so Wednesday is at index 1. days()
        // below also has a place for days not chosen, so there Wednesday is at index 2.
        QCOMPARE(vm->rows()->rows().at(0).timeText, QStringLiteral("10:00 AM"));
        QCOMPARE(vm->rows()->rows().at(1).dayName, QStringLiteral("Wed"));
        QVERIFY(vm->days()->rows().at(0).selected && vm->days()->rows().at(2).selected);
        QVERIFY(!vm->days()->rows().at(1).selected);
        QCOMPARE(rig.haptics.events(), (QStringList{"selection", "selection"}));
        QSignalSpy picker(vm.get(), &CookScheduleSheetViewModel::openTimePicker);
        vm->pickTime(3);
        QCOMPARE(picker.count(), 1);
        // The picker is given the weekday and the entry's present hour and minute, so that it can
        // open on the time already set.
        QCOMPARE(picker.at(0), (QVariantList{3, 10, 0}));
        // Plays the picker's answer. Hour 0 must read 12:05 AM, and the noon set below 12:00 PM;
        // the sheet's rows change while the profile stays empty.
        vm->setTime(3, 0, 5);
        QCOMPARE(vm->rows()->rows().at(1).timeText, QStringLiteral("12:05 AM"));
        vm->setTime(1, 12, 0);
        QCOMPARE(vm->rows()->rows().at(0).timeText, QStringLiteral("12:00 PM"));
        QVERIFY(rig.profile->profile().cookSchedule.isEmpty());
        QCOMPARE(rig.haptics.events().size(), 2); // picking a time gives none

        QSignalSpy closed(vm.get(), &CookScheduleSheetViewModel::closeRequested);
        // Writes the whole copy in one go and asks once to be closed.
        vm->done();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(days(rig.profile->profile().cookSchedule), QStringLiteral("1@12:00 3@0:05"));
    }

    // A sheet closed without Done stores nothing; one opened again starts
    // from the stored value; Done with nothing left stores an empty schedule.
    void cookScheduleWithoutDone() {
        Rig rig;
        rig.profile->setCookSchedule({{1, 10, 0}});
        {
            // This model lives only in the inner block: Friday is added and the model destroyed
            // without done().
            auto vm = rig.sheet<CookScheduleSheetViewModel>();
            vm->start();
            vm->toggleDay(5);
        }
        QCOMPARE(days(rig.profile->profile().cookSchedule), QStringLiteral("1@10:00"));
        auto vm = rig.sheet<CookScheduleSheetViewModel>();
        vm->start();
        // Monday is the one stored day, so this takes it out. Had Friday survived from the first
        // sheet, the list stored by done() would not be empty.
        vm->toggleDay(1);
        vm->done();
        QVERIFY(rig.profile->profile().cookSchedule.isEmpty());
        auto screen = rig.screen();
        QCOMPARE(screen->scheduleSummary(), QStringLiteral("Not set"));
    }

    void choiceSheets_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked"); // the value with a check, "-" for none
        QTest::addColumn<int>("count");
        const int goal = int(ChoiceSheetViewModel::Kind::Goal);
        const int measurement = int(ChoiceSheetViewModel::Kind::Measurement);
        // The goal sheet has six rows, "Not set" and five goals. A stored id outside the list
        // checks none of them instead of falling back to "Not set".
        QTest::newRow("no goal: Not set") << goal << ""
                                          << "" << 6;
        QTest::newRow("a goal") << goal << "maintenance"
                                << "maintenance" << 6;
        QTest::newRow("an unknown goal") << goal << "bulk-up"
                                         << "-" << 6;
        QTest::newRow("metric") << measurement << "metric"
                                << "metric" << 2;
        QTest::newRow("another system") << measurement << "Imperial"
                                        << "-" << 2;
    }
    void choiceSheets() {
        QFETCH(int, kind);
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        QFETCH(int, count);
        Rig rig;
        // An empty cell in the table stands for no goal, which the profile keeps as nullopt and
        // not as an empty string.
        if (kind == int(ChoiceSheetViewModel::Kind::Goal))
            rig.profile->setGoal(stored.isEmpty() ? std::nullopt : std::optional<QString>(stored));
        else
            rig.profile->setMeasurementSystem(stored);
        auto vm = rig.sheet<ChoiceSheetViewModel>();
        vm->setProperty("kind", kind);
        vm->start();
        const QList<ProfileChoice> choices = vm->choices()->rows();
        QCOMPARE(choices.size(), count);
        QStringList withCheck;
        // All checked values are collected, so a second check mark would fail the comparison just
        // as a missing one does.
        for (const ProfileChoice& c : choices)
            if (c.selected)
                withCheck.append(c.value);
        QCOMPARE(withCheck, checked == "-" ? QStringList{} : QStringList{checked});
    }

    void choosing() {
        Rig rig;
        rig.profile->setGoal(QStringLiteral("weight-gain"));
        // No kind is set here, and the rows are goals: that is the default kind.
        auto goal = rig.sheet<ChoiceSheetViewModel>();
        goal->start();
        QCOMPARE(goal->choices()->rows().at(0).label, QStringLiteral("Not set"));
        QSignalSpy closed(goal.get(), &ChoiceSheetViewModel::closeRequested);
        rig.haptics.clear();
        // A choice is stored and the sheet asks to be closed at once; there is no Done step as in
        // the other sheets.
        goal->choose(QString()); // "Not set"
        QCOMPARE(rig.profile->profile().goal, std::nullopt);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});

        auto measurement = rig.sheet<ChoiceSheetViewModel>();
        measurement->setProperty("kind", int(ChoiceSheetViewModel::Kind::Measurement));
        measurement->start();
        QCOMPARE(measurement->choices()->rows().at(1).label, QStringLiteral("Imperial  —  lb, oz, fl oz"));
        measurement->choose(QStringLiteral("imperial"));
        QCOMPARE(rig.profile->measurementSystem(), QStringLiteral("imperial"));
    }

    void multiSelect() {
        Rig rig;
        rig.profile->setAllergies({"soy", "eggs"});
        auto vm = rig.sheet<MultiSelectSheetViewModel>();
        vm->setProperty("kind", int(MultiSelectSheetViewModel::Kind::Allergies));
        vm->start();
        QCOMPARE(vm->title(), QStringLiteral("Allergies"));
        QCOMPARE(vm->chips()->rows().size(), 20);
        QVERIFY(vm->chips()->rows().at(6).selected); // Eggs
        // Soy and eggs are stored, so the three clicks give {eggs}, {eggs, peanuts} and at last
        // {peanuts}, while the profile still holds both old values.
        vm->toggle(QStringLiteral("soy"));
        vm->toggle(QStringLiteral("peanuts"));
        vm->toggle(QStringLiteral("eggs"));
        QCOMPARE(vm->selection(), QStringList{"peanuts"});
        QCOMPARE(rig.profile->profile().allergies, (QStringList{"soy", "eggs"}));
        // Taking off the last value leaves an empty selection, and done() has to store that too
        // instead of keeping the old list.
        vm->toggle(QStringLiteral("peanuts"));
        vm->done();
        QVERIFY(rig.profile->profile().allergies.isEmpty());
        QCOMPARE(rig.screen()->allergiesSummary(), QStringLiteral("None"));
    }

    void exclusions() {
        Rig rig;
        rig.profile->setExcludedIngredients({"mushrooms"});
        auto vm = rig.sheet<ExclusionsSheetViewModel>();
        vm->start();
        rig.haptics.clear();
        Announcer announcer;
        setInput(vm.get(), "announcer", &announcer);
        QSignalSpy told(&announcer, &Announcer::told);
        // The first entry is trimmed and lowered to "cilantro". The second then matches it and the
        // third has nothing left after trimming, so one of three is added.
        vm->add(QStringLiteral(" Cilantro "));
        vm->add(QStringLiteral("cilantro"));
        vm->add(QStringLiteral("   "));
        QCOMPARE(vm->items(), (QStringList{"mushrooms", "cilantro"}));
        // The chip that came is told once; entries that add nothing tell nothing.
        QCOMPARE(told.count(), 1);
        QCOMPARE(announcer.text(), QStringLiteral("cilantro added to excluded ingredients"));
        QVERIFY(rig.haptics.events().isEmpty());
        vm->remove(QStringLiteral("mushrooms"));
        QCOMPARE(rig.haptics.events(), QStringList{"selection"});
        // Still the old list: both the added and the removed entry wait for done().
        QCOMPARE(rig.profile->profile().excludedIngredients, QStringList{"mushrooms"});
        vm->done();
        QCOMPARE(rig.profile->profile().excludedIngredients, QStringList{"cilantro"});
    }

    void timePicker_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("dial");
        QTest::addColumn<bool>("pm");
        QTest::newRow("midnight") << 0 << 12 << false;
        QTest::newRow("10 AM") << 10 << 10 << false;
        QTest::newRow("noon") << 12 << 12 << true;
        QTest::newRow("7 PM") << 19 << 7 << true;
    }
    void timePicker() {
        QFETCH(int, hour);
        QFETCH(int, dial);
        QFETCH(bool, pm);
        TimePickerViewModel vm;
        // The hour goes in as 0 to 23 and is split into a dial hour and a PM flag: 19 becomes 7
        // with PM, and hourOfDay() puts the two back together.
        vm.setProperty("hour", hour);
        vm.start();
        QCOMPARE(vm.startDialHour(), dial);
        QCOMPARE(vm.startPm(), pm);
        QCOMPARE(TimePickerViewModel::hourOfDay(dial, pm), hour);
    }

    // Each switch against the notification facility: what is stored, whether
    // reminders were rescheduled or cancelled, whether permission was asked.
    void switches_data() {
        QTest::addColumn<QString>("toggle"); // "cook" or "breakfast"
        QTest::addColumn<bool>("on");        // the value asked for
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("masterOn"); // cook reminders before
        QTest::addColumn<bool>("stored");   // the toggle's value afterwards
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("reminders"); // "rescheduled", "cancelled" or "untouched"
        // Permission is asked when a switch goes on and not when one goes off. A refusal leaves
        // the switch off and the reminders alone.
        QTest::newRow("cook on, granted") << "cook" << true << true << false << true << true << "rescheduled";
        QTest::newRow("cook on, refused") << "cook" << true << false << false << false << true << "untouched";
        QTest::newRow("cook off") << "cook" << false << true << true << false << false << "cancelled";
        QTest::newRow("cook off, refused") << "cook" << false << false << true << false << false << "cancelled";
        QTest::newRow("meal on, granted, master on")
            << "breakfast" << true << true << true << true << true << "rescheduled";
        // The cook switch is the master: while it is off, a meal switch is still asked about and
        // stored, but no reminder is touched.
        QTest::newRow("meal on, granted, master off")
            << "breakfast" << true << true << false << true << true << "untouched";
        QTest::newRow("meal on, refused, master on")
            << "breakfast" << true << false << true << false << true << "untouched";
        // Turning one meal off reschedules instead of cancelling, because cook reminders are still
        // on and the rest have to stay.
        QTest::newRow("meal off, master on")
            << "breakfast" << false << false << true << false << false << "rescheduled";
        QTest::newRow("meal off, master off") << "breakfast" << false << true << false << false << false << "untouched";
    }
    void switches() {
        QFETCH(QString, toggle);
        QFETCH(bool, on);
        QFETCH(bool, granted);
        QFETCH(bool, masterOn);
        QFETCH(bool, stored);
        QFETCH(bool, asked);
        QFETCH(QString, reminders);
        Rig rig;
        // A cook day, so that a reschedule schedules something and a cancel does not.
        rig.profile->setCookSchedule({{1, 10, 0}});
        // Gives the profile settings with breakfast on, which the meal-off rows then turn off.
        if (!on) // something to turn off
            rig.profile->setMealReminders(MealReminderSettings{}.copyWith(true));
        rig.profile->setNotificationsEnabled(masterOn);
        // The set-up changes can start reminder runs of their own. They have to end before the
        // list of calls is cleared, or their calls would be taken for the switch's.
        rig.settle();
        rig.facility.calls.clear();
        rig.facility.grantPermission = granted;

        auto vm = rig.sheet<NotificationsSheetViewModel>();
        setInput(vm.get(), "notifications", &rig.notifications);
        vm->start();
        rig.haptics.clear();
        if (toggle == "cook")
            awaitTask(vm->changeCookReminders(on));
        else
            awaitTask(vm->changeMealReminder(NotificationsSheetViewModel::Meal::Breakfast, on));
        // The awaited task covers the switch itself; a reminder run it set off may still be going,
        // so the calls are read only after this.
        rig.settle();

        QCOMPARE(rig.haptics.events(), QStringList{"selection"});
        const bool now = toggle == "cook" ? vm->cookReminders() : vm->breakfast();
        QCOMPARE(now, stored);
        // Model and profile are both checked: after a refusal the switch must not show on while
        // nothing is stored.
        QCOMPARE(toggle == "cook" ? rig.profile->notificationsEnabled()
                                  : rig.profile->profile().mealReminders.breakfastEnabled,
                 stored);
        QCOMPARE(rig.facility.calls.contains(QStringLiteral("requestPermission")), asked);
        // A reschedule cancels the old reminders and then schedules new ones, so both kinds of
        // call mean rescheduled, a cancel alone means cancelled and neither means untouched.
        const bool cancelled = rig.facility.calls.contains(QStringLiteral("cancel 100"));
        const bool scheduled = !rig.facility.scheduleCalls().isEmpty();
        const QString what = !cancelled  ? QStringLiteral("untouched")
                             : scheduled ? QStringLiteral("rescheduled")
                                         : QStringLiteral("cancelled");
        QCOMPARE(what, reminders);
    }

    // Two meals turned on before either answer came: both stay on.
    void twoMealsAtOnce() {
        Rig rig;
        // The delay keeps the first question open while the second is asked.
        rig.facility.permissionDelayMs = 30;
        auto vm = rig.sheet<NotificationsSheetViewModel>();
        setInput(vm.get(), "notifications", &rig.notifications);
        vm->start();
        QSignalSpy changed(vm.get(), &NotificationsSheetViewModel::settingsChanged);
        // Each answer has to be applied to the settings as they are when it comes. If lunch were
        // stored from a copy taken at its call, with breakfast still off, it would switch
        // breakfast off again.
        vm->setMealReminder(NotificationsSheetViewModel::Meal::Breakfast, true);
        vm->setMealReminder(NotificationsSheetViewModel::Meal::Lunch, true);
        QVERIFY(!vm->breakfast() && !vm->lunch()); // the switches wait for the profile
        QVERIFY(waitUntil([&] { return vm->breakfast() && vm->lunch(); }));
        QVERIFY(!vm->dinner());
    }

    // The sheet closed while the permission question was open: nothing is stored.
    void sheetGoneBeforeTheAnswer() {
        Rig rig;
        rig.facility.permissionDelayMs = 30;
        auto vm = rig.sheet<NotificationsSheetViewModel>();
        setInput(vm.get(), "notifications", &rig.notifications);
        vm->start();
        vm->setCookReminders(true);
        vm.reset();
        QVERIFY(waitUntil([&] { return rig.facility.calls.contains(QStringLiteral("requestPermission")); }));
        QSignalSpy changed(rig.profile.get(), &ProfileController::profileChanged);
        // 200 ms is well past the 30 ms delay, so the answer comes within this wait, and a write
        // on behalf of the vanished sheet would show as a signal.
        QVERIFY(!changed.wait(200));
        QVERIFY(!rig.profile->notificationsEnabled());
    }

    void feedbackLinks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("link");
        // The fixed part of the link. What follows it is the typed text, trimmed and then
        // percent-encoded as UTF-8.
        const QString head = QStringLiteral("mailto:help@larderly.app?subject=App%20Feedback&body=");
        QTest::newRow("outer blanks go") << "  More soups \n" << head + "More%20soups";
        QTest::newRow("inner line break") << "one\ntwo" << head + "one%0Atwo";
        // Left as it is, & would end the body and start another mail field; escaped, the whole
        // text stays one body.
        QTest::newRow("delimiters") << "a&b=c?d" << head + "a%26b%3Dc%3Fd";
        // The percent sign itself has to become %25, or a mail program could read it as the start
        // of an escape.
        QTest::newRow("percent") << "100%" << head + "100%25";
        // Each UTF-8 byte gets its own escape: ü is C3 BC and ß is C3 9F.
        QTest::newRow("non-ASCII") << "Grüße" << head + "Gr%C3%BC%C3%9Fe";
        QTest::newRow("emoji") << "🤍" << head + "%F0%9F%A4%8D";
        // These marks go through as they are; only the two blanks are encoded.
        QTest::newRow("marks kept") << "ok! (yes) *_-.~'" << head + "ok!%20(yes)%20*_-.~'";
    }
    void feedbackLinks() {
        QFETCH(QString, typed);
        QFETCH(QString, link);
        Rig rig;
        FeedbackCardViewModel vm;
        setInput(&vm, "analytics", &rig.analytics);
        setInput(&vm, "supportMail", &rig.mail);
        vm.start();
        vm.setText(typed);
        QVERIFY(vm.canSend());
        vm.send();
        QCOMPARE(rig.launcher.opened().size(), 1);
        QCOMPARE(rig.launcher.opened().at(0).toString(QUrl::FullyEncoded), link);
    }

    // The text reaches the analytics facility whole and trimmed, and no log line.
    void feedbackStaysOutOfTheLog() {
        Rig rig;
        FeedbackCardViewModel vm;
        setInput(&vm, "analytics", &rig.analytics);
        setInput(&vm, "supportMail", &rig.mail);
        vm.start();
        const QString secret = QStringLiteral("Call me on 07700 900123, my flat is 4B");
        // Capturing starts before the text is set, so a line written by setText() would be noticed
        // as well as one written by send().
        LogCapture log;
        vm.setText(QStringLiteral("  ") + secret + QStringLiteral("\n"));
        vm.send();
        vm.send(); // the text stays: a second press sends it again
        QCOMPARE(rig.sdk.eventNames(), (QStringList{"feedback_submitted", "feedback_submitted"}));
        const auto& properties = rig.sdk.events.at(0).properties;
        // The event carries the text and no other property.
        QCOMPARE(properties.size(), std::size_t(1));
        QCOMPARE(properties.at(0).first, QStringLiteral("text"));
        QCOMPARE(properties.at(0).second.toString(), secret);
        QCOMPARE(rig.launcher.opened().size(), 2);
        QVERIFY(log.contains(QStringLiteral("[analytics] feedback_submitted {text: <withheld>}")));
        // A piece of the text is searched for, not the whole, so a shortened copy in the log would
        // be found too.
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains(QStringLiteral("07700")), qPrintable(line));
    }

    void blankFeedbackSendsNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("line breaks") << "\n\n\t";
    }
    void blankFeedbackSendsNothing() {
        QFETCH(QString, typed);
        Rig rig;
        FeedbackCardViewModel vm;
        setInput(&vm, "analytics", &rig.analytics);
        setInput(&vm, "supportMail", &rig.mail);
        vm.setText(typed);
        // canSend() and send() are checked apart: send() has to refuse by itself, even when it is
        // called while the button is disabled.
        QVERIFY(!vm.canSend());
        vm.send();
        QVERIFY(rig.sdk.events.empty());
        QVERIFY(rig.launcher.opened().isEmpty());
        // One visible character after the blanks is enough, and canSend() has to follow the new
        // text.
        vm.setText(typed + QStringLiteral("x"));
        QVERIFY(vm.canSend());
    }
};

// Creates an application object without a GUI: the waits, timers and tasks here need an event
// loop, but no window is shown.
QTEST_GUILESS_MAIN(TestProfileViewModel)
#include "tst_profileviewmodel.moc"
