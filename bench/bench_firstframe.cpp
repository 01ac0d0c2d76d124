// Time to the first frame, offscreen: a bare Qt Quick window against the whole
// app (start-up, app state, root view). Peak memory of the two is measured per
// process (see scripts/measure-startup.sh).

#include "app.h"
#include "platform/desktopplatform.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Runs the event loop until the view has shown a frame; answers the elapsed ms.
double waitForFrame(QQuickView& view, const QElapsedTimer& since) {
    QEventLoop loop;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return double(since.nsecsElapsed()) / 1e6;
}

void BM_BareQuickWindow(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        QQuickView view;
        view.resize(390, 844);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nRectangle { color: \"#F5F1E8\" }", QUrl());
        view.setContent(QUrl(), &component, component.create());
        view.show();
        state.SetIterationTime(waitForFrame(view, since) / 1000.0);
    }
}
BENCHMARK(BM_BareQuickWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LarderlyFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir root;
        QElapsedTimer since;
        since.start();
        DesktopPlatform platform(root.path());
        LarderlyApp app(platform.seams());
        QQuickView view;
        view.resize(390, 844);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        launch(app, view);
        state.SetIterationTime(waitForFrame(view, since) / 1000.0);
        // Let the controllers finish loading before the app goes down.
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();
    }
}
BENCHMARK(BM_LarderlyFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
