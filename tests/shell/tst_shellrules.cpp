// The root router's and the tab shell's rules, and the shell's view model over
// real controllers: which floating button shows, its badge, what a tap opens.

#include "awaittask.h"
#include "memorypreferences.h"
#include "recordinghaptics.h"
#include "screens/appshellmodel.h"
#include "screens/rootroutermodel.h"
#include "screens/shellrules.h"
#include "services/analytics.h"
#include "services/config.h"
#include "services/notificationservice.h"
#include "recordinganalyticssdk.h"
#include "recordingnotifications.h"
#include "state/cartcontroller.h"
#include "state/profilecontroller.h"
#include "state/tabrouter.h"
#include "startupdoubles.h"
#include "testsupport.h"
#include "widgets/hapticfeedback.h"

#include <QSignalSpy>
#include <QTest>

// The rules are tried twice: as plain functions over tables of inputs, then through the view
// models that apply them to live controllers. The shell model is worked from both sides, with
// changes to the cart and tab router on one and tab choices and taps on the other, while signal
// spies and recorded haptics catch what comes out. The router model gets a profile that is still
// loading, so that its routes are seen in turn. Declaring the enums as metatypes lets them pass
// through QVariant and serve as test data columns.
Q_DECLARE_METATYPE(FloatingButton)
Q_DECLARE_METATYPE(RootRoute)

class TestShellRules : public QObject {
    Q_OBJECT

private slots:
    // The first argument says whether the profile has loaded, the second whether onboarding is
    // complete. Loading comes first: (false, true) still gives Nothing, so a stored answer counts
    // only once it has been read.
    void rootRoutes() {
        QCOMPARE(rootRoute(false, false), RootRoute::Nothing);
        QCOMPARE(rootRoute(false, true), RootRoute::Nothing);
        QCOMPARE(rootRoute(true, false), RootRoute::Onboarding);
        QCOMPARE(rootRoute(true, true), RootRoute::Shell);
    }

    // Every tab with and without a running session.
    void floatingButton_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("session");
        QTest::addColumn<FloatingButton>("button");
        const FloatingButton plan = FloatingButton::Plan;
        QTest::newRow("today") << 0 << false << plan;
        QTest::newRow("recipes") << 1 << false << FloatingButton::AddRecipe;
        // The scan tab has no floating button, and a running session does not bring one back: its
        // cooking row below expects None too, while the other four tabs turn to Resume.
        QTest::newRow("scan") << 2 << false << FloatingButton::None;
        QTest::newRow("pantry") << 3 << false << plan;
        QTest::newRow("profile") << 4 << false << plan;
        QTest::newRow("today, cooking") << 0 << true << FloatingButton::Resume;
        QTest::newRow("recipes, cooking") << 1 << true << FloatingButton::Resume;
        QTest::newRow("scan, cooking") << 2 << true << FloatingButton::None;
        QTest::newRow("pantry, cooking") << 3 << true << FloatingButton::Resume;
        QTest::newRow("profile, cooking") << 4 << true << FloatingButton::Resume;
    }
    void floatingButton() {
        QFETCH(int, tab);
        QFETCH(bool, session);
        QFETCH(FloatingButton, button);
        QCOMPARE(floatingButtonFor(tab, session), button);
    }

    void badge_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty cart: no badge") << 0 << "";
        QTest::newRow("one") << 1 << "1";
        // Two digits appear in full; the text is not capped at 9.
        QTest::newRow("twelve") << 12 << "12";
    }
    void badge() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(planBadgeText(count), text);
    }

    // The model follows the cart and the tab router as they notify, and a tap
    // gives a medium haptic before it asks for the screen.
    void modelFollowsControllers() {
        Config config;
        config.loadText("BACKEND_URL=\n");
        RecordingAnalyticsSdk sdk;
        Analytics analytics(config, sdk);
        CartController cart;
        TabRouter tabs(analytics);
        RecordingHaptics haptics;
        HapticFeedback feedback(haptics);
        // Declared after the controllers it is given by pointer, so it is destroyed before them.
        AppShellModel model;
        model.setCart(&cart);
        model.setTabs(&tabs);
        model.setHaptics(&feedback);
        QSignalSpy changed(&model, &AppShellModel::changed);
        QSignalSpy plan(&model, &AppShellModel::openPlanWizard);
        QSignalSpy import(&model, &AppShellModel::openImportMethodSheet);

        QCOMPARE(model.floatingButton(), AppShellModel::Button::Plan);
        QCOMPARE(model.badgeText(), QString());
        QCOMPARE(model.floatingIcon(), 0xF0107);
        // Forgets what was noted so far, so that the count below can only come from the cart.
        changed.clear();
        // The badge counts entries, not the amount passed with them: chili with 4 gives "1".
        cart.add(QStringLiteral("chili"), 4);
        // At least one notice is asked for, not exactly one, so the cart may notify more than once
        // for a single add.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(model.badgeText(), QStringLiteral("1"));

        model.tapFloatingButton();
        QCOMPARE(plan.count(), 1);
        QCOMPARE(haptics.events(), QStringList{QStringLiteral("medium")});

        // The choice goes through the model to the router, and the router's new index then decides
        // the model's button. Tab 1 therefore shows in both.
        model.selectTab(1);
        QCOMPARE(tabs.index(), 1);
        QCOMPARE(model.floatingButton(), AppShellModel::Button::AddRecipe);
        QCOMPARE(model.floatingIconSize(), 26);
        model.tapFloatingButton();
        QCOMPARE(import.count(), 1);

        model.selectTab(2);
        QCOMPARE(model.floatingButton(), AppShellModel::Button::None);
        // The earlier taps left their haptics in the record, which must be empty for the next
        // check to mean anything.
        haptics.clear();
        model.tapFloatingButton(); // nothing to tap: no haptic
        QCOMPARE(haptics.events(), QStringList());
        QCOMPARE(model.tabItems().size(), 5);
        // Positions in this list are the tab numbers the rules use: entry 2 is the scan tab, the
        // one selected above.
        QCOMPARE(model.tabItems().at(2).toMap().value("icon").toString(), QStringLiteral("assets/icons/scan.svg"));
    }

    // Nothing until the profile has loaded, then onboarding, then the shell.
    void rootRouterFollowsProfile() {
        MemoryPreferences memory;
        SlowPreferences preferences(memory);
        RecordingNotifications local;
        FakeClock clock;
        NotificationService notifications(local, clock);
        ProfileController profile(preferences, notifications, clock, DeviceLocale{QStringLiteral("en"), {}});
        RootRouterModel router;
        router.setProfile(&profile);
        // This holds only while the load is still under way, so it has to come before the wait
        // below.
        QCOMPARE(router.route(), RootRouterModel::Route::Nothing);
        QVERIFY(waitUntil([&] { return profile.isLoaded(); }));
        QCOMPARE(router.route(), RootRouterModel::Route::Onboarding);
        // Attached after the move from Nothing to Onboarding, so the single change counted below
        // is the one from Onboarding to Shell.
        QSignalSpy routeChanged(&router, &RootRouterModel::routeChanged);
        profile.setOnboardingComplete();
        QCOMPARE(router.route(), RootRouterModel::Route::Shell);
        QCOMPARE(routeChanged.count(), 1);
    }
};

QTEST_MAIN(TestShellRules)
#include "tst_shellrules.moc"
