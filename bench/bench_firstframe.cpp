// Time to the first frame, offscreen: a bare Qt Quick window against the whole
// app (start-up, app state, root view). In process, after the application object
// exists; and as whole processes, from exec to the line the program prints on
// stderr (the bare window's first frame, larderly's first frame with content),
// with each process's peak memory. The target: larderly's first content within
// 1.5 times the bare window's first frame (see scripts/measure-startup.sh).

#include "app.h"
#include "platform/desktopplatform.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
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

void BM_LarderlyFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir root;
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
BENCHMARK(BM_LarderlyFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

struct ProcessRun {
    double msToLine = -1; // from exec to the end of the marked line; -1 when it never came
    double peakMiB = 0;
    bool exitedCleanly = false;
};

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
            if (at != std::string::npos && text.find('\n', at) != std::string::npos)
                run.msToLine =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        }
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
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

void BM_BareQuickWindowProcess(benchmark::State& state) {
    timeProcess(state, BARE_QUICK_WINDOW_PROGRAM, {}, "bare window: first frame");
}
BENCHMARK(BM_BareQuickWindowProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The self-test goes on to walk the shell; only the time to its first content counts.
void BM_LarderlyFirstContentProcess(benchmark::State& state) {
    timeProcess(state, LARDERLY_PROGRAM, {"--self-test"}, "self-test: first content after");
}
BENCHMARK(BM_LarderlyFirstContentProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
