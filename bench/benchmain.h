#pragma once
// Every benchmark program's main(): the application object its benchmarks
// need, then `prepare` (what all of them share, made before any is timed),
// then the benchmarks the command line names; an argument the library does
// not know ends the run.

#include <functional>
#include <memory>

enum class BenchApplication {
    Core, // no windows: models, files, the database
    Gui,  // offscreen windows, items and pictures
};

// `finish` runs after the last benchmark, while the application object is
// still there.
int runBenchmarks(int argc, char** argv, BenchApplication application, const std::function<void()>& prepare = {},
                  const std::function<void()>& finish = {});

namespace BenchDetail {
template <typename Rig>
std::unique_ptr<Rig>& sharedSlot() {
    static std::unique_ptr<Rig> rig;
    return rig;
}
} // namespace BenchDetail

// The `Rig` all of a program's benchmarks share (the whole app, a window):
// made by runBenchmarksWith<Rig>() before any benchmark is timed.
template <typename Rig>
Rig& sharedRig() {
    return *BenchDetail::sharedSlot<Rig>();
}

// runBenchmarks for a program whose benchmarks share a `Rig`. The rig ends
// before this returns, while the application object is still there: one
// left to the exit handlers would end after the application and the thread
// pools its end waits for, and the program could hang after its figures.
template <typename Rig>
int runBenchmarksWith(int argc, char** argv, BenchApplication application) {
    std::unique_ptr<Rig>& rig = BenchDetail::sharedSlot<Rig>();
    return runBenchmarks(
        argc, argv, application, [&rig] { rig = std::make_unique<Rig>(); }, [&rig] { rig.reset(); });
}
