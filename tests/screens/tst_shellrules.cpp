// The root router's and the tab shell's decisions, and their view models over
// real controllers: which floating button shows, its badge, what a tap opens.

#include "awaittask.h"
#include "memorypreferences.h"
#include "recordinganalyticssdk.h"
#include "recordinghaptics.h"
#include "recordingnotifications.h"
#include "screens/shell/appshellviewmodel.h"
#include "screens/shell/rootrouterviewmodel.h"
#include "services/analytics.h"
#include "services/config.h"
#include "services/notificationservice.h"
#include "startupdoubles.h"
#include "state/cartcontroller.h"
#include "state/profilecontroller.h"
#include "state/tabrouter.h"
#include "testsupport.h"
#include "viewmodelinputs.h"
#include "widgets/hapticfeedback.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using Button = AppShellViewModel::FloatingButton;
using Route = RootRouterViewModel::Route;

// The first slots hand plain values to static functions such as routeFor and floatingButtonFor,
// while the later ones build a view model over controllers on the stack and count its signals with
// spies. Qt Test runs each private slot as a test of its own and calls a slot once per row when a
// twin named with _data exists. Each slot makes its own objects, so no state passes from one test
// to the next.
class TestShellRules : public QObject {
    Q_OBJECT

private slots:
    void rootRoutes_data() {
        // The values streamed into a row follow the order of these columns, and QFETCH finds a
        // column by its name, so a renamed column needs the same change in rootRoutes.
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<Route>("route");
        // Until loading is done the route is Nothing whatever the second flag says, as that flag
        // has no meaning yet. Routing on it early could show onboarding for a moment to a user who
        // has finished it.
        QTest::newRow("loading") << false << false << Route::Nothing;
        QTest::newRow("loading, complete") << false << true << Route::Nothing;
        QTest::newRow("new user") << true << false << Route::Onboarding;
        QTest::newRow("onboarded") << true << true << Route::Shell;
    }
    void rootRoutes() {
        QFETCH(bool, loaded);
        QFETCH(bool, complete);
        QFETCH(Route, route);
        QCOMPARE(RootRouterViewModel::routeFor(loaded, complete), route);
    }

    // Every tab with and without a running session.
    void floatingButton_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("session");
        QTest::addColumn<Button>("button");
        const Button plan = Button::Plan;
        QTest::newRow("today") << 0 << false << plan;
        QTest::newRow("recipes") << 1 << false << Button::AddRecipe;
        // Scan has no floating button in either state. A running session replaces Plan and
        // AddRecipe with Resume on the other four tabs, but it does not bring a button to this
        // one.
        QTest::newRow("scan") << 2 << false << Button::None;
        QTest::newRow("pantry") << 3 << false << plan;
        QTest::newRow("profile") << 4 << false << plan;
        QTest::newRow("today, cooking") << 0 << true << Button::Resume;
        QTest::newRow("recipes, cooking") << 1 << true << Button::Resume;
        QTest::newRow("scan, cooking") << 2 << true << Button::None;
        QTest::newRow("pantry, cooking") << 3 << true << Button::Resume;
        QTest::newRow("profile, cooking") << 4 << true << Button::Resume;
    }
    void floatingButton() {
        QFETCH(int, tab);
        QFETCH(bool, session);
        QFETCH(Button, button);
        QCOMPARE(AppShellViewModel::floatingButtonFor(tab, session), button);
    }

    void badge_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // A count of zero gives an empty text rather than "0". Qt Test stores a streamed character
        // literal as a QString, which is why it fits the QString column.
        QTest::newRow("empty cart: no badge") << 0 << "";
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("twelve") << 12 << "12";
    }
    void badge() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(AppShellViewModel::planBadgeText(count), text);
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
        AppShellViewModel model;
        model.setCart(&cart);
        model.setTabs(&tabs);
        setInput(&model, "haptics", &feedback);
        // The spies are made after the inputs are set, so their counts start at zero whatever the
        // setters emitted.
        QSignalSpy badge(&model, &AppShellViewModel::badgeChanged);
        QSignalSpy button(&model, &AppShellViewModel::floatingButtonChanged);
        QSignalSpy plan(&model, &AppShellViewModel::openPlanWizard);
        QSignalSpy import(&model, &AppShellViewModel::openImportMethodSheet);

        QCOMPARE(model.floatingButton(), Button::Plan);
        // An empty and a null QString compare equal, so this accepts either one as "no badge".
        QCOMPARE(model.badgeText(), QString());
        QCOMPARE(model.floatingIcon(), 0xF0107);
        // The badge counts recipes and not the number passed along with them: chili with 4 reads
        // "1", and so does chili with 6 further down.
        cart.add(QStringLiteral("chili"), 4);
        QCOMPARE(badge.count(), 1);
        QCOMPARE(model.badgeText(), QStringLiteral("1"));
        QCOMPARE(model.badgeName(), QStringLiteral("1 recipe in the plan"));
        cart.add(QStringLiteral("chili"), 6); // same count: nothing to redraw
        QCOMPARE(badge.count(), 1);
        // Neither cart change touched the button, because the button depends on the tab and the
        // session, which are the two arguments of floatingButtonFor.
        QCOMPARE(button.count(), 0);

        model.tapFloatingButton();
        QCOMPARE(plan.count(), 1);
        QCOMPARE(haptics.events(), QStringList{QStringLiteral("medium")});

        // The tab is chosen through the model but kept by the router. The checks below follow it
        // there and back: the router's index becomes 1, and the model's button then changes from
        // Plan to AddRecipe with a single notification.
        model.selectTab(1);
        QCOMPARE(tabs.index(), 1);
        QCOMPARE(model.floatingButton(), Button::AddRecipe);
        QCOMPARE(model.floatingIconSize(), 26);
        QCOMPARE(button.count(), 1);
        model.tapFloatingButton();
        QCOMPARE(import.count(), 1);

        model.selectTab(2);
        QCOMPARE(model.floatingButton(), Button::None);
        // The recorder is emptied after the tab change, so the list checked below can hold only
        // what the tap itself adds.
        haptics.clear();
        model.tapFloatingButton(); // nothing to tap: no haptic
        QCOMPARE(haptics.events(), QStringList());

        // A replaced input is let go: the old cart no longer reaches the badge.
        CartController other;
        // The badge has to be read afresh as soon as the cart is replaced: the old cart still
        // holds chili, yet the text goes from "1" to empty because the new cart has nothing in it.
        model.setCart(&other);
        QCOMPARE(model.badgeText(), QString());
        // If the model still listened to the old cart, the badge would now show its two recipes,
        // chili and soup.
        cart.add(QStringLiteral("soup"), 2);
        QCOMPARE(model.badgeText(), QString());
        other.add(QStringLiteral("soup"), 2);
        QCOMPARE(model.badgeText(), QStringLiteral("1"));
    }

    // The shell's tabs are the router's table, in its order, and every page and
    // icon it names is in the app.
    void tabTable() {
        const QList<ShellTab> tabs = AppShellViewModel::tabItems();
        QCOMPARE(tabs.size(), int(TabRouter::TabCount));
        QStringList labels;
        for (qsizetype i = 0; i < tabs.size(); ++i) {
            const ShellTab& tab = tabs.at(i);
            // The position in the list equals the tab's own number, so a list index can serve
            // directly as a tab index.
            QCOMPARE(tab.tab, int(i));
            labels.append(tab.label);
            QVERIFY2(tab.page.startsWith(QLatin1String("qrc:/")), qPrintable(tab.page));
            // Dropping the first three characters turns "qrc:/x" into ":/x", the form in which
            // QFile opens a resource. The icon has no such prefix, so the next check puts ":/" in
            // front of it.
            QVERIFY2(QFile::exists(tab.page.mid(3)), qPrintable(tab.page));
            QVERIFY2(QFile::exists(QStringLiteral(":/") + tab.icon), qPrintable(tab.icon));
        }
        QCOMPARE(labels, (QStringList{"Today", "Recipes", "Scan", "Pantry", "Profile"}));
        QCOMPARE(AppShellViewModel::scanTab(), int(TabRouter::Scan));
        QCOMPARE(tabs.at(TabRouter::Scan).label, QStringLiteral("Scan"));
    }

    // Nothing until the profile has loaded, then onboarding, then the shell.
    void rootRouterFollowsProfile() {
        MemoryPreferences memory;
        // The slow wrapper keeps the profile unloaded for a while, which gives the test time to
        // see the Nothing route before it waits.
        SlowPreferences preferences(memory);
        RecordingNotifications local;
        FakeClock clock;
        NotificationService notifications(local, clock);
        ProfileController profile(preferences, notifications, clock, DeviceLocale{QStringLiteral("en"), {}});
        RootRouterViewModel router;
        router.setProfile(&profile);
        QCOMPARE(router.route(), Route::Nothing);
        QVERIFY(waitUntil([&] { return profile.isLoaded(); }));
        QCOMPARE(router.route(), Route::Onboarding);
        // Made once onboarding is on show, so the count of 1 covers just the step from onboarding
        // to the shell and not the one before it.
        QSignalSpy routeChanged(&router, &RootRouterViewModel::routeChanged);
        profile.setOnboardingComplete();
        QCOMPARE(router.route(), Route::Shell);
        QCOMPARE(routeChanged.count(), 1);
    }
};

// A class with Q_OBJECT that is defined in a .cpp needs its generated .moc included after it, or
// the meta-object is missing when the program is linked.
QTEST_MAIN(TestShellRules)
#include "tst_shellrules.moc"
