// The Qt Quick Test runner: each test engine gets its own test scope (theme,
// recording haptics, snack bars, image policy) published to it.

#include "app.h"
#include "qmltestscope.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <vector>

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        AppEntry::prepareEngine(*engine);
        auto scope = std::make_unique<QmlTestScope>();
        scope->publish(*engine);
        m_scopes.push_back(std::move(scope));
    }

    // After the last test, while the application still runs: a write a test
    // issued just before its end completes, and the coroutines awaiting it end.
    void cleanupTestCase() { m_scopes.clear(); }

private:
    std::vector<std::unique_ptr<QmlTestScope>> m_scopes;
};

QUICK_TEST_MAIN_WITH_SETUP(larderly, Setup)
#include "qmltest.moc"
