// Ranking the catalog by pantry coverage, as the meal suggestions do when
// their search ends: 200 pantry items against the built-in recipes and against
// a generated catalog of 10,000 recipes (the built-ins repeated, names varied).

#include "benchmain.h"
#include "data/catalog.h"
#include "data/ingredientimage.h"
#include "screens/suggest/pantryholdings.h"

#include <benchmark/benchmark.h>

namespace {

QList<Recipe> generatedRecipes(int count) {
    const QList<Recipe>& base = Catalog::originalRecipes();
    QList<Recipe> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        Recipe r = base.at(i % base.size());
        r.id += QStringLiteral("-%1").arg(i);
        r.name += QStringLiteral(" %1").arg(i);
        for (qsizetype k = 0; k < r.ingredients.size(); ++k)
            if ((i + k) % 3 == 0)
                r.ingredients[k].name += QStringLiteral(" variety %1").arg(i % 97);
        out.append(std::move(r));
    }
    return out;
}

// Half of the names come from the recipes (so some match), half are unrelated.
QList<PantryItem> pantryItems(int count) {
    QStringList names;
    for (const Recipe& r : Catalog::originalRecipes())
        for (const Ingredient& i : r.ingredients)
            names.append(i.name);
    QList<PantryItem> items;
    for (int i = 0; i < count; ++i) {
        PantryItem item;
        item.count = i % 7 == 0 ? 0 : 1 + i % 4;
        item.name = i % 2 == 0 ? names.at(i % names.size()) + QStringLiteral(" pack %1").arg(i)
                               : QStringLiteral("Pantry staple %1").arg(i);
        item.slug = slugify(item.name);
        items.append(item);
    }
    return items;
}

void rankRecipes(benchmark::State& state) {
    const QList<Recipe> recipes =
        state.range(0) == 0 ? Catalog::originalRecipes() : generatedRecipes(int(state.range(0)));
    const QList<PantryItem> items = pantryItems(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(rankByCoverage(recipes, items));
    state.counters["recipes"] = double(recipes.size());
}
// 0: the built-in recipes.
BENCHMARK(rankRecipes)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Core); }
