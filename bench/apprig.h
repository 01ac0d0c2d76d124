#pragma once
// The whole app for a screen's benchmark, started as the host starts it on a
// fresh data folder of its own, with its state published to `engine`. A
// benchmark fills `assets` (or the data folder, through `platform`) before it
// calls start(), and says which of the doubles stand in for the desktop's.

#include "app.h"
#include "appstate.h"
#include "platform/desktopplatform.h"

#include "fakebackend.h"
#include "recordingurllauncher.h"
#include "testsupport.h"

#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

struct AppRig {
    struct Doubles {
        bool assets = false; // `assets` in place of the bundled ones
        bool clock = false;  // `clock` in place of the system's
        bool urls = false;   // `urls` records the links opened instead of opening them
    };

    // The doubles go before the app, which holds them to the end.
    QTemporaryDir root;
    DesktopPlatform platform{root.path()};
    FakeAssetBundle assets;
    FakeClock clock;
    RecordingUrlLauncher urls;
    std::unique_ptr<FakeBackend> backend; // made by a benchmark whose app talks to a backend
    std::unique_ptr<LarderlyApp> app;
    QQmlEngine engine;

    // Runs start-up to its end and publishes the state; a failure ends the run.
    void start(Doubles doubles);
    [[nodiscard]] AppState& state() const { return *app->state(); }
};
