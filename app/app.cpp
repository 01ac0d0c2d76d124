#include "app.h"

#include <QQmlEngine>

namespace AppEntry {

QUrl mainQmlUrl() { return QUrl(QStringLiteral("qrc:/Larderly/qml/Main.qml")); }

void prepareEngine(QQmlEngine& engine) {
    // The module's qmldir sits at qrc:/Larderly; its types register when the library loads.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

} // namespace AppEntry
