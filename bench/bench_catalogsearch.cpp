// Ingredient-catalog search as the user types: CatalogService::search over a
// generated catalog of 10,000 entries, with the limits the views use (6 for the
// pantry, 30 for the batch review). Target: at most 200 µs per query, also for
// queries that match nothing and so scan the whole list.

#include "benchmain.h"
#include "platform/appdirectories.h"
#include "platform/clock.h"
#include "platform/networkhttpclient.h"
#include "platform/preferencesstore.h"
#include "services/backendconnection.h"
#include "services/catalogservice.h"
#include "services/config.h"
#include "services/deviceid.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

class NoPreferences final : public PreferencesStore {
public:
    QCoro::Task<std::optional<QString>> getString(QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<bool>> getBool(QString) override { co_return std::nullopt; }
    QCoro::Task<WriteOutcome> setString(QString, QString) override { co_return {}; }
    QCoro::Task<WriteOutcome> setBool(QString, bool) override { co_return {}; }
    QCoro::Task<WriteOutcome> remove(QString) override { co_return {}; }
};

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

    Fixture() {
        config.loadText("BACKEND_URL=\n");
        connection = std::make_unique<BackendConnection>(config, http, deviceId, clock);
        catalog = std::make_unique<CatalogService>(*connection, preferences, directories);
        catalog->parseAndCache(generatedItems(10'000));
    }
};

Fixture& fixture() {
    static Fixture f;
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

} // namespace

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
