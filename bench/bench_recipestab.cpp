// The Recipes tab over a generated catalog of 10,000 recipes (the shipped
// recipes copied with fresh ids and varied names and taglines), in the whole
// app state on an offscreen window:
//   - opening the tab: the screen made and its first frame drawn;
//   - one keystroke in the search field: filter, grid update and the next frame;
//   - the same keystroke without a view (filter and model only);
//   - the grid's part of a keystroke alone: the rows the filter shows handed to
//     the grid model (removed and inserted runs), and the same rows synced into
//     a RecordListModel (rows matched by key, a signal per row), which is what
//     keeps the grid on its own model.
// The frame is drawn with a window grab, which renders at once instead of
// waiting for the display's next tick.

#include "appstate.h"
#include "data/catalog.h"
#include "generatedcatalog.h"
#include "screens/recipes/recipesviewmodel.h"
#include "utils/recordlistmodel.h"

#include "apprig.h"
#include "awaittask.h"
#include "benchmain.h"
#include "testsupport.h"

#include <benchmark/benchmark.h>

#include <QQmlEngine>

#include <memory>

namespace {

constexpr int catalogSize = 10000;

// The whole app state over the generated catalog, published to one engine.
struct Rig : AppRig {
    Rig() {
        useRecipes(generatedAsset(catalogSize));
        start({.assets = true, .urls = true});
        waitUntil([this] { return app->state()->profile().isLoaded() && app->state()->saved().isLoaded(); }, 30000);
    }
};

Rig& rig() { return sharedRig<Rig>(); }

// The tab's screen.
struct Tab : ScreenView {
    Tab() : ScreenView(rig().engine, "RecipesScreen") {}
};

// What the search field holds, keystroke by keystroke.
const QStringList keystrokes = typedAndDeleted(QStringLiteral("chicken"));

void BM_OpenRecipesTab(benchmark::State& state) { Tab().timeOpening(state); }
BENCHMARK(BM_OpenRecipesTab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SearchKeystroke(benchmark::State& state) {
    Tab().timeTyping(state, keystrokes, &RecipesViewModel::setSearchText);
}
BENCHMARK(BM_SearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(140);

void BM_SearchKeystrokeWithoutView(benchmark::State& state) {
    AppState& s = *rig().app->state();
    RecipesViewModel vm;
    vm.setRecipes(&s.recipes());
    vm.setSaved(&s.saved());
    vm.setProfile(&s.profile());
    qsizetype i = 0;
    for (auto _ : state)
        vm.setSearchText(keystrokes.at(i++ % keystrokes.size()));
    state.counters["shown"] = vm.shownCount();
}
BENCHMARK(BM_SearchKeystrokeWithoutView)->Unit(benchmark::kMillisecond)->Iterations(140);

// The grid rows the filter shows after each keystroke, as catalog indices.
const QList<QList<int>>& shownRows() {
    static const QList<QList<int>> rows = [] {
        AppState& s = *rig().app->state();
        RecipesViewModel vm;
        vm.setRecipes(&s.recipes());
        vm.setSaved(&s.saved());
        vm.setProfile(&s.profile());
        QList<QList<int>> out;
        for (const QString& text : keystrokes) {
            vm.setSearchText(text);
            out.append(vm.grid()->rows());
        }
        return out;
    }();
    return rows;
}

void BM_GridRowsInRuns(benchmark::State& state) {
    RecipeGridModel grid;
    grid.setCatalog(rig().app->state()->recipes().catalog().recipes());
    qsizetype i = 0;
    for (auto _ : state)
        grid.setRows(shownRows().at(i++ % shownRows().size()));
}
BENCHMARK(BM_GridRowsInRuns)->Unit(benchmark::kMillisecond)->Iterations(140);

void BM_GridRowsAsRecordList(benchmark::State& state) {
    const QList<Recipe>& recipes = rig().app->state()->recipes().catalog().recipes();
    QList<QList<Recipe>> shown;
    for (const QList<int>& rows : shownRows()) {
        QList<Recipe> list;
        for (int index : rows)
            list.append(recipes.at(index));
        shown.append(list);
    }
    RecordListModel<Recipe> model([](const Recipe& recipe) { return recipe.id; });
    qsizetype i = 0;
    for (auto _ : state)
        model.sync(shown.at(i++ % shown.size()));
}
BENCHMARK(BM_GridRowsAsRecordList)->Unit(benchmark::kMillisecond)->Iterations(14);

} // namespace

int main(int argc, char** argv) { return runBenchmarksWith<Rig>(argc, argv, BenchApplication::Gui); }
