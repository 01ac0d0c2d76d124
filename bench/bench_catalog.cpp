// Catalog load times: the shipped asset, and a generated asset of 10,000 recipes
// (the shipped recipes repeated under fresh ids), each on a database in a
// temporary folder. "Warm" runs find the asset already copied into the database,
// as every start after the first does; "first start" runs begin with no database
// file, so the copy's rows are built too when they land before the load ends.

#include "data/catalog.h"
#include "data/recipeasset.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "platform/appdirectories.h"
#include "platform/assetbundle.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QHash>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

class MemoryAssetBundle final : public AssetBundle {
public:
    explicit MemoryAssetBundle(QByteArray recipes) : m_recipes(std::move(recipes)) {}
    [[nodiscard]] QByteArray load(const QString& assetPath) const override {
        if (assetPath != QLatin1String(Catalog::assetPath))
            throw AssetNotFound(assetPath);
        return m_recipes;
    }

private:
    QByteArray m_recipes;
};

// Runs the event loop until the task is done; a failure aborts the benchmark.
void run(QCoro::Task<> task) {
    bool done = false;
    QEventLoop loop;
    auto waiter = [](QCoro::Task<> t, bool& flag, QEventLoop& l) -> QCoro::Task<> {
        co_await t;
        flag = true;
        l.quit();
    }(std::move(task), done, loop);
    if (!done)
        loop.exec();
}

void settle(const Catalog& catalog) {
    while (catalog.isCopyingAsset()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
}

QByteArray shippedAsset() {
    return ResourceAssetBundle().load(QString::fromLatin1(Catalog::assetPath));
}

QByteArray generatedAsset(int count) {
    const strictjson::Json shipped = strictjson::parse(shippedAsset());
    strictjson::Json out = strictjson::Json::array();
    for (int i = 0; i < count; ++i) {
        strictjson::Json recipe = shipped.at(size_t(i) % shipped.size());
        recipe["id"] = recipe["id"].get<std::string>() + "-" + std::to_string(i);
        out.push_back(std::move(recipe));
    }
    return strictjson::dumpBytes(out);
}

// A small but complete recipe: five ingredient lines and four steps (about 1.5 kB).
QByteArray compactAsset(int count) {
    using strictjson::Json;
    Json out = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        Json ingredients = Json::array();
        for (int k = 0; k < 5; ++k)
            ingredients.push_back(Json{{"id", "ingredient-" + std::to_string(k)},
                                       {"name", "Ingredient " + std::to_string(k)},
                                       {"note", "chopped"},
                                       {"qty", 1.5},
                                       {"qtyDisplay", "1\u00bd cups"},
                                       {"unit", "cup"}});
        Json steps = Json::array();
        for (int k = 0; k < 4; ++k) {
            Json dependsOn =
                k == 0 ? Json::array() : Json::array({"step_" + std::to_string(k - 1)});
            steps.push_back(Json{
                {"id", "step_" + std::to_string(k)},
                {"instruction", "Cook the ingredients over medium heat until golden, stirring now "
                                "and then, about eight minutes."},
                {"duration_active_seconds", 120},
                {"duration_passive_seconds", 480},
                {"equipment", {"pan", "stovetop"}},
                {"ingredients_used", {"ingredient-" + std::to_string(k)}},
                {"depends_on", dependsOn}});
        }
        out.push_back(Json{
            {"id", "recipe-" + n},
            {"name", "Recipe " + n},
            {"tagline", "a short tagline"},
            {"description", "A description of the dish, two sentences long. It keeps four days."},
            {"prepMinutes", 10},
            {"cookMinutes", 25},
            {"difficulty", "easy"},
            {"calories", 520},
            {"proteinG", 35},
            {"carbsG", 50},
            {"fatG", 12},
            {"servings", 4},
            {"fridgeDays", 4},
            {"tags", {"dinner", "high-protein", "meal-prep", "italian"}},
            {"ingredients", std::move(ingredients)},
            {"steps", std::move(steps)}});
    }
    return strictjson::dumpBytes(out);
}

// One start over a folder: its own database handle and catalog.
struct Start {
    Start(const AppDirectories& dirs, const AssetBundle& assets)
        : db(openConnection(dirs)), catalog(db, assets) {}
    AppDatabase db;
    Catalog catalog;
};

void loadWarm(benchmark::State& state, const QByteArray& bytes) {
    const MemoryAssetBundle assets(bytes);
    QTemporaryDir dir;
    const FixedAppDirectories dirs(dir.path());
    {
        Start first(dirs, assets); // copies the asset once
        run(first.catalog.initRecipes());
        settle(first.catalog);
    }
    Start start(dirs, assets);
    qsizetype loaded = 0;
    for (auto _ : state) {
        auto catalog = std::make_unique<Catalog>(start.db, assets);
        run(catalog->initRecipes());
        loaded = catalog->recipes().size();
        state.PauseTiming();
        settle(*catalog);
        catalog.reset(); // freeing the recipes is not part of the load
        state.ResumeTiming();
    }
    state.counters["recipes"] = double(loaded);
    state.counters["assetMB"] = double(bytes.size()) / 1e6;
}

void loadFirstStart(benchmark::State& state, const QByteArray& bytes) {
    const MemoryAssetBundle assets(bytes);
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        const FixedAppDirectories dirs(dir->path());
        auto start = std::make_unique<Start>(dirs, assets);
        state.ResumeTiming();
        run(start->catalog.initRecipes());
        benchmark::DoNotOptimize(start->catalog.recipes().size());
        state.PauseTiming();
        settle(start->catalog);
        start.reset();
        dir.reset();
        state.ResumeTiming();
    }
}

// The readers alone, without the database: parse plus Recipe::fromJson.
void readOnly(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) {
        const strictjson::Json elements = strictjson::parse(bytes);
        QList<Recipe> recipes;
        recipes.reserve(qsizetype(elements.size()));
        int index = 0;
        for (const strictjson::Json& element : elements)
            recipes.append(Recipe::fromJson(element, index++));
        benchmark::DoNotOptimize(recipes.size());
    }
}

// Recipe::fromJson alone, over an already parsed asset.
void fromJsonOnly(benchmark::State& state, const QByteArray& bytes) {
    const strictjson::Json elements = strictjson::parse(bytes);
    for (auto _ : state) {
        QList<Recipe> recipes;
        recipes.reserve(qsizetype(elements.size()));
        int index = 0;
        for (const strictjson::Json& element : elements)
            recipes.append(Recipe::fromJson(element, index++));
        benchmark::DoNotOptimize(recipes.size());
    }
}

// The asset read as the catalog reads it (in parallel when large), without the database.
void readAssetOnly(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) {
        auto asset = std::make_unique<RecipeAsset>(readRecipeAsset(bytes));
        benchmark::DoNotOptimize(asset->recipes.size());
        state.PauseTiming();
        asset.reset(); // freeing the recipes is not part of the load
        state.ResumeTiming();
    }
}

void parseOnly(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state)
        benchmark::DoNotOptimize(strictjson::parse(bytes).size());
}

const QByteArray& shipped() {
    static const QByteArray bytes = shippedAsset();
    return bytes;
}
const QByteArray& compact() {
    static const QByteArray bytes = compactAsset(10'000);
    return bytes;
}
const QByteArray& generated() {
    static const QByteArray bytes = generatedAsset(10'000);
    return bytes;
}

void BM_ShippedWarm(benchmark::State& s) {
    loadWarm(s, shipped());
}
void BM_ShippedFirstStart(benchmark::State& s) {
    loadFirstStart(s, shipped());
}
void BM_Generated10kWarm(benchmark::State& s) {
    loadWarm(s, generated());
}
void BM_Generated10kFirstStart(benchmark::State& s) {
    loadFirstStart(s, generated());
}
void BM_Compact10kWarm(benchmark::State& s) {
    loadWarm(s, compact());
}
void BM_Compact10kFirstStart(benchmark::State& s) {
    loadFirstStart(s, compact());
}
void BM_Compact10kParseOnly(benchmark::State& s) {
    parseOnly(s, compact());
}
void BM_Generated10kReadersOnly(benchmark::State& s) {
    readOnly(s, generated());
}
void BM_Generated10kReadAssetOnly(benchmark::State& s) {
    readAssetOnly(s, generated());
}
void BM_Compact10kReadAssetOnly(benchmark::State& s) {
    readAssetOnly(s, compact());
}
void BM_Generated10kParseOnly(benchmark::State& s) {
    parseOnly(s, generated());
}
void BM_Generated10kFromJsonOnly(benchmark::State& s) {
    fromJsonOnly(s, generated());
}

} // namespace

BENCHMARK(BM_ShippedWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedFirstStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated10kWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated10kFirstStart)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Compact10kWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compact10kFirstStart)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Compact10kParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated10kReadersOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated10kReadAssetOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Compact10kReadAssetOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Generated10kParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated10kFromJsonOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
