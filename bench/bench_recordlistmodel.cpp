// A list model over a long list, synced with the next state of its owner's list:
// 50,000 scan jobs (a queue grown by a long run of captures) and one job more,
// one fewer, moved to the front or changed, as one scan changes the queue; and
// changes of many rows at once, every other job gone or the order reversed.
// Targets: at most 16 ms (one frame) per sync of one added row, 50 ms for the
// changes of many rows.

#include "benchmain.h"
#include "data/scanjob.h"
#include "utils/recordlistmodel.h"

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {
constexpr int rowCount = 50'000;

ScanJob job(int i) {
    ScanJob job;
    job.id = QStringLiteral("scan_%1_%2").arg(1'700'000'000'000'000LL + i).arg(i * 7919 % 1048576);
    job.capturedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000LL + i * 1000LL);
    job.status = i % 3 ? ScanJobStatus::confirmed : ScanJobStatus::ready;
    job.imagePath = QStringLiteral("/home/user/.local/share/larderly/scans/scan_%1.jpg").arg(i / 4);
    job.result = ScanResult{QStringLiteral("Product %1").arg(i), 1,  QStringLiteral("pcs"), std::nullopt, 7,
                            QStringLiteral("product-%1").arg(i), 0.9};
    return job;
}

QList<ScanJob> jobs() {
    QList<ScanJob> list;
    list.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i)
        list.append(job(i));
    return list;
}

enum class Change { Added, Removed, MovedToFront, Changed, EveryOtherRemoved, Reversed };

// Each round syncs the changed list (timed) and then the list back (not timed).
void syncOneChange(benchmark::State& state, Change change) {
    const QList<ScanJob> base = jobs();
    QList<ScanJob> changed = base;
    switch (change) {
    case Change::Added:
        changed.append(job(rowCount));
        break;
    case Change::Removed:
        changed.removeAt(rowCount / 2);
        break;
    case Change::MovedToFront:
        changed.move(rowCount / 2, 0);
        break;
    case Change::Changed:
        changed[rowCount / 2] = changed[rowCount / 2].copyWith(ScanJobStatus::discarded);
        break;
    case Change::EveryOtherRemoved:
        changed.clear();
        for (int i = 0; i < rowCount; i += 2)
            changed.append(base.at(i));
        break;
    case Change::Reversed:
        std::reverse(changed.begin(), changed.end());
        break;
    }
    RecordListModel<ScanJob> model([](const ScanJob& j) { return j.id; });
    model.sync(base);
    for (auto _ : state) {
        model.sync(changed);
        state.PauseTiming();
        model.sync(base);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

void oneRowAdded(benchmark::State& state) { syncOneChange(state, Change::Added); }
void oneRowRemoved(benchmark::State& state) { syncOneChange(state, Change::Removed); }
void oneRowMovedToTheFront(benchmark::State& state) { syncOneChange(state, Change::MovedToFront); }
void oneRowChanged(benchmark::State& state) { syncOneChange(state, Change::Changed); }
void everyOtherRowRemoved(benchmark::State& state) { syncOneChange(state, Change::EveryOtherRemoved); }
void orderReversed(benchmark::State& state) { syncOneChange(state, Change::Reversed); }

BENCHMARK(oneRowAdded)->Unit(benchmark::kMillisecond);
BENCHMARK(oneRowRemoved)->Unit(benchmark::kMillisecond);
BENCHMARK(oneRowMovedToTheFront)->Unit(benchmark::kMillisecond);
BENCHMARK(oneRowChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(everyOtherRowRemoved)->Unit(benchmark::kMillisecond);
BENCHMARK(orderReversed)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Core); }
