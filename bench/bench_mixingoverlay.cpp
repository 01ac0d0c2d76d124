// The plan wizard's mixing overlay while the backend streams: the whole app
// state on an offscreen 390 × 844 window, two recipes in the plan, the
// optimized launch against a fake backend that sends 200 progress events over
// 10 s and then the merged timeline. Reported per run:
//   - max_frame_gap_ms: the longest time between two frames drawn while the
//     overlay shows (its pulse, countdown and card entrances animate all along),
//     from its second second on: the stream, the reveals and the blur's hand-over;
//   - first_second_gap_ms: the same during the overlay's first second, which
//     holds its making (the overlay's QML compiled on first use) and the grab;
//   - max_ui_stall_ms: the longest time the UI thread did not come back to its
//     event loop (a 1 ms timer's longest lateness) from the second second on.
// BENCH_TRACE=1 prints every gap over 30 ms with its time since the overlay came.
// The render loop paces frames at the display's rate (about 16.7 ms here), so
// a gap near that figure means no frame was missed.

#include "data/catalog.h"
#include "services/config.h"
#include "state/cartcontroller.h"

#include "apprig.h"
#include "awaittask.h"
#include "benchmain.h"
#include "fakebackend.h"
#include "testsupport.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QTimer>

#include <memory>

namespace {

constexpr int progressEvents = 200;
constexpr int streamMs = 10000;

struct Rig : AppRig {
    Rig() {
        backend = std::make_unique<FakeBackend>();
        assets.put(QString::fromLatin1(Config::assetPath),
                   "BACKEND_URL=" + backend->baseUrl().toUtf8() + "/\nAPI_TOKEN=bench\nMIXPANEL_TOKEN=\n");
        const QString recipes = QString::fromLatin1(Catalog::assetPath);
        assets.put(recipes, ResourceAssetBundle().load(recipes));
        start({.assets = true, .urls = true});
    }

    void answerSlowly() {
        QList<QByteArray> pieces;
        for (int i = 0; i < progressEvents; ++i)
            pieces.append(QStringLiteral("event: progress\ndata: {\"step\":\"plan\",\"message\":\"Step %1\"}\n\n")
                              .arg(i + 1)
                              .toUtf8());
        pieces.append("event: done\ndata: {\"mix_id\":\"bench\",\"timeline\":[]}\n\n");
        backend->setReply("/v1/mix", FakeReply::events(pieces, streamMs / progressEvents));
    }
};

void BM_MixingOverlayWhileStreaming(benchmark::State& state) {
    Rig rig;
    rig.answerSlowly();
    double worstGap = 0;
    double worstStall = 0;
    double worstFirst = 0;
    for (auto _ : state) {
        CartController& cart = rig.app->state()->cart();
        cart.clear();
        cart.add(QStringLiteral("chicken-burrito-bowl"), 2);
        cart.add(QStringLiteral("easy-korean-beef-bowls"), 2);
        ScreenView page(rig.engine, "PlanWizardScreen");
        page.show();
        QObject* vm = page.viewModel<QObject>();
        QMetaObject::invokeMethod(vm, "next");
        QMetaObject::invokeMethod(vm, "next");
        QMetaObject::invokeMethod(vm, "chooseStrategy", Q_ARG(QString, QStringLiteral("optimized")));

        QElapsedTimer clock;
        clock.start();
        qint64 lastFrame = -1;
        qint64 mixingSince = -1;
        double gap = 0;
        double firstGap = 0;
        const auto steady = [&](qint64 now) { return mixingSince >= 0 && now - mixingSince > 1000000000; };
        QObject::connect(&page.view, &QQuickWindow::frameSwapped, &page.view, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (lastFrame >= 0 && vm->property("mixing").toBool()) {
                if (mixingSince < 0)
                    mixingSince = lastFrame;
                if (qEnvironmentVariableIsSet("BENCH_TRACE") && now - lastFrame > 30000000)
                    qInfo("gap %.1f ms at %.2f s", double(now - lastFrame) / 1e6, double(now - mixingSince) / 1e9);
                (steady(now) ? gap : firstGap) = std::max(steady(now) ? gap : firstGap, double(now - lastFrame) / 1e6);
            }
            lastFrame = now;
        });
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(1);
        qint64 lastProbe = clock.nsecsElapsed();
        double stall = 0;
        QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (steady(now))
                stall = std::max(stall, double(now - lastProbe) / 1e6 - 1.0);
            lastProbe = now;
        });
        probe.start();
        QMetaObject::invokeMethod(vm, "next");
        if (!waitUntil([vm] { return !vm->property("mixing").toBool(); }, streamMs * 3))
            state.SkipWithError("the mix did not end");
        probe.stop();
        worstGap = std::max(worstGap, gap);
        worstFirst = std::max(worstFirst, firstGap);
        worstStall = std::max(worstStall, stall);
        page.close();
    }
    state.counters["max_frame_gap_ms"] = worstGap;
    state.counters["max_ui_stall_ms"] = worstStall;
    state.counters["first_second_gap_ms"] = worstFirst;
}
BENCHMARK(BM_MixingOverlayWhileStreaming)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Gui); }
