// Time to the first frame, offscreen: a bare Qt Quick window against the whole
// app (start-up, app state, root view). In process, after the application object
// exists; and as whole processes, from exec to the line the program prints on
// stderr (the bare window's first frame, larderly's first frame with content),
// with each process's peak memory by then. larderly starts twice over: fresh
// (onboarding) and later, on the files a finished self-test left (the shell).
// BM_StartupSideBySide runs the three programs in turn, round after round, so
// that a change in the machine's load touches all three alike, and reports the
// medians and the ratios to the bare window (see scripts/measure-startup.sh).

#include "app.h"
#include "benchmain.h"
#include "generatedingredients.h"
#include "platform/desktopplatform.h"
#include "services/answerlimits.h"
#include "services/catalogservice.h"

#include <QCoroSignal>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs the event loop until the view has shown a frame; answers the elapsed ms.
double waitForFrame(QQuickView& view, const QElapsedTimer& since) {
    QEventLoop loop;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return double(since.nsecsElapsed()) / 1e6;
}

void BM_BareQuickWindow(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        QQuickView view;
        view.resize(390, 844);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nRectangle { color: \"#F5F1E8\" }", QUrl());
        view.setContent(QUrl(), &component, component.create());
        view.show();
        state.SetIterationTime(waitForFrame(view, since) / 1000.0);
    }
}
BENCHMARK(BM_BareQuickWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole app's first frame, each round on a fresh folder that `prepare` fills.
void timeFirstFrame(benchmark::State& state, const std::function<void(const QString& root)>& prepare) {
    for (auto _ : state) {
        QTemporaryDir root;
        prepare(root.path());
        QElapsedTimer since;
        since.start();
        DesktopPlatform platform(root.path());
        LarderlyApp app(platform.seams());
        QQuickView view;
        view.resize(390, 844);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        launch(app, view);
        state.SetIterationTime(waitForFrame(view, since) / 1000.0);
        // Let the controllers finish loading before the app goes down.
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();
    }
}

void BM_LarderlyFirstFrame(benchmark::State& state) {
    timeFirstFrame(state, [](const QString&) {});
}
BENCHMARK(BM_LarderlyFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// An ingredient catalog cache at its bounds (AnswerLimits: the most entries,
// with the most aliases, texts as long as fill its bytes), as
// "catalog_v1.json" holds it.
QByteArray fullCatalogCache() {
    const AnswerLimits limits;
    const int aliasesEach = int(limits.catalogAliases / limits.catalogEntries);
    return generatedIngredientCatalog(limits.catalogEntries, aliasesEach,
                                      fillingTextLength(limits.catalogEntries, aliasesEach));
}

// A start on a folder whose catalog cache is that large: reading and
// indexing it (a good part of a second) is no part of the way to the first frame.
void BM_LarderlyFirstFrameFullCatalogCache(benchmark::State& state) {
    static const QByteArray cache = fullCatalogCache();
    timeFirstFrame(state, [](const QString& root) {
        const QString documents = QDir(root).filePath(QStringLiteral("documents"));
        QDir().mkpath(documents);
        QFile file(QDir(documents).filePath(QString::fromLatin1(CatalogService::cacheFileName)));
        if (!file.open(QIODevice::WriteOnly) || file.write(cache) != cache.size())
            std::fprintf(stderr, "bench_firstframe: the catalog cache could not be written\n");
    });
}
BENCHMARK(BM_LarderlyFirstFrameFullCatalogCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

struct ProcessRun {
    double msToLine = -1; // from exec to the end of the marked line; -1 when it never came
    double peakMiB = 0;   // the process's own peak resident memory when the line came; 0 when unknown
    bool exitedCleanly = false;
};

// The peak resident memory of the live process `pid` in MiB, 0 when unknown. A
// spawned child's rusage cannot stand in: the kernel counts the spawning
// process's high-water mark into it, since the child began in its memory.
double peakMiBOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Starts `program` offscreen, reads its stderr to the end, and times the first
// line that holds `marker` from just before the exec.
ProcessRun runProcess(const char* program, std::vector<std::string> arguments, const std::string& marker) {
    ProcessRun run;
    int out[2];
    if (::pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    arguments.insert(arguments.begin(), program);
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (std::string& s : strings)
            p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(env);

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, std::size_t(n));
        if (run.msToLine < 0) {
            const std::size_t at = text.find(marker);
            if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
                run.msToLine =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
                // Read before the child is reaped, while its memory is still its own.
                run.peakMiB = peakMiBOf(pid);
            }
        }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void timeProcess(benchmark::State& state, const char* program, const std::vector<std::string>& arguments,
                 const std::string& marker) {
    double peak = 0;
    for (auto _ : state) {
        const ProcessRun run = runProcess(program, arguments, marker);
        if (run.msToLine < 0 || !run.exitedCleanly) {
            state.SkipWithError("the program did not print its line or did not exit cleanly");
            return;
        }
        peak = std::max(peak, run.peakMiB);
        state.SetIterationTime(run.msToLine / 1000.0);
    }
    state.counters["peak_MiB"] = peak;
}

const char* const kBareLine = "bare window: first frame";
// The self-test goes on to walk the shell; only the time to its first content counts.
const char* const kContentLine = "self-test: first content after";

// A folder with the files a finished self-test leaves: onboarding done, so a
// start on it is a later start. Made once, on the first use.
const std::string& laterStartFolder() {
    static QTemporaryDir folder;
    static const std::string path = [] {
        const std::string p = folder.path().toStdString();
        if (!runProcess(LARDERLY_PROGRAM, {"--self-test=" + p}, kContentLine).exitedCleanly)
            std::fprintf(stderr, "bench_firstframe: the self-test that prepares the later start failed\n");
        return p;
    }();
    return path;
}

std::vector<std::string> laterStartArguments() { return {"--self-test=" + laterStartFolder()}; }

void BM_BareQuickWindowProcess(benchmark::State& state) {
    timeProcess(state, BARE_QUICK_WINDOW_PROGRAM, {}, kBareLine);
}
BENCHMARK(BM_BareQuickWindowProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LarderlyFirstContentProcess(benchmark::State& state) {
    timeProcess(state, LARDERLY_PROGRAM, {"--self-test"}, kContentLine);
}
BENCHMARK(BM_LarderlyFirstContentProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LarderlyLaterStartProcess(benchmark::State& state) {
    timeProcess(state, LARDERLY_PROGRAM, laterStartArguments(), kContentLine);
}
BENCHMARK(BM_LarderlyLaterStartProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The value below which a share `q` of `values` lies, between neighbours
// where it falls between two.
double quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }

// Bare window, fresh start and later start in turn, `rounds` times; the medians
// of each, and of each start's ratio to the bare window of its own round.
void BM_StartupSideBySide(benchmark::State& state) {
    const int rounds = int(state.range(0));
    struct Series {
        const char* name;
        const char* program;
        std::vector<std::string> arguments;
        const char* marker;
        std::vector<double> ms, peak, ratio;
    };
    std::vector<Series> series{{"bare", BARE_QUICK_WINDOW_PROGRAM, {}, kBareLine, {}, {}, {}},
                               {"fresh", LARDERLY_PROGRAM, {"--self-test"}, kContentLine, {}, {}, {}},
                               {"later", LARDERLY_PROGRAM, laterStartArguments(), kContentLine, {}, {}, {}}};
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            for (Series& s : series) {
                const ProcessRun run = runProcess(s.program, s.arguments, s.marker);
                if (run.msToLine < 0 || !run.exitedCleanly) {
                    state.SkipWithError("a program did not print its line or did not exit cleanly");
                    return;
                }
                s.ms.push_back(run.msToLine);
                s.peak.push_back(run.peakMiB);
                s.ratio.push_back(run.msToLine / series[0].ms.back());
            }
        }
        state.SetIterationTime(median(series[1].ms) / 1000.0);
    }
    for (const Series& s : series) {
        state.counters[std::string(s.name) + "_ms"] = median(s.ms);
        state.counters[std::string(s.name) + "_MiB"] = median(s.peak);
        if (&s != &series[0]) {
            // The middle half of the rounds' ratios: how far one run's median
            // can be trusted on a machine whose speed drifts.
            state.counters[std::string(s.name) + "_ratio"] = median(s.ratio);
            state.counters[std::string(s.name) + "_ratio_q1"] = quantile(s.ratio, 0.25);
            state.counters[std::string(s.name) + "_ratio_q3"] = quantile(s.ratio, 0.75);
        }
    }
}
BENCHMARK(BM_StartupSideBySide)->Arg(21)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv, BenchApplication::Gui); }
