// The mix stream when the backend sends far more than a mix answer, over the
// fake backend on 127.0.0.1 (which runs on the same UI thread): a flood of
// short lines, a flood of progress events and a line that never ends, each
// ended by the stream's bounds, and the largest answer within them. Reported
// per case, the worst of its runs:
//   - longest_stall_ms: the UI thread's longest time away from its event loop
//     while the stream runs (the longest gap of a 1 ms timer on it); a frame
//     is 16 ms. The idle case is the same timer on an idle loop: what the
//     machine's load adds;
//   - peak_mib: the process's peak memory above where the run started (the
//     kernel's high-water mark, reset before each run).
// The label says how the stream ended.

#include "services/mixservice.h"

#include "benchmain.h"
#include "processmeasures.h"
#include "servicefixture.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qint64 MiB = 1024 * 1024;

Recipe soup() {
    Recipe recipe;
    recipe.id = QStringLiteral("soup");
    recipe.name = QStringLiteral("Soup");
    recipe.servings = 2;
    return recipe;
}

// `piece` over and over, `bytes` in all.
QList<QByteArray> repeated(const QByteArray& piece, qint64 bytes) {
    return QList<QByteArray>(qsizetype(bytes / piece.size()), piece);
}

// Runs `start(loop)` under the meters once a run, until it quits the loop; what
// `start` answers lives to the end of its run.
template <typename Start>
void measure(benchmark::State& state, Start start) {
    double stall = 0;
    double peak = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
        if (!resetPeakMemory())
            state.SkipWithError("cannot reset the peak memory");
        const qint64 before = statusKiB("VmRSS:");
        StallMeter meter;
        [[maybe_unused]] const auto running = start(loop);
        loop.exec();
        stall = std::max(stall, meter.longestMs());
        peak = std::max(peak, double(statusKiB("VmHWM:") - before) / 1024.0);
    }
    state.counters["longest_stall_ms"] = stall;
    state.counters["peak_mib"] = peak;
}

void streamFrom(benchmark::State& state, const QList<QByteArray>& pieces) {
    ServiceFixture f;
    f.backend.setReply("/v1/mix", FakeReply::events(pieces));
    MixService service(*f.connection, f.analytics);
    QString outcome;
    measure(state, [&](QEventLoop& loop) {
        std::unique_ptr<MixStream> stream = service.mix({{"soup", 2}}, {soup()});
        QObject::connect(stream.get(), &MixStream::done, [&] { outcome = QStringLiteral("done"); });
        QObject::connect(stream.get(), &MixStream::ended, [&] { outcome = QStringLiteral("ended"); });
        QObject::connect(stream.get(), &MixStream::failed,
                         [&](const MixFailure& failure) { outcome = failure.message; });
        QObject::connect(stream.get(), &MixStream::finished, &loop, &QEventLoop::quit);
        stream->start();
        return stream;
    });
    state.SetLabel(outcome.toStdString());
}

// 15 MiB of comment lines of four bytes: refused at the stream's bound.
void BM_ShortLines(benchmark::State& state) {
    streamFrom(state, repeated(QByteArray(": k\n").repeated(16 * 1024), 15 * MiB));
}
BENCHMARK(BM_ShortLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// 15 MiB of progress events: refused at the stream's count of events.
void BM_ProgressEvents(benchmark::State& state) {
    streamFrom(
        state,
        repeated(QByteArray("event: progress\ndata: {\"step\":\"s\",\"message\":\"m\"}\n\n").repeated(1024), 15 * MiB));
}
BENCHMARK(BM_ProgressEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100 MiB without a line end: refused at the bound of a line.
void BM_EndlessLine(benchmark::State& state) { streamFrom(state, repeated(QByteArray(64 * 1024, 'x'), 100 * MiB)); }
BENCHMARK(BM_EndlessLine)->Unit(benchmark::kMillisecond)->Iterations(3);

// The largest answer within the bounds: its timeline on one line just short of
// a line's bound, arriving at once.
void BM_LargestAnswer(benchmark::State& state) {
    const QByteArray open = "event: done\ndata: {\"timeline\":\"";
    streamFrom(state, {open + QByteArray(4 * MiB - open.size() - 3, 'x') + "\"}\n"});
}
BENCHMARK(BM_LargestAnswer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdleBaseline(benchmark::State& state) {
    measure(state, [](QEventLoop& loop) {
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        return 0;
    });
}
BENCHMARK(BM_IdleBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Gui); }
