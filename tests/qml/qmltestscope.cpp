/*
 * Builds a whole app for one QML engine from the desktop platform's seams and the scope's own
 * recording doubles, over a temporary folder. The constructor only wires the parts together;
 * publish() starts the app, creates its state for the engine, waits for the stored data and then
 * leaves a pointer to the scope on the engine, where the test helpers find it. state() is for use
 * after that step.
 */
#include "qmltestscope.h"

#include "appstate.h"
#include "awaittask.h"
#include "fakemixbackend.h"
#include "platform/appdirectories.h"
#include "platform/assetbundle.h"
#include "services/config.h"

#include "state/pantrycontroller.h"
#include "state/prepcontroller.h"
#include "state/savedcontroller.h"

#include <QDir>
#include <QQmlEngine>
#include <QTest>

#include <sqlite3.h>

namespace {
// A store an app of another make left: 12 pantry items in a table of a column
// more than the app's, nothing else.
void writeDamagedDatabase(const QString& folder) {
    QDir().mkpath(folder);
    sqlite3* db = nullptr;
    const QByteArray path = QDir(folder).filePath(QStringLiteral("larderly.db")).toUtf8();
    QByteArray sql = "CREATE TABLE pantry_items (slug TEXT NOT NULL, name TEXT NOT NULL, unit TEXT NOT NULL, count "
                     "INTEGER NOT NULL, days_left INTEGER NOT NULL, needed_qty TEXT, note TEXT, PRIMARY KEY (slug)); "
                     "PRAGMA user_version = 1;";
    // replace() fills both places in a row, so the rows run from item-0 to item-11.
    for (int i = 0; i < 12; ++i)
        sql += QByteArrayLiteral("INSERT INTO pantry_items VALUES ('item-%1', 'Item %1', 'pcs', 2, 5, NULL, 'x');")
                   .replace("%1", QByteArray::number(i));
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK ||
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("The damaged database could not be written");
    sqlite3_close(db);
}
} // namespace

// The member order in the header matters: m_backend exists before its address goes into m_assets,
// and m_root before m_platform takes its path. A null array makes load() fall back to the app's
// own configuration.
QmlTestScope::QmlTestScope(QObject* parent)
    : QObject(parent),
      m_assets(qEnvironmentVariableIsSet("LARDERLY_QML_FAKE_BACKEND")
                   ? QByteArray("BACKEND_URL=" + m_backend.baseUrl().toUtf8() + "/\nAPI_TOKEN=test-token\n")
                   : QByteArray()),
      m_platform(m_root.path()) {
    const PlatformSeams p = m_platform.seams();
    // The app keeps company with members declared before it, so it is destroyed before any of
    // them.
    m_app = std::make_unique<LarderlyApp>(PlatformSeams{p.directories, m_assets, clock, p.preferences, notifications,
                                                        p.analytics, p.channels, haptics, p.http, p.share, clipboard,
                                                        storeReview, urls, camera, imagePicker});
    camera.setFolder(p.directories.temporaryPath());
}

// Defined here, where FakeMixBackend is complete, because the unique_ptr must be able to delete
// one.
QmlTestScope::~QmlTestScope() = default;

FakeMixBackend& QmlTestScope::fakeMix() {
    if (!m_fakeMix)
        m_fakeMix = std::make_unique<FakeMixBackend>();
    return *m_fakeMix;
}

void QmlTestScope::publish(QQmlEngine& engine) {
    // The file has to be in place before start(), so that the app meets it as an existing store.
    if (qEnvironmentVariableIsSet("LARDERLY_QML_DAMAGED_DATABASE"))
        writeDamagedDatabase(documentsPath());
    awaitTask(m_app->start());
    m_app->createState(engine);
    // Every test starts from a state that has read what is stored; a test that
    // ends at once then leaves no load half done behind it.
    const AppState& loaded = state();
    if (!QTest::qWaitFor(
            [&loaded] { return loaded.pantry().isLoaded() && loaded.saved().isLoaded() && loaded.preps().isLoaded(); },
            30000))
        qFatal("The app state did not finish loading");
    // Stored as a plain QObject pointer, the type TestHelpers::scope() reads back before it casts
    // down.
    engine.setProperty("_larderly_test_scope", QVariant::fromValue(static_cast<QObject*>(this)));
}

AppState& QmlTestScope::state() const { return *m_app->state(); }

QString QmlTestScope::documentsPath() const { return m_platform.seams().directories.documentsPath(); }

QString QmlTestScope::temporaryPath() const { return m_platform.seams().directories.temporaryPath(); }

QByteArray QmlTestScope::Assets::load(const QString& assetPath) const {
    if (!m_env.isNull() && assetPath == QLatin1String(Config::assetPath))
        return m_env;
    return ResourceAssetBundle().load(assetPath);
}
