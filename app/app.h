#pragma once
// The app as the host program runs it: start-up in its fixed order, then the
// app state and the root view.
//
// Start-up, each step finished before the next begins:
//   1. the toolkit bound (the host has made the application object)
//   2. the configuration asset loaded (missing or empty: start-up fails)
//   3. the database handle made (it opens its file on first use)
//   4. the recipe catalog loaded (its copy into the database runs on, unawaited);
//      the bundled fonts, registered on a worker thread since step 1, in place
//   5. the ingredient catalog: its cached copy read on a worker, then one
//      server sync, neither awaited
//   6. the notification scheduler initialised
//   7. analytics initialised
// then run() makes the app state (the controllers) and shows the root view.
// Failures of steps 5 to 7 are the services' own: logged, service disabled.

#include "platform/platformseams.h"
#include "theme/appfonts.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <memory>

class AppState;
class QQmlEngine;
class QQuickView;

namespace AppEntry {
// The root QML item of the app.
[[nodiscard]] QUrl mainQmlUrl();
// Makes the app's QML module importable by the engine.
void prepareEngine(QQmlEngine& engine);
} // namespace AppEntry

class LarderlyApp {
public:
    explicit LarderlyApp(PlatformSeams platform);
    ~LarderlyApp();
    LarderlyApp(const LarderlyApp&) = delete;
    LarderlyApp& operator=(const LarderlyApp&) = delete;

    // Steps 1 to 7. Fails when the documents folder cannot be made, the
    // configuration asset is missing or empty or the recipe asset cannot be read.
    QCoro::Task<> start();
    // Reads the stored profile beside start(), on the preferences' worker; the
    // profile controller createState() makes is then loaded from it, so the
    // first screen is known before the root view is built. Answers that screen
    // (RootRouterViewModel::sourceFor).
    QCoro::Task<QUrl> readProfileAhead();
    // On a first start (no database file yet) the database stays shut from
    // start() until openHeldDatabase(): creating it and copying the recipes into
    // it need not run beside the first screen's loading. Call before start().
    void holdNewDatabase();
    void openHeldDatabase();
    // Makes the app state and publishes it to `engine` (after start()).
    AppState& createState(QQmlEngine& engine);
    // createState for the view's engine, then loads the root QML into it.
    // Answers false when the root QML has errors.
    bool run(QQuickView& view);

    [[nodiscard]] AppState* state() const;
    // The bundled families (after start()).
    [[nodiscard]] const FontFamilies& fonts() const;

private:
    struct Parts;
    PlatformSeams m_platform;
    std::unique_ptr<Parts> m;
};

// Start-up, then run() in `view`. Meanwhile the root QML compiles, the stored
// profile is read and the first screen it leads to compiles too, so the first
// frame shows that screen. On a first start the database opens once that frame
// is shown. A start-up failure is printed on stderr and ends the
// event loop with exit code 1 (no view is shown).
QCoro::Task<> launch(LarderlyApp& app, QQuickView& view);
