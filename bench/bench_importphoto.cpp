// A recipe photo from the pick to the import's review request on the fake
// backend: a 4000 x 3000 JPEG fitted as the photo library does, the image
// page's read and Base64 encoding, and the request. Reported per run: the
// whole time (the benchmark's time) and the UI thread's longest stall
// meanwhile, measured as the longest gap of a 1 ms timer on it
// ("longest_stall_ms", the worst run), which must stay within a frame (16 ms);
// the idle baseline shows how much of it the machine's load adds.

#include "data/catalog.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "platform/appdirectories.h"
#include "platform/imagepicker.h"
#include "screens/import/importviewmodel.h"
#include "services/recipeimportservice.h"
#include "state/recipecatalog.h"
#include "state/recipeimporter.h"
#include "state/savedcontroller.h"

#include "awaittask.h"
#include "benchmain.h"
#include "processmeasures.h"
#include "servicefixture.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Questions, so that a run ends on the review page and asks nothing more.
const QByteArray reviewWithQuestions =
    R"({"fields":[],"questions":[{"id":"q","question":"How many portions?"}],"confidence":"medium","canExtract":true})";

struct Rig {
    QTemporaryDir root;
    FixedAppDirectories directories{root.path()};
    ServiceFixture services;
    AppDatabase database{openConnection(directories)};
    FakeAssetBundle assets;
    Catalog catalog{database, assets};
    RecipeCatalog recipes{catalog};
    SavedController saved{database};
    RecipeImportService service{*services.connection};
    RecipeImporter importer{service, recipes, saved, directories};
    QString source;

    Rig() {
        services.backend.setReply("/v1/recipe/review", FakeReply::json(200, reviewWithQuestions));
        // A camera-sized photo with detail everywhere, so that fitting and
        // encoding do real work.
        QImage photo(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x / 8) % 256, (y / 8) % 256, int(random.bounded(256)));
        }
        source = QDir(root.path()).filePath(QStringLiteral("camera.jpg"));
        if (!photo.save(source, "JPEG", 92))
            qFatal("cannot write the source photo");
    }
};

Rig& rig() { return sharedRig<Rig>(); }

void BM_PickToReviewRequest(benchmark::State& state) {
    Rig& r = rig();
    double worst = 0;
    for (auto _ : state) {
        const qsizetype before = r.services.backend.requests("/v1/recipe/review").size();
        ImportViewModel page;
        page.setProperty("importer", QVariant::fromValue(&r.importer));

        StallMeter meter;
        QElapsedTimer timer;
        timer.start();
        const QString picked = awaitTask(PickedImage::reencode(r.source, r.directories.temporaryPath()));
        page.setProperty("imagePath", picked);
        page.start();
        page.build(QString());
        const bool requested =
            waitUntil([&] { return r.services.backend.requests("/v1/recipe/review").size() > before; }, 60000);
        const double longest = meter.longestMs();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!requested) {
            state.SkipWithError("no review request");
            break;
        }
        worst = std::max(worst, longest);
        // The review's answer, before the page goes (it removes the photo).
        waitUntil([&] { return !page.loading(); }, 60000);
    }
    state.counters["longest_stall_ms"] = worst;
}
BENCHMARK(BM_PickToReviewRequest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The same meter on an idle UI thread for as long as a run takes: what the
// machine's own load adds to the figure above.
void BM_IdleBaseline(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        StallMeter meter;
        QEventLoop idle;
        QTimer::singleShot(1000, &idle, &QEventLoop::quit);
        idle.exec();
        worst = std::max(worst, meter.longestMs());
    }
    state.counters["longest_stall_ms"] = worst;
}
BENCHMARK(BM_IdleBaseline)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) { return runBenchmarksWith<Rig>(argc, argv, BenchApplication::Gui); }
