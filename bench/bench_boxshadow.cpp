// What one shadow look costs to make: the blurred picture of a whole box (as
// every item once made for itself) against the small picture that boxes of
// any size now share (at half the pixels where the blur is wide), for the
// looks of the start screen's card, the tab bar and the round button. The
// counter `bytes` is one picture's size.

#include "benchmain.h"
#include "widgets/boxshadowitem.h"

#include <benchmark/benchmark.h>

namespace {

struct Look {
    QSize box;
    double radius;
    double blur;
    int offset;
};

constexpr Look looks[] = {
    {{306, 226}, 26, 28, 10}, // the start screen's meal card
    {{342, 64}, 32, 18, 6},   // the floating tab bar
    {{56, 56}, 28, 8, 4},     // the round button
};

int marginOf(const Look& look) {
    BoxShadowItem item;
    item.setBlurRadius(look.blur);
    item.setOffsetY(look.offset);
    return item.margin();
}

void BM_ShadowPicture(benchmark::State& state) {
    const Look& look = looks[state.range(0)];
    const bool shared = state.range(1) != 0;
    const double sigma = BoxShadowItem::sigmaFor(look.blur);
    const int margin = marginOf(look);
    const QSize box = shared ? BoxShadowItem::picturedBox(look.box, look.radius, sigma) : look.box;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QImage picture = BoxShadowItem::shadowImage(box, look.radius, sigma, margin, QColor(0, 0, 0, 20),
                                                          shared ? BoxShadowItem::detailFor(sigma) : 1.0);
        bytes = picture.sizeInBytes();
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ShadowPicture)
    ->ArgNames({"look", "shared"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Gui); }
