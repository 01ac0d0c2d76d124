// The Pantry tab over 10,000 pantry items and 20 preps, in the whole app state
// on an offscreen window:
//   - opening the tab: the screen made and its first frame drawn;
//   - one keystroke in the search field: filter, list update and the next frame;
//   - one change of the pantry on the open tab (an item stepped, or an item in
//     view taken away and put back in turn): the rows changed in place and the
//     next frame;
//   - the filter's own part of a keystroke (the product model alone).
// Frames are drawn with a window grab, which renders at once.

#include "data/catalog.h"
#include "data/ingredientimage.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "platform/assetbundle.h"
#include "platform/preferencesstore.h"
#include "screens/pantry/pantryproductsmodel.h"
#include "screens/pantry/pantryscreenviewmodel.h"
#include "state/pantrycontroller.h"
#include "state/prepcontroller.h"

#include "apprig.h"
#include "awaittask.h"
#include "benchmain.h"
#include "testsupport.h"

#include <benchmark/benchmark.h>

#include <QQmlEngine>

#include <memory>

namespace {

constexpr int itemCount = 10000;
constexpr int prepCount = 20;

QList<PantryItem> generatedItems() {
    static const char* const words[] = {"Tomato", "Onion", "Garlic", "Rice",   "Lentil", "Carrot", "Pepper",
                                        "Basil",  "Lemon", "Butter", "Yogurt", "Flour",  "Oats",   "Apple"};
    QList<PantryItem> items;
    for (int i = 0; i < itemCount; ++i) {
        PantryItem item;
        item.name = QStringLiteral("%1 %2").arg(QLatin1String(words[i % 14])).arg(i);
        item.slug = slugify(item.name);
        item.count = i % 5; // a fifth on the grocery list
        item.daysLeft = (i * 7) % 30 - 2;
        item.unit = i % 3 == 0 ? QStringLiteral("g") : QString();
        items.append(item);
    }
    return items;
}

// The whole app state over a database that already holds the items and preps.
struct Rig : AppRig {
    Rig() {
        const PlatformSeams p = platform.seams();
        {
            AppDatabase database(openConnection(p.directories));
            for (const PantryItem& item : generatedItems()) {
                PantryItemsCompanion row;
                row.slug = item.slug;
                row.name = item.name;
                row.unit = item.unit;
                row.count = item.count;
                row.daysLeft = item.daysLeft;
                awaitTask(database.upsertPantryItem(row));
            }
            const QStringList ids = shippedRecipeIds();
            for (int i = 0; i < prepCount; ++i) {
                PrepsCompanion row;
                row.recipeId = ids.at(i % ids.size());
                row.totalPortions = 4;
                row.remaining = 1 + i % 4;
                row.daysLeft = i % 6 - 1;
                awaitTask(database.upsertPrep(row));
            }
        }
        start({});
        waitUntil([this] { return app->state()->pantry().isLoaded() && app->state()->preps().isLoaded(); }, 60000);
    }

    // The ids of the shipped recipe asset, in its order.
    static QStringList shippedRecipeIds() {
        const strictjson::Json shipped =
            strictjson::parse(ResourceAssetBundle().load(QString::fromLatin1(Catalog::assetPath)));
        QStringList ids;
        for (const strictjson::Json& recipe : shipped)
            ids.append(QString::fromStdString(recipe.at("id").get<std::string>()));
        return ids;
    }
};

Rig& rig() { return sharedRig<Rig>(); }

struct Tab : ScreenView {
    Tab() : ScreenView(rig().engine, "PantryScreen") {}
};

// What the search field holds, keystroke by keystroke.
const QStringList keystrokes = typedAndDeleted(QStringLiteral("tomato"));

void BM_OpenPantryTab(benchmark::State& state) { Tab().timeOpening(state); }
BENCHMARK(BM_OpenPantryTab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SearchKeystroke(benchmark::State& state) {
    Tab().timeTyping(state, keystrokes, &PantryScreenViewModel::setQuery);
}
BENCHMARK(BM_SearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

// Arg 0: plus and minus on an item in view, in turn; 1: that item removed and
// added again, in turn.
void BM_PantryChange(benchmark::State& state) {
    Tab tab;
    tab.open();
    PantryController& pantry = rig().app->state()->pantry();
    PantryScreenViewModel* vm = tab.viewModel<PantryScreenViewModel>();
    const PantryItem shown = vm->products()->itemAt(3);
    const bool removing = state.range(0) == 1;
    tab.timeChangeAndFrame(state, [&](qsizetype round) {
        if (!removing)
            vm->stepItem(shown.slug, round % 2 == 0 ? +1 : -1);
        else if (round % 2 == 0)
            pantry.remove(shown.slug);
        else
            pantry.add(shown);
    });
    tab.close();
}
BENCHMARK(BM_PantryChange)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_FilterOnly(benchmark::State& state) {
    PantryProductsModel model;
    model.setItems(rig().app->state()->pantry().items());
    qsizetype i = 0;
    for (auto _ : state)
        model.setFilter(true, keystrokes.at(i++ % keystrokes.size()));
    state.counters["shown"] = model.count();
}
BENCHMARK(BM_FilterOnly)->Unit(benchmark::kMicrosecond)->Iterations(120);

void BM_SortOnPantryChange(benchmark::State& state) {
    const QList<PantryItem> items = rig().app->state()->pantry().items();
    PantryProductsModel model;
    for (auto _ : state)
        model.setItems(items);
}
BENCHMARK(BM_SortOnPantryChange)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) { return runBenchmarksWith<Rig>(argc, argv, BenchApplication::Gui); }
