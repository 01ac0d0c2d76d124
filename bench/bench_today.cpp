// The Today tab over a generated catalog of 10,000 recipes, in the whole app
// state on an offscreen window, with three preps and a cook session running:
//   - opening the tab: the screen made, its first frame drawn, and its
//     sections (built by an asynchronous loader after that frame) drawn too;
//     the first frame alone is the counter `firstFrameMs`;
//   - one second of the session: the controller's tick, the page's texts and
//     the next frame (the figure a user sees every second while cooking);
//   - the same tick without a view.
// After the ticks the benchmark checks that no delegate of the page was made
// again: the first explore card and the first prep row are the same items.
// The frame is drawn with a window grab, which renders at once.

#include "appstate.h"
#include "db/appdatabase.h"
#include "generatedcatalog.h"
#include "screens/today/todayviewmodel.h"
#include "state/cooksessioncontroller.h"
#include "state/prepcontroller.h"
#include "state/recipecatalog.h"

#include "apprig.h"
#include "awaittask.h"
#include "benchmain.h"
#include "testsupport.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <memory>

namespace {

constexpr int catalogSize = 10000;
constexpr int loaderReady = 1; // Loader.Ready

struct Rig : AppRig {
    Rig() {
        useRecipes(generatedAsset(catalogSize));
        start({.assets = true, .urls = true});
        AppState& s = *app->state();
        waitUntil([&s] { return s.preps().isLoaded(); }, 30000);
        const QList<Recipe>& recipes = s.recipes().catalog().recipes();
        QStringList ids;
        for (int i = 0; i < 3; ++i) {
            PrepsCompanion row;
            row.recipeId = recipes.at(i * 7).id;
            row.remaining = 3;
            row.totalPortions = 4;
            row.daysLeft = i;
            awaitTask(s.database().upsertPrep(row));
            ids.append(recipes.at(i * 7).id);
        }
        awaitTask(s.preps().reload());
        s.cookSession().startSession(ids, CookStrategy::optimized);
        s.cookSession().startTimer(s.cookSession().stepKey(ids.first(), 0), 600);
    }
};

Rig& rig() { return sharedRig<Rig>(); }

struct Tab : ScreenView {
    Tab() : ScreenView(rig().engine, "TodayScreen") {}

    // Runs the event loop until the sections' loader has built them (false
    // after 5 s without), then draws them.
    [[nodiscard]] bool awaitSections() {
        QObject* sections = find("sections");
        if (!sections)
            return false;
        if (sections->property("status").toInt() != loaderReady) {
            QEventLoop loop;
            QObject::connect(sections, SIGNAL(loaded()), &loop, SLOT(quit()));
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        draw();
        return sections->property("status").toInt() == loaderReady;
    }
};

void BM_OpenTodayTab(benchmark::State& state) {
    Tab tab;
    double firstFrameNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        tab.open();
        firstFrameNs += double(timer.nsecsElapsed());
        const bool built = tab.awaitSections();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        tab.close();
        if (!built) {
            state.SkipWithError("the sections were not built");
            break;
        }
    }
    state.counters["firstFrameMs"] = firstFrameNs / 1e6 / double(state.iterations());
}
BENCHMARK(BM_OpenTodayTab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SessionTick(benchmark::State& state) {
    Tab tab;
    tab.open();
    CookSessionController& cooking = rig().app->state()->cookSession();
    // The sections below the fold are built over the first frames.
    QQuickItem* firstCard = nullptr;
    QQuickItem* list = nullptr;
    waitUntil(
        [&] {
            list = tab.find("exploreList");
            if (list)
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, firstCard), Q_ARG(int, 0));
            return firstCard != nullptr;
        },
        5000);
    // Through the item tree: delegates of a repeater need not be QObject children.
    const auto prepCards = [&tab] {
        QList<QQuickItem*> cards;
        QList<QQuickItem*> open{tab.screen};
        while (!open.isEmpty()) {
            QQuickItem* item = open.takeFirst();
            if (item->objectName() == QLatin1String("prepCard"))
                cards.append(item);
            open.append(item->childItems());
        }
        return cards;
    };
    const QList<QQuickItem*> before = prepCards();
    tab.timeChangeAndFrame(state, [&cooking](qsizetype) { cooking.tick(); });
    QQuickItem* firstAfter = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, firstAfter), Q_ARG(int, 0));
    const bool same = firstCard && firstCard == firstAfter && before.size() == 3 && prepCards() == before;
    state.counters["delegatesKept"] = same ? 1 : 0;
    state.counters["prepRows"] = double(before.size());
    state.counters["exploreCard"] = firstCard && firstCard == firstAfter ? 1 : 0;
    if (!same)
        state.SkipWithError("a delegate of the page was made again");
    tab.close();
}
BENCHMARK(BM_SessionTick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SessionTickWithoutView(benchmark::State& state) {
    AppState& s = *rig().app->state();
    TodayViewModel vm;
    vm.setProperty("clock", QVariant::fromValue(&s.clock()));
    vm.setProperty("recipes", QVariant::fromValue(&s.recipes()));
    vm.setCookSession(&s.cookSession());
    vm.setPreps(&s.preps());
    vm.setPlanning(&s.planning());
    vm.start();
    for (auto _ : state)
        s.cookSession().tick();
    state.counters["cooking"] = vm.cooking() ? 1 : 0;
}
BENCHMARK(BM_SessionTickWithoutView)->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace

int main(int argc, char** argv) { return runBenchmarksWith<Rig>(argc, argv, BenchApplication::Gui); }
