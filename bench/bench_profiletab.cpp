// The Profile tab in the whole app state on an offscreen 390 × 844 window:
//   - opening the tab: the screen made and its first frame drawn (target 50 ms);
//   - one profile setter (the household size) and the next frame (target 2 ms
//     for the page's part: the changed summaries, no row rebuilt).
// The frame is drawn with a window grab, which renders at once instead of
// waiting for the display's next tick.

#include "state/profilecontroller.h"

#include "apprig.h"
#include "awaittask.h"
#include "benchmain.h"
#include "testsupport.h"

#include <benchmark/benchmark.h>

#include <QQmlEngine>

#include <memory>

namespace {

struct Rig : AppRig {
    Rig() {
        start({.urls = true});
        waitUntil([this] { return state().profile().isLoaded(); }, 30000);
    }
};

Rig& rig() { return sharedRig<Rig>(); }

struct Tab : ScreenView {
    Tab() : ScreenView(rig().engine, "ProfileScreen") {}
};

void BM_OpenProfileTab(benchmark::State& state) { Tab().timeOpening(state); }
BENCHMARK(BM_OpenProfileTab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The setter and the page's bindings, without drawing.
void BM_SetterUpdatesPage(benchmark::State& state) {
    Tab tab;
    tab.open();
    ProfileController& profile = rig().app->state()->profile();
    int n = 0;
    for (auto _ : state)
        profile.setHouseholdSize(1 + (n++ % 19));
    tab.close();
}
BENCHMARK(BM_SetterUpdatesPage)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same with the next frame drawn.
void BM_SetterAndFrame(benchmark::State& state) {
    Tab tab;
    tab.open();
    ProfileController& profile = rig().app->state()->profile();
    tab.timeChangeAndFrame(state, [&profile](qsizetype round) { profile.setHouseholdSize(1 + int(round % 19)); });
    tab.close();
}
BENCHMARK(BM_SetterAndFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) { return runBenchmarksWith<Rig>(argc, argv, BenchApplication::Gui); }
