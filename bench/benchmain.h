#pragma once
// Every benchmark program's main(): the application object its benchmarks
// need, then `prepare` (what all of them share, made before any is timed),
// then the benchmarks the command line names; an argument the library does
// not know ends the run.

#include <functional>

enum class BenchApplication {
    Core, // no windows: models, files, the database
    Gui,  // offscreen windows, items and pictures
};

int runBenchmarks(int argc, char** argv, BenchApplication application, const std::function<void()>& prepare = {});
