#include "testhelpers.h"

#include "qmltestscope.h"
#include "state/appstate.h"
#include "theme/themecontroller.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

QmlTestScope* TestHelpers::scope() {
    QQmlEngine* engine = qmlEngine(this);
    return engine ? qobject_cast<QmlTestScope*>(engine->property("_larderly_test_scope").value<QObject*>()) : nullptr;
}

QStringList TestHelpers::haptics() { return scope()->haptics.events(); }
void TestHelpers::clearHaptics() { scope()->haptics.clear(); }

QStringList TestHelpers::openedUrls() {
    QStringList urls;
    for (const QUrl& url : scope()->urls.opened())
        urls.append(url.toString(QUrl::FullyEncoded));
    return urls;
}

void TestHelpers::clearOpenedUrls() { scope()->urls.clear(); }
QString TestHelpers::documentsPath() { return scope()->documentsPath(); }

QString TestHelpers::writePng(const QString& path, int w, int h, const QColor& color) {
    const QString full = QDir::isAbsolutePath(path) ? path : documentsPath() + '/' + path;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    image.save(full, "PNG");
    return full;
}

QString TestHelpers::outsidePath() {
    static QTemporaryDir dir; // lives for the test run
    return dir.path();
}

void TestHelpers::setPaletteRole(const QString& role, const QColor& color) {
    AppPalette p = scope()->state().palette().palette();
    const int index = AppPalette::staticMetaObject.indexOfProperty(role.toLatin1().constData());
    if (index >= 0)
        AppPalette::staticMetaObject.property(index).writeOnGadget(&p, color);
    scope()->state().palette().setPalette(p);
}

void TestHelpers::resetPalette() { scope()->state().palette().setPalette(AppPalette::linen()); }

QString TestHelpers::saveWindow(QQuickItem* item, const QString& name) {
    if (!item || !item->window())
        return {};
    QString dir = qEnvironmentVariable("LARDERLY_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QString path = dir + '/' + name + ".png";
    item->window()->grabWindow().save(path, "PNG");
    return path;
}

QColor TestHelpers::pixel(QQuickItem* item, double x, double y) {
    if (!item || !item->window())
        return {};
    const QImage image = item->window()->grabWindow();
    const QPointF p = item->mapToScene(QPointF(x, y)) * image.devicePixelRatio();
    return image.pixelColor(p.toPoint());
}
