// Ingredient-catalog search as the user types: CatalogService::search over a
// generated catalog of 10,000 entries, with the limits the views use (6 for the
// pantry, 30 for the batch review). Target: at most 200 µs per query, also for
// queries that match nothing and so scan the whole list.
//
// And the catalog's load from its cache file at the catalog's bounds, with its
// peak memory. Target: within 100 MiB above what the process held before.

#include "benchmain.h"
#include "generatedingredients.h"
#include "platform/appdirectories.h"
#include "platform/clock.h"
#include "platform/networkhttpclient.h"
#include "platform/preferencesstore.h"
#include "processmeasures.h"
#include "services/backendconnection.h"
#include "services/catalogservice.h"
#include "services/config.h"
#include "services/deviceid.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <time.h>

namespace {

// 10,000 entries: "<Adjective> <food> <n>" names, a third with one or two aliases.
strictjson::Json generatedItems(int count) {
    static const char* adjectives[] = {"Fresh",  "Dried", "Smoked", "Frozen", "Organic", "Wild", "Pickled", "Roasted",
                                       "Ground", "Whole", "Sweet",  "Red",    "Green",   "Baby", "Sliced",  "Raw"};
    static const char* foods[] = {"tomato",    "pepper", "onion",   "garlic",  "basil",   "lentils",
                                  "chickpeas", "salmon", "chicken", "tofu",    "spinach", "carrot",
                                  "potato",    "rice",   "oats",    "almonds", "yogurt",  "cheddar",
                                  "apple",     "mango",  "ginger",  "cumin",   "paprika", "beans"};
    strictjson::Json items = strictjson::Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string food = foods[size_t(i) % std::size(foods)];
        const std::string name =
            std::string(adjectives[size_t(i / 7) % std::size(adjectives)]) + " " + food + " " + std::to_string(i);
        strictjson::Json entry = strictjson::Json::object();
        entry["slug"] = "item-" + std::to_string(i);
        entry["name"] = name;
        entry["unit"] = "g";
        entry["daysFresh"] = 3 + i % 30;
        strictjson::Json aliases = strictjson::Json::array();
        if (i % 3 == 0)
            aliases.push_back(food + " variety " + std::to_string(i % 97));
        if (i % 9 == 0)
            aliases.push_back("store brand " + food);
        entry["aliases"] = aliases;
        items.push_back(entry);
    }
    return items;
}

struct Fixture {
    QTemporaryDir dir;
    FixedAppDirectories directories{dir.path()};
    Config config;
    NoPreferences preferences;
    DeviceId deviceId{preferences};
    NetworkHttpClient http;
    SystemClock clock;
    std::unique_ptr<BackendConnection> connection;
    std::unique_ptr<CatalogService> catalog;

    explicit Fixture(int entries) {
        config.loadText("BACKEND_URL=\n");
        connection = std::make_unique<BackendConnection>(config, http, deviceId, clock);
        restart();
        if (entries > 0)
            catalog->parseAndCache(generatedItems(entries));
    }
    // A service of its own, as a new start makes.
    void restart() { catalog = std::make_unique<CatalogService>(*connection, preferences, directories); }
};

Fixture& fixture() {
    static Fixture f(10'000);
    return f;
}

void search(benchmark::State& state, const char* query, int limit) {
    CatalogService& catalog = *fixture().catalog;
    const QString q = QString::fromUtf8(query);
    std::size_t found = 0;
    for (auto _ : state) {
        const QList<CatalogEntry> result = catalog.search(q, limit);
        found = std::size_t(result.size());
        benchmark::DoNotOptimize(result);
    }
    state.counters["results"] = double(found);
}

// Loading the cache file on a service of its own: the time (of every thread,
// as the load runs on a worker) and the process's peak resident memory, above
// what it held before. Catalogs at the bounds (AnswerLimits): the most
// entries (each with four aliases, which is the most aliases too) with texts as
// long as fill the bytes; texts of the most characters kept (120), as many
// entries as fill the bytes; and 150,000 short entries, past the bound.
void BM_CacheLoadAtTheBounds(benchmark::State& state) {
    const AnswerLimits limits;
    const int aliasesEach = int(limits.catalogAliases / limits.catalogEntries);
    const int filling = fillingTextLength(limits.catalogEntries, aliasesEach);
    const int shape = int(state.range(0));
    const QByteArray text = shape == 0   ? generatedIngredientCatalog(limits.catalogEntries, aliasesEach, filling)
                            : shape == 1 ? generatedIngredientCatalog(limits.catalogEntries, aliasesEach, 120)
                                         : generatedIngredientCatalog(150'000, 3, 16);
    Fixture rig(0);
    const auto writeCache = [&] {
        QFile file(rig.catalog->cachePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            state.SkipWithError("the cache file could not be written");
    };
    writeCache();
    qint64 before = 0, peak = 0, entries = 0;
    double cpu = 0;
    const auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    for (auto _ : state) {
        state.PauseTiming();
        rig.restart();
        malloc_trim(0); // what was freed before is not part of this load
        if (!resetPeakMemory())
            state.SkipWithError("cannot reset the peak memory");
        before = statusKiB("VmRSS:");
        const double from = cpuNow();
        state.ResumeTiming();
        QCoro::waitFor(rig.catalog->loadFromCache());
        state.PauseTiming();
        cpu += cpuNow() - from;
        peak = std::max(peak, statusKiB("VmHWM:") - before);
        entries = rig.catalog->entries().size();
        if (!QFile::exists(rig.catalog->cachePath()))
            writeCache(); // refused, and removed
        state.ResumeTiming();
    }
    state.counters["aboveStartMiB"] = double(peak) / 1024.0;
    state.counters["cpuMs"] = cpu * 1e3 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["entries"] = double(entries);
    state.counters["textLength"] = shape == 0 ? filling : shape == 1 ? 120 : 16;
    state.counters["cacheMB"] = double(text.size()) / 1e6;
    state.SetLabel(shape == 0 ? "most entries" : shape == 1 ? "longest texts" : "past the entries' bound");
}

} // namespace

BENCHMARK(BM_CacheLoadAtTheBounds)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(search, common_prefix_limit6, "fre", 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, inner_word_limit6, "pepper", 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, rare_name_limit30, "mango 9", 30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, alias_only_limit4, "store brand", 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, uppercase_limit30, "  SMOKED SALMON ", 30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, no_match_full_scan_limit6, "xylophone", 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, no_match_full_scan_limit30, "qq", 30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, no_match_common_first_letter, "ez", 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, no_match_single_letter, "z", 6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, no_match_common_letters_only, "oe", 30)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Core); }
