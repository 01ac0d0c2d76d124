#include "app.h"

#include "appstate.h"
#include "data/catalog.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "services/analytics.h"
#include "services/backendconnection.h"
#include "services/backendservice.h"
#include "services/catalogservice.h"
#include "services/config.h"
#include "services/deviceid.h"
#include "services/mixservice.h"
#include "services/notificationservice.h"
#include "theme/appfonts.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroSignal>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>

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
    std::unique_ptr<AppDatabase> database;
    std::unique_ptr<Catalog> catalog;
    std::unique_ptr<DeviceId> deviceId;
    std::unique_ptr<BackendConnection> connection;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<BackendService> backend;
    std::unique_ptr<MixService> mix;
    std::unique_ptr<CatalogService> ingredientCatalog;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<AppState> state;
};

LarderlyApp::LarderlyApp(PlatformSeams platform) : m_platform(platform), m(std::make_unique<Parts>()) {}

LarderlyApp::~LarderlyApp() {
    if (m)
        m->state.reset();
}

QCoro::Task<> LarderlyApp::start() {
    // The bundled fonts are registered on a worker thread while steps 2 to 4 run
    // (the font database guards itself); they are in place before step 5, so the
    // first frame has its faces.
    QFuture<FontFamilies> fonts = QtConcurrent::run(&AppFonts::registerBundled);
    // 1. The toolkit is bound: the host made the application object.
    // 2. Configuration.
    m->config.load(m_platform.assets);
    // 3. The database handle; nothing is opened yet.
    m->database = std::make_unique<AppDatabase>(openConnection(m_platform.directories));
    // 4. The recipe catalog.
    m->catalog = std::make_unique<Catalog>(*m->database, m_platform.assets);
    co_await m->catalog->initRecipes();
    m->fonts = co_await std::move(fonts);
    AppFonts::addEmojiFallback(m->fonts);
    // 5. The ingredient catalog (and the backend pieces it talks through).
    m->deviceId = std::make_unique<DeviceId>(m_platform.preferences);
    m->connection = std::make_unique<BackendConnection>(m->config, m_platform.http, *m->deviceId, m_platform.clock);
    m->analytics = std::make_unique<Analytics>(m->config, m_platform.analytics);
    m->backend = std::make_unique<BackendService>(*m->connection, *m->analytics);
    m->mix = std::make_unique<MixService>(*m->connection, *m->analytics);
    m->ingredientCatalog =
        std::make_unique<CatalogService>(*m->connection, m_platform.preferences, m_platform.directories);
    co_await m->ingredientCatalog->init();
    // 6. Notifications.
    m->notifications = std::make_unique<NotificationService>(m_platform.notifications, m_platform.clock);
    co_await m->notifications->init();
    // 7. Analytics.
    co_await m->analytics->init();
}

AppState& LarderlyApp::createState(QQmlEngine& engine) {
    m->state = std::make_unique<AppState>(AppServices{m_platform, *m->database, *m->catalog, *m->backend, *m->mix,
                                                      *m->analytics, *m->notifications, *m->ingredientCatalog,
                                                      *m->deviceId, m->fonts, DeviceLocale::system(), m->config});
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

namespace {
// Ends the event loop with `code`, also when it has not started yet.
void exitSoon(int code) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}
} // namespace

QCoro::Task<> launch(LarderlyApp& app, QQuickView& view) {
    // The root QML compiles on the engine's loading thread while start-up runs;
    // held until it is shown, so that showing it finds it compiled.
    AppEntry::prepareEngine(*view.engine());
    const QPointer<QQmlComponent> root =
        new QQmlComponent(view.engine(), AppEntry::mainQmlUrl(), QQmlComponent::Asynchronous, view.engine());
    const QPointer<QQuickView> alive(&view);
    try {
        co_await app.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "larderly: start-up failed: %s\n", e.what());
        exitSoon(1);
        co_return;
    }
    if (root && root->isLoading())
        co_await qCoro(root.data(), &QQmlComponent::statusChanged);
    if (!alive)
        co_return;
    const bool shown = app.run(view);
    delete root;
    if (!shown) {
        for (const QQmlError& e : view.errors())
            std::fprintf(stderr, "QML: %s\n", qPrintable(e.toString()));
        exitSoon(1);
    }
}
