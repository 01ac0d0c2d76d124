#include "app.h"

#include "appstate.h"
#include "data/catalog.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "platform/appdirectories.h"
#include "platform/atomicfile.h"
#include "platform/privatefiles.h"
#include "platform/storedfiles.h"
#include "screens/shell/rootrouterviewmodel.h"
#include "services/analytics.h"
#include "services/backendconnection.h"
#include "services/backendservice.h"
#include "services/catalogservice.h"
#include "services/config.h"
#include "services/deviceid.h"
#include "services/mixservice.h"
#include "services/notificationservice.h"
#include "state/profilecontroller.h"
#include "theme/appfonts.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QCoroTimer>
#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <stdexcept>

namespace AppEntry {

QUrl mainQmlUrl() { return QUrl(QStringLiteral("qrc:/Larderly/qml/Main.qml")); }

void prepareEngine(QQmlEngine& engine) {
    // The module's qmldir sits at qrc:/Larderly; its types register when the library loads.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace AppEntry

// Members in the order they are made; the app state goes first on the way down.
struct LarderlyApp::Parts {
    FontFamilies fonts;
    Config config;
    bool holdNewDatabase = false;
    std::unique_ptr<AppDatabase> database;
    std::unique_ptr<Catalog> catalog;
    std::unique_ptr<DeviceId> deviceId;
    std::unique_ptr<BackendConnection> connection;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<BackendService> backend;
    std::unique_ptr<MixService> mix;
    std::unique_ptr<CatalogService> ingredientCatalog;
    std::unique_ptr<NotificationService> notifications;
    std::optional<ProfileController::Stored> storedProfile;
    std::unique_ptr<AppState> state;
};

LarderlyApp::LarderlyApp(PlatformSeams platform) : m_platform(platform), m(std::make_unique<Parts>()) {}

LarderlyApp::~LarderlyApp() {
    if (!m)
        return;
    m->state.reset();
    // A load or write still in flight (the app closed a moment after it started,
    // or a write was issued just before the end) finishes here, while the
    // services it runs through are still alive, and the coroutines awaiting it
    // resume, find their owners gone and end. Left waiting for an event loop that
    // has stopped, their frames would never be freed. Twice: a coroutine the
    // first round resumes may queue one job more.
    for (int round = 0; round < 2; ++round) {
        if (m->database)
            m->database->finishQueuedWork();
        SerialFileWorker::finishAllQueuedJobs();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {
// Why the documents folder cannot be made ("cannot make the folder … :
// Permission denied"), or the empty text once it is there. With nowhere to keep
// the user's data, a start fails saying so, rather than each write failing later.
QString documentsProblem(const AppDirectories& directories) {
    const QString path = directories.documentsPath();
    if (path.isEmpty())
        return QStringLiteral("there is no folder to keep the app's data in");
    errno = 0;
    if (ensurePrivateFolder(path))
        return {};
    const QString why = errno == 0 ? QStringLiteral("something that is no folder is there")
                                   : QString::fromLocal8Bit(std::strerror(errno));
    return QStringLiteral("cannot make the folder %1 to keep the app's data in: %2").arg(path, why);
}

// Off the UI thread, beside start-up.
void tidyAppFolders(const QStringList& folders, const QDateTime& before) {
    int removed = 0;
    for (const QString& folder : folders)
        removed += tidyOwnFolder(folder, before);
    if (removed > 0)
        qDebug().noquote() << QStringLiteral("[files] %1 temporary files of interrupted writes removed").arg(removed);
}
} // namespace

QCoro::Task<> LarderlyApp::start() {
    if (const QString problem = documentsProblem(m_platform.directories); !problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    // The app's folders are tidied on a worker meanwhile: what a kill left of an
    // unfinished write goes, and what an earlier version left open to others is
    // narrowed. Only files last written a while before now count as left over
    // (a file's time comes from a coarser clock than this one): the writes of
    // this run are newer.
    (void)QtConcurrent::run(tidyAppFolders,
                            QStringList{m_platform.directories.documentsPath(), m_platform.directories.temporaryPath()},
                            QDateTime::currentDateTimeUtc().addSecs(-2));
    // The bundled fonts are registered on a worker thread while steps 2 to 4 run
    // (the font database guards itself); they are in place before step 5, so the
    // first frame has its faces.
    QFuture<FontFamilies> fonts = QtConcurrent::run(&AppFonts::registerBundled);
    // 1. The toolkit is bound: the host made the application object.
    // 2. Configuration.
    m->config.load(m_platform.assets);
    // 3. The database handle; nothing is opened yet.
    m->database = std::make_unique<AppDatabase>(openConnection(m_platform.directories));
    if (m->holdNewDatabase && !m->database->exists())
        m->database->holdOpening();
    // 4. The recipe catalog.
    m->catalog = std::make_unique<Catalog>(*m->database, m_platform.assets);
    co_await m->catalog->initRecipes();
    m->fonts = co_await std::move(fonts);
    AppFonts::addEmojiFallback(m->fonts);
    AppFonts::makeTextTheDefault(m->fonts);
    // 5. The ingredient catalog (and the backend pieces it talks through).
    m->deviceId = std::make_unique<DeviceId>(m_platform.preferences);
    m->connection = std::make_unique<BackendConnection>(m->config, m_platform.http, *m->deviceId, m_platform.clock);
    m->analytics = std::make_unique<Analytics>(m->config, m_platform.analytics);
    m->backend = std::make_unique<BackendService>(*m->connection, *m->analytics);
    m->mix = std::make_unique<MixService>(*m->connection, *m->analytics);
    m->ingredientCatalog =
        std::make_unique<CatalogService>(*m->connection, m_platform.preferences, m_platform.directories);
    // Not awaited: a cache near its bound takes seconds to read and index, and
    // nothing on the first frame searches it.
    m->ingredientCatalog->init();
    // 6. Notifications.
    m->notifications = std::make_unique<NotificationService>(m_platform.notifications, m_platform.clock);
    co_await m->notifications->init();
    // 7. Analytics.
    co_await m->analytics->init();
}

QCoro::Task<QUrl> LarderlyApp::readProfileAhead() {
    ProfileController::Stored stored = co_await ProfileController::readStored(m_platform.preferences);
    const bool complete = stored.profile && stored.profile->onboardingComplete;
    m->storedProfile = std::move(stored);
    co_return RootRouterViewModel::sourceFor(RootRouterViewModel::routeFor(true, complete));
}

void LarderlyApp::holdNewDatabase() { m->holdNewDatabase = true; }

void LarderlyApp::openHeldDatabase() {
    if (m->database)
        m->database->releaseOpening();
}

AppState& LarderlyApp::createState(QQmlEngine& engine) {
    m->state = std::make_unique<AppState>(AppServices{m_platform, *m->database, *m->catalog, *m->backend, *m->mix,
                                                      *m->analytics, *m->notifications, *m->ingredientCatalog,
                                                      *m->deviceId, m->fonts, DeviceLocale::system(), m->config,
                                                      std::exchange(m->storedProfile, std::nullopt)});
    m->state->publish(engine);
    return *m->state;
}

bool LarderlyApp::run(QQuickView& view) {
    AppEntry::prepareEngine(*view.engine());
    createState(*view.engine());
    view.setSource(AppEntry::mainQmlUrl());
    if (view.status() == QQuickView::Error)
        return false;
    view.show();
    return true;
}

AppState* LarderlyApp::state() const { return m->state.get(); }

const FontFamilies& LarderlyApp::fonts() const { return m->fonts; }

using namespace std::chrono_literals;

namespace {
// Ends the event loop with `code`, also when it has not started yet.
void exitSoon(int code) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}
} // namespace

namespace {
// Compiles `url` on the engine's loading thread; the component is held until
// the root view is built, so that building it finds the file compiled.
QPointer<QQmlComponent> compileAhead(QQmlEngine& engine, const QUrl& url) {
    return new QQmlComponent(&engine, url, QQmlComponent::Asynchronous, &engine);
}

QCoro::Task<> loaded(QPointer<QQmlComponent> component) {
    if (component && component->isLoading())
        co_await qCoro(component.data(), &QQmlComponent::statusChanged);
}

// Reads the stored profile, then compiles the first screen it leads to.
QCoro::Task<QPointer<QQmlComponent>> compileFirstScreen(LarderlyApp& app, QPointer<QQmlEngine> engine) {
    const QUrl screen = co_await app.readProfileAhead();
    co_return engine ? compileAhead(*engine, screen) : nullptr;
}
} // namespace

QCoro::Task<> launch(LarderlyApp& app, QQuickView& view) {
    // The root QML and the first screen compile on the engine's loading thread
    // while start-up runs; the profile that decides the screen is read on the
    // preferences' worker meanwhile.
    AppEntry::prepareEngine(*view.engine());
    const QPointer<QQmlComponent> root = compileAhead(*view.engine(), AppEntry::mainQmlUrl());
    QCoro::Task<QPointer<QQmlComponent>> firstScreen = compileFirstScreen(app, view.engine());
    const QPointer<QQuickView> alive(&view);
    // The bundled fonts are registered while the window exists. Each one tells
    // the window the font database changed, and its next frame would then drop
    // every font engine made so far (those warmed for the first screen too) and
    // lay all text out again; nothing has been laid out yet, so the window is
    // told nothing until they are in. (The window's handler is private: it is
    // let go as "every slot of the view on this signal" and taken back by name.)
    const bool quiet = QObject::disconnect(qApp, &QGuiApplication::fontDatabaseChanged, &view, nullptr);
    const auto listenAgain = qScopeGuard([&] {
        if (quiet && alive)
            QObject::connect(qApp, SIGNAL(fontDatabaseChanged()), alive.data(), SLOT(handleFontDatabaseChanged()));
    });
    // A first start creates the database and copies the recipes into it once
    // its first frame is shown, not while that frame is being made.
    app.holdNewDatabase();
    try {
        co_await app.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "larderly: start-up failed: %s\n", e.what());
        exitSoon(1);
        co_return;
    }
    const QPointer<QQmlComponent> screen = co_await std::move(firstScreen);
    // The first layout would make the font engines; made now, while the UI
    // thread would wait for the QML anyway, one at a time: the loading thread
    // needs the UI thread now and then (a plugin's engine set-up), and finds it
    // between two. Once the QML is in, the view is built without waiting for
    // the rest.
    const auto stillLoading = [&] { return (root && root->isLoading()) || (screen && screen->isLoading()); };
    for (const AppFonts::FontSample& sample : AppFonts::firstFrameSamples(app.fonts())) {
        if (!stillLoading())
            break;
        AppFonts::warm(sample);
        co_await QCoro::sleepFor(0ms);
    }
    co_await loaded(root);
    co_await loaded(screen);
    if (!alive)
        co_return;
    // Start-up's workers (the catalog's reading above all) have freed what they
    // used; their pools give those pages back before the view takes more.
    malloc_trim(0);
    const bool shown = app.run(view);
    delete root;
    delete screen;
    if (shown) {
        // (A window that is never exposed draws no frame; the time-out stands in.)
        const auto openDatabase = [&app] { app.openHeldDatabase(); };
        QObject::connect(&view, &QQuickWindow::frameSwapped, &view, openDatabase, Qt::SingleShotConnection);
        QTimer::singleShot(2s, &view, openDatabase);
    } else {
        for (const QQmlError& e : view.errors())
            std::fprintf(stderr, "QML: %s\n", qPrintable(e.toString()));
        exitSoon(1);
    }
}
