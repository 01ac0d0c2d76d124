// Start-up in its fixed order with each step awaited; the failures that stop
// it (no documents folder to be made, configuration asset missing or empty) and those that do not
// (notifications, analytics); the app state's creation and disposal order; the
// first screen, decided by the stored profile, in place when the root is built,
// and compiled without the screens that follow it. What the data folder holds
// is outside input: a store an earlier version made keeps its rows, special
// files there do not stop a start, and leftovers of writes a kill cut short go.

#include "app.h"
#include "appstate.h"
#include "awaittask.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "fakecamera.h"
#include "logcapture.h"
#include "memorypreferences.h"
#include "platform/desktopnotifications.h"
#include "platform/fileanalyticssdk.h"
#include "platform/filepreferencesstore.h"
#include "platform/networkhttpclient.h"
#include "platform/storedfiles.h"
#include "recordingclipboard.h"
#include "recordinghaptics.h"
#include "recordingmethodchannels.h"
#include "recordingshareservice.h"
#include "recordingstorereview.h"
#include "recordingurllauncher.h"
#include "screens/shell/rootrouterviewmodel.h"
#include "services/answerlimits.h"
#include "services/catalogservice.h"
#include "services/config.h"
#include "startupdoubles.h"
#include "state/pantrycontroller.h"
#include "state/prepcontroller.h"
#include "state/profilecontroller.h"
#include "strictjson.h"
#include "testsupport.h"
#include "theme/themecontroller.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The controllers' loading has finished (so the app can be taken down).
static bool settled(const AppState& state) {
    return state.profile().isLoaded() && state.pantry().isLoaded() && state.preps().isLoaded();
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
        RecordingClipboard clipboard;
        RecordingShareService share;
        RecordingStoreReview storeReview;
        RecordingUrlLauncher urls;
        FakeCamera camera{QString()};
        FakeImagePicker imagePicker;
        // The desktop's own preferences, reminders and analytics over the files
        // in `directories`, in place of the doubles above (useFiles()).
        std::unique_ptr<FilePreferencesStore> filePreferences;
        std::unique_ptr<DesktopNotifications> fileNotifications;
        std::unique_ptr<FileAnalyticsSdk> fileAnalytics;

        void useFiles() {
            filePreferences = std::make_unique<FilePreferencesStore>(directories);
            fileNotifications =
                std::make_unique<DesktopNotifications>(directories, clock, [](const QString&, const QString&) {});
            fileAnalytics = std::make_unique<FileAnalyticsSdk>(directories, clock);
        }
        [[nodiscard]] QString file(const char* name) const {
            return QDir(directories.documentsPath()).filePath(QString::fromLatin1(name));
        }

        PlatformSeams seams() {
            PreferencesStore& stored = filePreferences ? *filePreferences : static_cast<PreferencesStore&>(preferences);
            LocalNotifications& reminders =
                fileNotifications ? *fileNotifications : static_cast<LocalNotifications&>(notifications);
            AnalyticsSdk& events = fileAnalytics ? *fileAnalytics : static_cast<AnalyticsSdk&>(analytics);
            return {directories, assets, clock,     stored,      reminders, events, channels,   haptics,
                    http,        share,  clipboard, storeReview, urls,      camera, imagePicker};
        }
    };

    // A start to the loaded app state, then its end.
    static bool startAndSettle(Rig& rig) {
        LarderlyApp app(rig.seams());
        awaitTask(app.start());
        (void)awaitTask(app.readProfileAhead());
        QQmlEngine engine;
        const AppState& state = app.createState(engine);
        return waitUntil([&] { return settled(state); });
    }

private slots:
    void stepsRunInOrderEachAwaited() {
        Rig rig;
        LarderlyApp app(rig.seams());
        awaitTask(app.start());
        const QStringList steps =
            rig.log.filter(QRegularExpression(QStringLiteral("^(asset|notifications|analytics)")));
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

    // On a first start the database is created once the first frame is shown,
    // not beside the building of it.
    void firstStartOpensTheDatabaseAfterTheFirstFrame() {
        Rig rig;
        const QString file = rig.directories.documentsPath() + QStringLiteral("/larderly.db");
        LarderlyApp app(rig.seams());
        QQuickView view;
        view.resize(390, 844);
        bool existedWhenBuilt = true;
        connect(&view, &QQuickView::statusChanged, this, [&](QQuickView::Status status) {
            if (status == QQuickView::Ready)
                existedWhenBuilt = QFile::exists(file);
        });
        launch(app, view);
        QTRY_VERIFY_WITH_TIMEOUT(view.rootObject() != nullptr, 20'000);
        QVERIFY(!existedWhenBuilt);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10'000);
        QVERIFY(waitUntil([&] { return settled(*app.state()); }));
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

    // With nowhere to keep the user's data the start fails at once, saying
    // where, rather than each write failing later.
    void aDocumentsFolderThatCannotBeMadeFailsTheStart_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("a file in its place") << false;
        QTest::newRow("a link that leads nowhere") << true;
    }
    void aDocumentsFolderThatCannotBeMadeFailsTheStart() {
        QFETCH(bool, link);
        Rig rig;
        const QString documents = rig.directories.root() + QStringLiteral("/documents");
        if (link) {
            QVERIFY(QFile::link(rig.directories.root() + QStringLiteral("/gone"), documents));
        } else {
            QFile blocking(documents);
            QVERIFY(blocking.open(QIODevice::WriteOnly));
            blocking.close();
        }
        LarderlyApp app(rig.seams());
        QString failure;
        try {
            awaitTask(app.start());
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        QVERIFY2(failure.startsWith(QStringLiteral("cannot make the folder %1 ").arg(documents)), qPrintable(failure));
        QVERIFY(!rig.log.contains(QStringLiteral("asset .env")));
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

    // The bundled faces are registered off the UI thread while start-up runs; the
    // first frame with content sets every text in the face it asks for, not in a
    // fallback the UI thread looked up before the face was there.
    void firstContentUsesTheBundledFaces() {
        Rig rig;
        LarderlyApp app(rig.seams());
        QQuickView view;
        view.resize(390, 844);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        launch(app, view);
        const auto route = [&]() -> QObject* {
            QObject* loader = view.rootObject() ? view.rootObject()->findChild<QObject*>("routeLoader") : nullptr;
            return loader ? loader->property("item").value<QObject*>() : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(route() != nullptr, 20'000);
        QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
        QVERIFY(swapped.wait(10'000));

        const ThemeController& theme = app.state()->palette();
        QStringList bundled{theme.textFamily(), theme.displayFamily(), theme.iconFamily()};
        // A face that is not bundled (a generic name stands for it) has nothing to check.
        const QStringList known = QFontDatabase::families();
        bundled.removeIf([&](const QString& family) { return !known.contains(family); });
        int checked = 0;
        for (const QQuickItem* item : view.rootObject()->findChildren<QQuickItem*>()) {
            if (!item->inherits("QQuickText") || !item->isVisible())
                continue;
            const QFont font = item->property("font").value<QFont>();
            if (!bundled.contains(font.family()))
                continue;
            QCOMPARE(QFontInfo(font).family(), font.family());
            ++checked;
        }
        QVERIFY(checked > 0);
        // The colour emoji face stands behind the text faces.
        QVERIFY(
            QFont::substitutes(theme.textFamily()).contains(QStringLiteral("Noto Color Emoji"), Qt::CaseInsensitive));
        QVERIFY(waitUntil([&] { return settled(*app.state()); }));
    }

    void firstScreenIsInPlaceWhenTheRootIsBuilt_data() {
        QTest::addColumn<QString>("stored"); // the stored profile; empty for none
        QTest::addColumn<QString>("page");   // the type of the root router's page
        UserProfile done;
        done.onboardingComplete = true;
        QTest::newRow("first start") << QString() << "OnboardingFlow";
        QTest::newRow("onboarding done") << strictjson::toQString(strictjson::dump(done.toJson())) << "AppShell";
        QTest::newRow("onboarding not done")
            << strictjson::toQString(strictjson::dump(UserProfile().toJson())) << "OnboardingFlow";
        QTest::newRow("unreadable profile") << "{\"onboardingComplete\": tru"
                                            << "OnboardingFlow";
    }
    // The profile is read while start-up runs, so the first frame already shows
    // its screen: no empty frame, no later turn of the event loop to fill it.
    void firstScreenIsInPlaceWhenTheRootIsBuilt() {
        QFETCH(QString, stored);
        QFETCH(QString, page);
        Rig rig;
        if (!stored.isEmpty())
            rig.memory.put(QString::fromLatin1(ProfileController::storageKey), stored);
        LarderlyApp app(rig.seams());
        QQuickView view;
        view.resize(390, 844);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QString shown;
        bool profileLoaded = false;
        // Seen in the same call that builds the root, before the event loop runs again.
        connect(&view, &QQuickView::statusChanged, this, [&](QQuickView::Status status) {
            if (status != QQuickView::Ready || !view.rootObject())
                return;
            const QObject* loader = view.rootObject()->findChild<QObject*>(QStringLiteral("routeLoader"));
            const QObject* item = loader ? loader->property("item").value<QObject*>() : nullptr;
            shown = item ? QString::fromLatin1(item->metaObject()->className()) : QStringLiteral("nothing");
            profileLoaded = app.state() && app.state()->profile().isLoaded();
        });
        launch(app, view);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 20'000);
        QVERIFY2(shown.startsWith(page), qPrintable(shown));
        QVERIFY(profileLoaded);
        QVERIFY(waitUntil([&] { return settled(*app.state()); }));
    }

    // The onboarding's pages after the splash compile apart, once the flow is
    // up: compiling the first screen must not pull them (or what they use) in.
    void firstScreenCompilesWithoutTheLaterPages() {
        struct Recorder : QQmlAbstractUrlInterceptor {
            QStringList files;
            QUrl intercept(const QUrl& url, DataType type) override {
                if (type == QmlFile)
                    files.append(url.path());
                return url;
            }
        } recorder;
        QQmlEngine engine;
        AppEntry::prepareEngine(engine);
        engine.addUrlInterceptor(&recorder);
        QQmlComponent flow(&engine, RootRouterViewModel::sourceFor(RootRouterViewModel::routeFor(true, false)),
                           QQmlComponent::Asynchronous);
        QTRY_VERIFY_WITH_TIMEOUT(!flow.isLoading(), 20'000);
        QVERIFY2(flow.isReady(), qPrintable(flow.errorString()));
        QVERIFY(recorder.files.contains(QStringLiteral("/Larderly/screens/onboarding/pages/OnboardingSplashPage.qml")));
        const QStringList later = recorder.files.filter(QRegularExpression(
            QStringLiteral("OnboardingPages\\.qml|/pages/(?!OnboardingSplashPage)|QuestionPage|RecipeDemo")));
        QVERIFY2(later.isEmpty(), qPrintable(later.join(QStringLiteral(", "))));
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

        const QStringList expected{
            "ThemeController",       "BackendController", "CartController", "SavedController",
            "CookSessionController", "PantryController",  "PrepController", "ScanQueueController",
            "PlanningController",    "ProfileController", "TabRouter"};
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

    // A store the version before this one made: pantry and prep rows, and no
    // record of their purge (it noted the purge as two flags in its
    // preferences). Whatever became of those preferences, the first start here
    // keeps every row, and so does the next.
    void aStoreMadeBeforeKeepsItsRows_data() {
        QTest::addColumn<QByteArray>("preferences"); // as the first start here finds them
        QTest::newRow("as that version left them")
            << QByteArray("{\"pantry_purged_v1\":true,\"preps_purged_v1\":true,\"welcome_dismissed\":true}");
        QTest::newRow("unreadable") << QByteArray("{\"pantry_purged_v1\":true,\"preps_pur");
        QTest::newRow("empty, as a full disk left them") << QByteArray();
        QTest::newRow("without the flags") << QByteArray("{\"welcome_dismissed\":true}");
    }
    void aStoreMadeBeforeKeepsItsRows() {
        QFETCH(QByteArray, preferences);
        Rig rig;
        {
            AppDatabase database(openConnection(rig.directories));
            for (int i = 0; i < 15; ++i) {
                PantryItemsCompanion row;
                row.slug = QStringLiteral("item-%1").arg(i);
                row.name = row.slug;
                row.unit = QStringLiteral("pcs");
                row.count = 1 + i % 3;
                row.daysLeft = 4;
                awaitTask(database.upsertPantryItem(row));
            }
            for (int i = 0; i < 3; ++i) {
                PrepsCompanion row;
                row.recipeId = QStringLiteral("prep-%1").arg(i);
                row.remaining = 1;
                row.totalPortions = 4;
                row.daysLeft = 2;
                awaitTask(database.upsertPrep(row));
            }
        }
        QFile file(rig.file(FilePreferencesStore::fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(preferences);
        file.close();
        for (int start = 0; start < 2; ++start) {
            rig.useFiles();
            LarderlyApp app(rig.seams());
            awaitTask(app.start());
            QQmlEngine engine;
            const AppState& state = app.createState(engine);
            QVERIFY(waitUntil([&] { return settled(state); }));
            QCOMPARE(state.pantry().items().size(), 15);
            QCOMPARE(state.preps().preps().size(), 3);
        }
    }

    // A device, a FIFO or a file far past its bound in the place of one of the
    // app's files: the start goes on, and the log says what was found.
    void specialFilesInTheDataFolder_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line"); // the start of the log line
        const qint64 catalogBound = AnswerLimits().catalog;
        const struct {
            const char* file;
            qint64 bound; // 0: none
            const char* line;
        } files[] = {
            {FilePreferencesStore::fileName, FileLimits::preferences,
             "[prefs] unreadable preferences file set aside: "},
            {DesktopNotifications::fileName, FileLimits::reminders, "[notifications] schedule file unreadable: "},
            {CatalogService::cacheFileName, catalogBound, "[catalog] cache load failed: "},
            {FileAnalyticsSdk::fileName, 0, "[analytics] events are not written: "},
            {"larderly.db", 0, "[database] "},
        };
        for (const auto& f : files)
            for (const char* kind : {"device", "FIFO", "oversize"})
                if (f.bound > 0 || qstrcmp(kind, "oversize") != 0)
                    QTest::addRow("%s, %s", f.file, kind)
                        << QString::fromLatin1(f.file) << QString::fromLatin1(kind) << QString::fromLatin1(f.line);
    }
    void specialFilesInTheDataFolder() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, line);
        Rig rig;
        const QByteArray path = QFile::encodeName(QDir(rig.directories.documentsPath()).filePath(file));
        if (kind == u"device") { // a node of /dev/zero, where one can be made; else a link to it
            if (!makeZeroDevice(QFile::decodeName(path)))
                QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QFile::decodeName(path)));
        } else if (kind == u"FIFO") {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else { // sparse: it takes no room
            QFile sparse(QFile::decodeName(path));
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            QVERIFY(sparse.resize(qint64(1) << 30));
        }
        LogCapture log;
        rig.useFiles();
        QVERIFY(startAndSettle(rig));
        QVERIFY2(waitUntil([&] { return !log.startingWith(line).isEmpty(); }), qPrintable(log.lines().join(u'\n')));
    }

    // What a kill left of writes it cut short (hidden beside their files) goes
    // at the next start, and what an earlier version made open to others is
    // narrowed to the user. The user's own hidden files stay, and a file outside
    // that a hard link in the folder shares keeps its mode.
    void theStartTidiesTheDataFolder() {
        Rig rig;
        QTemporaryDir outside;
        const QString leftover = rig.file(".catalog_v1.json.larderly-tmp-Ab12Cd");
        const QString pictures = rig.file("imported_images");
        const QString shared = outside.filePath(QStringLiteral("notes.txt"));
        const QStringList users{rig.file(".notes.backup"), rig.file(".preferences.json.backup"), shared};
        QVERIFY(QDir().mkpath(pictures));
        const QStringList made =
            QStringList{leftover, rig.file(".preferences.json.larderly-tmp-x9Y8z7"),
                        rig.file(DesktopNotifications::fileName), pictures + QStringLiteral("/r1.jpg")} +
            users;
        for (const QString& path : made) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[]");
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        QCOMPARE(::link(QFile::encodeName(shared).constData(), QFile::encodeName(rig.file("notes.txt")).constData()),
                 0);
        QFile(pictures).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const QString& path : made)
            QVERIFY(setModifiedSecondsAgo(path, 3600));
        LogCapture log;
        LarderlyApp app(rig.seams());
        awaitTask(app.start());
        QVERIFY(waitUntil([&] { return log.contains("[files] 2 temporary files of interrupted writes removed"); }));
        QVERIFY(!QFile::exists(leftover));
        QCOMPARE(modeOf(rig.file(DesktopNotifications::fileName)), 0600);
        QCOMPARE(modeOf(pictures), 0700);
        QCOMPARE(modeOf(pictures + QStringLiteral("/r1.jpg")), 0600);
        for (const QString& path : users)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(modeOf(shared), 0644);
    }

    // Closing the moment the state is made (the controllers still loading, a read
    // of our own queued): what was queued runs and whoever awaits it resumes before
    // the app is gone, so no coroutine is left waiting for good.
    void closingWhileLoadingLeavesNothingWaiting() {
        Rig rig;
        auto app = std::make_unique<LarderlyApp>(rig.seams());
        awaitTask(app->start());
        QQmlEngine engine;
        AppState& state = app->createState(engine);
        QVERIFY(!settled(state));
        bool resumed = false;
        auto reading = [](AppDatabase& database, bool& done) -> QCoro::Task<> {
            co_await database.allPreps();
            done = true;
        }(state.database(), resumed);
        app.reset();
        QVERIFY(resumed);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
