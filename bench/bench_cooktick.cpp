// One second of a running cook on the cook screen, in the whole app state on
// an offscreen 390 × 844 window: the four catalog recipes with the most steps,
// cooked one by one, three timers running and one finished, the timeline
// panel open. A tick is the session's `tick()` (the controller, the screen's
// rows and every binding that follows) and the next frame (polish, sync and
// drawing, through a window grab, which renders at once). 300 ticks on a
// clock that moves a second each; the median and 95th percentile are
// reported as counters, with the share of the tick alone.

#include "data/catalog.h"
#include "platform/clock.h"
#include "screens/cook/cookscreenviewmodel.h"
#include "state/profilecontroller.h"

#include "apprig.h"
#include "awaittask.h"
#include "benchmain.h"
#include "testsupport.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QQmlEngine>

#include <algorithm>
#include <memory>

namespace {

struct Rig : AppRig {
    Rig() {
        start({.clock = true});
        waitUntil([this] { return state().profile().isLoaded(); }, 30000);
    }
};

// The ids of the four recipes with the most steps.
QStringList longestRecipes(const Catalog& catalog) {
    QList<Recipe> recipes = catalog.recipes();
    std::stable_sort(recipes.begin(), recipes.end(),
                     [](const Recipe& a, const Recipe& b) { return a.steps.size() > b.steps.size(); });
    QStringList ids;
    for (qsizetype i = 0; i < std::min<qsizetype>(4, recipes.size()); ++i)
        ids.append(recipes.at(i).id);
    return ids;
}

double percentile(QList<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size()))));
}

void BM_CookTick(benchmark::State& state) {
    Rig rig;
    CookSessionController& session = rig.app->state()->cookSession();
    session.startSession(longestRecipes(rig.app->state()->recipes().catalog()), CookStrategy::classic);

    ScreenView screen(rig.engine, "CookScreen");
    screen.open();
    auto* vm = screen.viewModel<CookScreenViewModel>();
    vm->toggleTimeline();

    // Three timers running through all the ticks and one finished, on the
    // first timed steps.
    // (A copy of the rows: each timer started makes the view model's rows anew.)
    int started = 0;
    const QList<CookListItem> rows = vm->items()->rows();
    for (const CookListItem& row : rows) {
        if (!row.hasTimer)
            continue;
        session.startTimer(row.key, started == 0 ? 1 : 3600);
        if (++started == 4)
            break;
    }
    rig.clock.advanceSeconds(2);
    session.tick();
    screen.draw();

    QList<double> whole;
    QList<double> model;
    for (auto _ : state) {
        rig.clock.advanceSeconds(1);
        QElapsedTimer timer;
        timer.start();
        session.tick();
        const double tickMs = double(timer.nsecsElapsed()) / 1e6;
        screen.draw();
        const double wholeMs = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(wholeMs / 1000);
        whole.append(wholeMs);
        model.append(tickMs);
    }
    state.counters["median_ms"] = percentile(whole, 0.5);
    state.counters["p95_ms"] = percentile(whole, 0.95);
    state.counters["tick_median_ms"] = percentile(model, 0.5);
    state.counters["running"] = double(session.session()->runningTimers(rig.clock.now()));
    state.counters["finished"] = double(session.session()->finishedTimers(rig.clock.now()));
    state.counters["rows"] = double(vm->items()->rowCount());
    screen.close();
}
BENCHMARK(BM_CookTick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Gui); }
