// Database throughput: a burst of pantry upserts issued without waiting (as the
// pantry controller issues them) followed by one awaited read, and one full read
// of a 10,000-row table.

#include "benchmain.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "platform/appdirectories.h"

#include <QCoroTask>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int rowCount = 10'000;

// The first field differs for each i, so no row replaces another and a full table holds rowCount
// rows. The amount text is null for every third item: item(6) has none, item(7) has "7 g".
PantryItemsCompanion item(int i) {
    return {QStringLiteral("ingredient-%1").arg(i),
            QStringLiteral("Ingredient %1").arg(i),
            QStringLiteral("g"),
            std::int64_t(i % 12),
            std::int64_t(i % 30),
            i % 3 ? std::optional<QString>(QStringLiteral("%1 g").arg(i)) : std::nullopt,
            std::nullopt};
}

// A database in a fresh temporary folder, already opened.
struct OpenDatabase {
    // Members are destroyed in reverse order, so db goes before the folder its files lie in.
    QTemporaryDir dir;
    FixedAppDirectories dirs{dir.path()};
    AppDatabase db{openConnection(dirs)};
    // Waiting for a read here keeps the cost of opening out of the timed loops.
    OpenDatabase() { QCoro::waitFor(db.allPantryItems()); }
};

void unawaitedUpsertsThenRead(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<OpenDatabase>();
        state.ResumeTiming();

        for (int i = 0; i < rowCount; ++i)
            (void)database->db.upsertPantryItem(item(i));
        // The upserts' tasks were dropped, so this read is the only wait, and its row count shows
        // whether it saw them all.
        const QList<DbPantryItem> rows = QCoro::waitFor(database->db.allPantryItems());
        if (rows.size() != rowCount)
            state.SkipWithError("rows missing");

        // Destroyed here rather than at the end of the scope, so that teardown is not timed.
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(unawaitedUpsertsThenRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void readAllRows(benchmark::State& state) {
    OpenDatabase database;
    for (int i = 0; i < rowCount; ++i)
        (void)database.db.upsertPantryItem(item(i));
    // Waits out the burst of writes, so that the loop below times reads alone.
    QCoro::waitFor(database.db.allPantryItems());
    for (auto _ : state) {
        const QList<DbPantryItem> rows = QCoro::waitFor(database.db.allPantryItems());
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(readAllRows)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Core); }
