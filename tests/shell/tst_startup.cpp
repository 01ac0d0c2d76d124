// Start-up in its fixed order with each step awaited; the failures that stop
// it (configuration asset missing or empty) and those that do not
// (notifications, analytics); the app state's creation and disposal order.

#include "app.h"
#include "awaittask.h"
#include "memorypreferences.h"
#include "platform/networkhttpclient.h"
#include "recordinghaptics.h"
#include "recordingmethodchannels.h"
#include "recordingurllauncher.h"
#include "services/config.h"
#include "startupdoubles.h"
#include "state/appstate.h"
#include "state/pantrycontroller.h"
#include "state/prepcontroller.h"
#include "state/profilecontroller.h"
#include "testsupport.h"

#include <QFile>
#include <QQmlEngine>
#include <QTest>

// The controllers' loading has finished (so the app can be taken down).
static bool settled(const AppState& state) {
    return state.profile().loaded() && state.pantry().loaded() && state.preps().loaded();
}

class TestStartup : public QObject {
    Q_OBJECT

    struct Rig {
        QStringList log;
        TempAppDirectories directories;
        LoggingAssets assets{log};
        FakeClock clock;
        MemoryPreferences memory;
        LoggingPreferences preferences{memory, log};
        LoggingNotifications notifications{log};
        LoggingAnalyticsSdk analytics{log};
        RecordingMethodChannels channels;
        RecordingHaptics haptics;
        NetworkHttpClient http;
        RecordingUrlLauncher urls;

        PlatformSeams seams() {
            return {directories, assets, clock, preferences, notifications, analytics, channels, haptics, http, urls};
        }
    };

private slots:
    void stepsRunInOrderEachAwaited() {
        Rig rig;
        LarderlyApp app(rig.seams());
        awaitTask(app.start());
        const QStringList steps = rig.log.filter(QRegularExpression(QStringLiteral("^(asset|notifications|analytics)")));
        QCOMPARE(steps, (QStringList{QStringLiteral("asset .env"), QStringLiteral("asset assets/data/recipes.json"),
                                     QStringLiteral("notifications begin"), QStringLiteral("notifications end"),
                                     QStringLiteral("analytics begin"), QStringLiteral("analytics end")}));
        // Nothing of the app state exists before it is run.
        QVERIFY(app.state() == nullptr);
        QVERIFY(!rig.log.contains(QStringLiteral("read user_profile_v1")));
    }

    // The database file does not exist before start-up; the catalog creates it.
    void freshDatabaseFileIsCreatedOnFirstUse() {
        Rig rig;
        const QString file = rig.directories.documentsPath() + QStringLiteral("/larderly.db");
        QVERIFY(!QFile::exists(file));
        LarderlyApp app(rig.seams());
        awaitTask(app.start());
        QTRY_VERIFY(QFile::exists(file));
    }

    void configurationAssetMustExistAndHaveContent_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
    }
    void configurationAssetMustExistAndHaveContent() {
        QFETCH(bool, present);
        QFETCH(QByteArray, text);
        Rig rig;
        rig.assets.env = present ? std::optional<QByteArray>(text) : std::nullopt;
        LarderlyApp app(rig.seams());
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(app.start()));
        // Nothing after the configuration ran.
        QVERIFY(!rig.log.contains(QStringLiteral("asset assets/data/recipes.json")));
        QVERIFY(!rig.log.contains(QStringLiteral("notifications begin")));
    }

    void failingNotificationsOrAnalyticsDoNotStopStartUp() {
        Rig rig;
        rig.notifications.fail = true;
        rig.analytics.fail = true;
        LarderlyApp app(rig.seams());
        awaitTask(app.start());
        QVERIFY(rig.log.contains(QStringLiteral("analytics end")));
        QQmlEngine engine;
        const AppState& state = app.createState(engine);
        QVERIFY(waitUntil([&] { return settled(state); }));
    }

    // Controllers are made in a fixed order (seen in the order in which they
    // first read their stored state) and disposed in the same order.
    void controllersMadeAndDisposedInOrder() {
        Rig rig;
        auto app = std::make_unique<LarderlyApp>(rig.seams());
        awaitTask(app->start());
        rig.log.clear();
        QQmlEngine engine;
        AppState& state = app->createState(engine);
        const QStringList reads = rig.log.filter(QStringLiteral("read "));
        const auto at = [&reads](const char* key) { return reads.indexOf(QStringLiteral("read ") + key); };
        QVERIFY(at("cook_session_v1") >= 0);
        QVERIFY(at("scan_queue_v1") > at("cook_session_v1"));
        QVERIFY(at("user_profile_v1") > at("scan_queue_v1"));

        const QStringList expected{"ThemeController", "BackendController", "CartController", "SavedController",
                                   "CookSessionController", "PantryController", "PrepController",
                                   "ScanQueueController", "PlanningController", "ProfileController", "TabRouter"};
        QStringList made;
        auto disposed = std::make_shared<QStringList>();
        for (QObject* held : state.heldObjects()) {
            made.append(QString::fromLatin1(held->metaObject()->className()));
            connect(held, &QObject::destroyed, this, [disposed, name = made.last()] { disposed->append(name); });
        }
        QCOMPARE(made, expected);
        QVERIFY(waitUntil([&] { return settled(state); }));
        app.reset();
        QCOMPARE(*disposed, expected);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
