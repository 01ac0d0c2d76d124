#pragma once
// The whole app for a screen's benchmark, started as the host starts it on a
// fresh data folder of its own, with its state published to `engine`. A
// benchmark fills `assets` (or the data folder, through `platform`) before it
// calls start(), and says which of the doubles stand in for the desktop's.
// `ScreenView` shows one of its screens and times what a user does there; the
// program's main() is runBenchmarks (benchmain.h) with a Gui application.

#include "app.h"
#include "appstate.h"
#include "platform/desktopplatform.h"

#include "fakebackend.h"
#include "recordingurllauncher.h"
#include "testsupport.h"

#include <benchmark/benchmark.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <functional>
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

    // `recipes` as the recipe asset, beside the shipped configuration; start
    // with `assets` among the doubles.
    void useRecipes(const QByteArray& recipes);
    // Runs start-up to its end and publishes the state; a failure ends the run.
    void start(Doubles doubles);
    [[nodiscard]] AppState& state() const { return *app->state(); }
};

// What a search field holds after each keystroke of a user who types `word`
// and deletes it again, down to the empty field.
[[nodiscard]] QStringList typedAndDeleted(const QString& word);

// One screen, by its QML type, in an offscreen 390 × 844 window on `engine`.
// Frames are drawn with a window grab, which renders at once instead of
// waiting for the display's next tick.
struct ScreenView {
    ScreenView(QQmlEngine& engine, const char* type);

    // Makes the screen and shows it.
    void show();
    // Makes the screen, shows it and draws its first frame.
    void open();
    void draw() { (void)view.grabWindow(); }
    // The view deletes the screen it held.
    void close();

    // Times opening the screen (made, shown and its first frame drawn), round
    // after round; closing it between rounds is not timed.
    void timeOpening(benchmark::State& state);
    // Times `change(round)` and the frame it brings, round after round, on the
    // screen as it is.
    void timeChangeAndFrame(benchmark::State& state, const std::function<void(qsizetype round)>& change);
    // Opens the screen and times one keystroke after another (`texts`: what
    // the field holds after each, over and over), each with its frame;
    // `setText` hands the screen's view model the field's text.
    template <typename ViewModel>
    void timeTyping(benchmark::State& state, const QStringList& texts, void (ViewModel::*setText)(const QString&)) {
        open();
        ViewModel* vm = viewModel<ViewModel>();
        timeChangeAndFrame(state, [&](qsizetype round) { (vm->*setText)(texts.at(round % texts.size())); });
        close();
    }

    [[nodiscard]] QQuickItem* find(const char* objectName) const { return screen->findChild<QQuickItem*>(objectName); }
    template <typename ViewModel>
    [[nodiscard]] ViewModel* viewModel() const {
        return screen->property("viewModel").value<ViewModel*>();
    }

    QQuickView view;
    QQmlComponent component;
    QQuickItem* screen = nullptr;
};
