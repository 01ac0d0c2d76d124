// Catalog load times for the shipped asset and for a generated asset of 10,000
// recipes, each over a database in a temporary folder:
// - later start: the whole initRecipes with the asset already copied into the
//   database, as every start after the first finds it (the handle opened afresh);
// - first start: the whole initRecipes with no database file yet (the background
//   copy is left out of the timing once the load has completed);
// - parse only: the asset's text read into recipes, without the database;
// - rows only: the database's part of a later start (both queries, no asset read);
// - copy only: the first start's background copy into the database, alone;
// - split only: the asset cut into element texts, in one chunk on the calling
//   thread and in chunks on every core (as a large asset is read);
// - peak memory of a 10,000-recipe later start.
//
// The generated recipes are put together from the shipped recipes' parts, so that
// they are as large and as varied as the shipped ones: distinct names and ids,
// ingredient lines and steps of the shipped counts and lengths, written in the
// shipped file's layout.

#include "arrayelements.h"
#include "benchmain.h"
#include "data/catalog.h"
#include "data/recipeasset.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "platform/appdirectories.h"
#include "platform/assetbundle.h"
#include "processmeasures.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>

#include <ctime>
#include <memory>
#include <random>

namespace {

using strictjson::Json;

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
template <typename T>
T run(QCoro::Task<T> task) {
    std::optional<T> result;
    QEventLoop loop;
    auto waiter = [](QCoro::Task<T> t, std::optional<T>& out, QEventLoop& l) -> QCoro::Task<> {
        out = co_await t;
        l.quit();
    }(std::move(task), result, loop);
    if (!result)
        loop.exec();
    return std::move(*result);
}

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

QByteArray shippedAsset() { return ResourceAssetBundle().load(QString::fromLatin1(Catalog::assetPath)); }

// CPU time of every thread of the process over the timed parts, per iteration: on
// a machine shared with other work the wall time says little, and this shows the
// work itself (the wall time on idle cores is about this over the cores in use).
class ProcessCpu {
public:
    void start() { m_from = now(); }
    void stop() { m_total += now() - m_from; }
    void report(benchmark::State& state) const {
        state.counters["cpuMs"] = m_total * 1e3 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }

private:
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    double m_from = 0;
    double m_total = 0;
};

// ---- the generated asset ------------------------------------------------------

std::string slug(const std::string& name) {
    std::string out;
    for (char c : name) {
        const char l = char(std::tolower(static_cast<unsigned char>(c)));
        if ((l >= 'a' && l <= 'z') || (l >= '0' && l <= '9'))
            out += l;
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    while (!out.empty() && out.back() == '-')
        out.pop_back();
    return out;
}

// Every recipe from the shipped parts: `count` distinct names (adjective, the
// shipped dish, a side), ingredients and steps drawn from the shipped pools with
// the shipped counts, varied times and amounts, links between steps and
// ingredients as the shipped recipes have them.
QByteArray generatedAsset(int count) {
    const Json shipped = strictjson::parse(shippedAsset());
    std::vector<const Json*> ingredientPool, stepPool;
    for (const Json& recipe : shipped) {
        for (const Json& i : recipe["ingredients"])
            ingredientPool.push_back(&i);
        for (const Json& s : recipe["steps"])
            stepPool.push_back(&s);
    }
    const std::vector<std::string> adjectives{"Smoky",  "Zesty",   "Herby",  "Crispy",   "Golden", "Spicy",   "Sticky",
                                              "Creamy", "Charred", "Rustic", "Garlicky", "Tangy",  "Roasted", "Braised",
                                              "Bright", "Peppery", "Saucy",  "Hearty",   "Fresh",  "Sunday"};
    const std::vector<std::string> sides{"",
                                         " with Lime Rice",
                                         " with Farro",
                                         " with Greens",
                                         " with Quinoa",
                                         " with Flatbread",
                                         " with Slaw",
                                         " with Roast Squash",
                                         " with Couscous",
                                         " with Herb Yogurt",
                                         " with Pickles",
                                         " with Black Beans",
                                         " with Brown Rice",
                                         " with Charred Corn",
                                         " with Tahini",
                                         " with Noodles",
                                         " with Sweet Potato",
                                         " with Salsa Verde",
                                         " with Cucumber Salad",
                                         " with Chimichurri"};
    const size_t dishes = shipped.size();
    if (size_t(count) > adjectives.size() * dishes * sides.size())
        qFatal("too many recipes for distinct names");

    std::mt19937 random(20261214);
    const auto pick = [&](size_t n) { return size_t(random() % n); };
    const auto between = [&](int low, int high) { return low + int(random() % unsigned(high - low + 1)); };

    Json out = Json::array();
    for (int n = 0; n < count; ++n) {
        const size_t i = size_t(n);
        const Json& dish = shipped[i % dishes];
        const Json& other = shipped[pick(dishes)];
        const std::string name = adjectives[(i / dishes) % adjectives.size()] + " " + dish["name"].get<std::string>() +
                                 sides[(i / (dishes * adjectives.size())) % sides.size()];
        Json recipe = Json::object();
        recipe["id"] = slug(name);
        recipe["name"] = name;
        recipe["tagline"] = other["tagline"];
        recipe["description"] =
            dish["description"].get<std::string>() + " " + other["description"].get<std::string>().substr(0, 80);
        recipe["prepMinutes"] = between(5, 30);
        recipe["cookMinutes"] = between(0, 240);
        recipe["difficulty"] = std::vector<const char*>{"easy", "medium", "hard"}[pick(3)];
        recipe["calories"] = between(250, 850);
        recipe["proteinG"] = between(8, 60);
        recipe["carbsG"] = between(5, 95);
        recipe["fatG"] = pick(10) == 0 ? Json(between(4, 40) + 0.5) : Json(between(4, 40));
        recipe["servings"] = between(2, 8);
        recipe["fridgeDays"] = between(3, 5);
        recipe["tags"] = other["tags"];

        Json ingredients = Json::array();
        std::vector<std::string> ingredientIds;
        const size_t ingredientCount = shipped[pick(dishes)]["ingredients"].size();
        while (ingredients.size() < ingredientCount) {
            Json line = *ingredientPool[pick(ingredientPool.size())];
            const std::string id = line["id"].get<std::string>();
            if (std::find(ingredientIds.begin(), ingredientIds.end(), id) != ingredientIds.end())
                continue;
            ingredientIds.push_back(id);
            const int amount = between(1, 12);
            line["qty"] = amount % 4 == 0 ? Json(amount / 4.0 + 0.5) : Json(amount);
            ingredients.push_back(std::move(line));
        }
        recipe["ingredients"] = std::move(ingredients);

        Json steps = Json::array();
        const size_t stepCount = shipped[pick(dishes)]["steps"].size();
        for (size_t s = 0; s < stepCount; ++s) {
            const Json& from = *stepPool[pick(stepPool.size())];
            Json step = Json::object();
            step["id"] = "step_" + std::to_string(s);
            step["instruction"] = from["instruction"];
            step["duration_active_seconds"] = 30 * between(1, 12);
            step["duration_passive_seconds"] = pick(2) == 0 ? 0 : 60 * between(1, 90);
            step["equipment"] = from["equipment"];
            Json used = Json::array();
            for (int k = between(0, 3); k > 0; --k)
                used.push_back(ingredientIds[pick(ingredientIds.size())]);
            step["ingredients_used"] = std::move(used);
            Json dependsOn = Json::array();
            if (s > 0 && pick(3) != 0)
                dependsOn.push_back("step_" + std::to_string(pick(s)));
            step["depends_on"] = std::move(dependsOn);
            steps.push_back(std::move(step));
        }
        recipe["steps"] = std::move(steps);
        out.push_back(std::move(recipe));
    }
    // The shipped file's layout: one space per level, non-ASCII escaped.
    return QByteArray::fromStdString(out.dump(1, ' ', true));
}

const QByteArray& shipped() {
    static const QByteArray bytes = shippedAsset();
    return bytes;
}
const QByteArray& generated() {
    static const QByteArray bytes = generatedAsset(10'000);
    return bytes;
}
const QByteArray& assetFor(const benchmark::State& state) { return state.range(0) == 0 ? shipped() : generated(); }
void label(benchmark::State& state, const QByteArray& bytes) {
    state.SetLabel(state.range(0) == 0 ? "shipped" : "generated 10k");
    state.counters["assetMB"] = double(bytes.size()) / 1e6;
}

// ---- starts -----------------------------------------------------------------

// One start over a folder: its own database handle and catalog.
struct Start {
    Start(const AppDirectories& dirs, const AssetBundle& assets) : db(openConnection(dirs)), catalog(db, assets) {}
    AppDatabase db;
    Catalog catalog;
};

// A start over a new folder of its own, with no database file yet. The copy
// of the asset it may have begun ends before it goes.
struct FreshStart {
    explicit FreshStart(const AssetBundle& assets) : start(dirs, assets) {}
    ~FreshStart() { settle(start.catalog); }
    QTemporaryDir dir;
    FixedAppDirectories dirs{dir.path()};
    Start start;
};

// Rounds of `timed(start)`, on the clock and on `cpu`, each on a FreshStart
// that `prepare` readies first; making, readying and freeing it are not timed.
template <typename Prepare, typename Timed>
void timeFreshStarts(benchmark::State& state, const AssetBundle& assets, ProcessCpu& cpu, Prepare prepare,
                     Timed timed) {
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<FreshStart>(assets);
        prepare(fresh->start);
        state.ResumeTiming();
        cpu.start();
        timed(fresh->start);
        cpu.stop();
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}

// A folder whose database already holds the copy of the asset.
std::unique_ptr<QTemporaryDir> copiedFolder(const AssetBundle& assets) {
    auto dir = std::make_unique<QTemporaryDir>();
    const FixedAppDirectories dirs(dir->path());
    Start first(dirs, assets);
    run(first.catalog.initRecipes());
    settle(first.catalog);
    if (!run(first.db.hasBundledRecipes()))
        qFatal("the asset was not copied");
    return dir;
}

void BM_LaterStart(benchmark::State& state) {
    const QByteArray& bytes = assetFor(state);
    const MemoryAssetBundle assets(bytes);
    const auto dir = copiedFolder(assets);
    const FixedAppDirectories dirs(dir->path());
    qsizetype loaded = 0;
    ProcessCpu cpu;
    for (auto _ : state) {
        cpu.start();
        auto start = std::make_unique<Start>(dirs, assets);
        run(start->catalog.initRecipes());
        cpu.stop();
        loaded = start->catalog.recipes().size();
        state.PauseTiming();
        settle(start->catalog);
        start.reset(); // freeing the recipes is not part of the load
        state.ResumeTiming();
    }
    cpu.report(state);
    state.counters["recipes"] = double(loaded);
    label(state, bytes);
}

void BM_FirstStart(benchmark::State& state) {
    const QByteArray& bytes = assetFor(state);
    const MemoryAssetBundle assets(bytes);
    ProcessCpu cpu;
    timeFreshStarts(
        state, assets, cpu, [](Start&) {},
        [](Start& start) {
            run(start.catalog.initRecipes());
            benchmark::DoNotOptimize(start.catalog.recipes().size());
        });
    cpu.report(state);
    label(state, bytes);
}

// The asset read as the catalog reads it (in parallel when large), without the database.
void BM_ParseOnly(benchmark::State& state) {
    const QByteArray& bytes = assetFor(state);
    ProcessCpu cpu;
    for (auto _ : state) {
        cpu.start();
        auto asset = std::make_unique<RecipeAsset>(readRecipeAsset(bytes));
        cpu.stop();
        benchmark::DoNotOptimize(asset->recipes.size());
        state.PauseTiming();
        asset.reset();
        state.ResumeTiming();
    }
    cpu.report(state);
    label(state, bytes);
}

// The database's part of a later start: opening, whether the copy exists, the imported rows.
void BM_RowsOnly(benchmark::State& state) {
    const QByteArray& bytes = assetFor(state);
    const MemoryAssetBundle assets(bytes);
    const auto dir = copiedFolder(assets);
    const FixedAppDirectories dirs(dir->path());
    ProcessCpu cpu;
    for (auto _ : state) {
        cpu.start();
        AppDatabase db(openConnection(dirs));
        benchmark::DoNotOptimize(run(db.hasBundledRecipes()));
        benchmark::DoNotOptimize(run(db.allImportedRecipes()).size());
        cpu.stop();
    }
    cpu.report(state);
    label(state, bytes);
}

// The first start's copy into the database: from the decision to the committed rows.
void BM_CopyOnly(benchmark::State& state) {
    const QByteArray& bytes = assetFor(state);
    const MemoryAssetBundle assets(bytes);
    const RecipeAsset asset = readRecipeAsset(bytes);
    ProcessCpu cpu;
    timeFreshStarts(
        state, assets, cpu, [](Start& start) { run(start.db.allSavedRecipes()); }, // opens and creates the file
        [&asset](Start& start) { run(start.db.seedBundledRecipes([&asset] { return bundledRows(asset); })); });
    cpu.report(state);
    label(state, bytes);
}

void BM_SplitOnly(benchmark::State& state) {
    const QByteArray& bytes = generated();
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    const size_t chunks = state.range(0) == 0 ? 1 : size_t(QThread::idealThreadCount()) * 4;
    ProcessCpu cpu;
    for (auto _ : state) {
        cpu.start();
        benchmark::DoNotOptimize(strictjson::splitArrayElementsInChunks(text, chunks).size());
        cpu.stop();
    }
    cpu.report(state);
    state.SetLabel(state.range(0) == 0 ? "one chunk" : "every core");
}

// The process's peak resident memory over one later start of 10,000 recipes, and
// how much above the memory in use before the start that peak lies.
void BM_PeakMemory10k(benchmark::State& state) {
    const QByteArray& bytes = generated();
    const MemoryAssetBundle assets(bytes);
    const auto dir = copiedFolder(assets);
    const FixedAppDirectories dirs(dir->path());
    qint64 before = 0, peak = 0;
    for (auto _ : state) {
        malloc_trim(0); // what earlier benchmarks freed is not part of this start
        if (!resetPeakMemory())
            state.SkipWithError("cannot reset the peak memory");
        before = statusKiB("VmRSS:");
        auto start = std::make_unique<Start>(dirs, assets);
        run(start->catalog.initRecipes());
        settle(start->catalog);
        peak = statusKiB("VmHWM:");
    }
    state.counters["peakMiB"] = double(peak) / 1024.0;
    state.counters["aboveStartMiB"] = double(peak - before) / 1024.0;
    state.counters["assetMB"] = double(bytes.size()) / 1e6;
}

} // namespace

BENCHMARK(BM_LaterStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RowsOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SplitOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PeakMemory10k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Core); }
