/*
 * Makes the Qt application, then runs `prepare`, the registered benchmarks and `finish` while it
 * still exists.
 */
#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>

int runBenchmarks(int argc, char** argv, BenchApplication application, const std::function<void()>& prepare,
                  const std::function<void()>& finish) {
    std::unique_ptr<QCoreApplication> app;
    if (application == BenchApplication::Gui) {
        // Must precede the constructor, which picks the platform plugin; no display is needed
        // then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    // An unknown argument ends the run with 1 before `prepare`, so `finish` is skipped too.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (prepare)
        prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish)
        finish();
    return 0;
}
