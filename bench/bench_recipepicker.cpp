// The onboarding's recipe picker over a generated catalog of 10,000 recipes
// (a few tags each, drawn from diets, cuisines, goals and meal types), for the
// answers that do the most work: a diet filter, cuisines and meal types to rank
// by, and a diet no recipe carries (the whole catalog ranked twice). Target: at
// most 10 ms per call.

#include "screens/onboarding/recipepicker.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

namespace {

QList<Recipe> generatedCatalog(int count) {
    static const char* pools[][6] = {
        {"vegan", "vegetarian", "pescatarian", "gluten-free", "dairy-free", "low-carb"},
        {"asian", "italian", "mexican", "indian", "korean", "american"},
        {"high-protein", "low-calorie", "meal-prep", "weight-loss", "maintenance", "comfort"},
        {"breakfast", "lunch", "dinner", "snack", "quick", "batch"},
    };
    QList<Recipe> recipes;
    recipes.reserve(count);
    for (int i = 0; i < count; ++i) {
        Recipe r;
        r.id = QStringLiteral("recipe-%1").arg(i);
        r.name = r.id;
        for (int p = 0; p < 4; ++p)
            if ((i >> p) % 3 != 0) // not every recipe carries a tag of every kind
                r.tags.append(QString::fromLatin1(pools[p][size_t((i * (p + 7)) % 6)]));
        recipes.append(r);
    }
    return recipes;
}

void run(benchmark::State& state, const OnboardingDraft& draft, int count) {
    const QList<Recipe> catalog = generatedCatalog(10'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(pickRecipes(draft, catalog, count));
}

void BM_PickDefaults(benchmark::State& state) { run(state, OnboardingDraft{}, 4); }

void BM_PickFilteredRanked(benchmark::State& state) {
    OnboardingDraft draft;
    draft.dietaryRestrictions = {QStringLiteral("vegetarian")};
    draft.allergies = {QStringLiteral("dairy")};
    draft.goal = QStringLiteral("muscle-gain");
    draft.cuisinePreferences = {QStringLiteral("indian"), QStringLiteral("mexican"), QStringLiteral("asian")};
    draft.mealTypes = {QStringLiteral("dinner"), QStringLiteral("lunch")};
    run(state, draft, 4);
}

void BM_PickNoRecipeFitsTheDiet(benchmark::State& state) {
    OnboardingDraft draft;
    draft.dietaryRestrictions = {QStringLiteral("paleo"), QStringLiteral("whole30")};
    draft.goal = QStringLiteral("weight-loss");
    run(state, draft, 4);
}

} // namespace

BENCHMARK(BM_PickDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickFilteredRanked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickNoRecipeFitsTheDiet)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Core); }
