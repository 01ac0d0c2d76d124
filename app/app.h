#pragma once
// Entry points the host program needs from the App library.

#include <QUrl>

class QQmlEngine;

namespace AppEntry {
// The root QML item of the app.
[[nodiscard]] QUrl mainQmlUrl();
// Makes the app's QML module importable by the engine.
void prepareEngine(QQmlEngine& engine);
} // namespace AppEntry
