#include "selftest.h"

#include "app.h"
#include "appstate.h"
#include "state/profilecontroller.h"
#include "state/tabrouter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace SelfTest {

namespace {

// Peak resident memory of this process in KiB (Linux), 0 when unknown.
long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Which route a page shows, by its QML type ("shell", "onboarding").
std::string routeName(const QObject* page) {
    const char* type = page->metaObject()->className();
    if (std::strncmp(type, "AppShell", 8) == 0)
        return "shell";
    if (std::strncmp(type, "OnboardingFlow", 14) == 0)
        return "onboarding";
    return type;
}

// Prints when the first frame that shows the root router's route (onboarding or
// the shell) is swapped. The route is read while the scene is synchronised, when
// the UI thread is held, so the frame swapped next is the one that holds it.
void reportFirstContent(QQuickView& view, const QElapsedTimer& sinceStart) {
    struct Probe {
        std::atomic_bool synced{false};
        std::atomic_bool reported{false};
        std::string route; // written before `synced`, read after it
    };
    auto probe = std::make_shared<Probe>();
    QObject::connect(
        &view, &QQuickWindow::beforeSynchronizing, &view,
        [probe, &view] {
            if (probe->synced)
                return;
            const QQuickItem* root = view.rootObject();
            const auto* route = root ? root->findChild<QObject*>(QStringLiteral("routeLoader")) : nullptr;
            const auto* page = route ? route->property("item").value<QObject*>() : nullptr;
            if (page) {
                probe->route = routeName(page);
                probe->synced = true;
            }
        },
        Qt::DirectConnection);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [probe, &sinceStart] {
            if (probe->synced && !probe->reported.exchange(true)) {
                const long long ms = sinceStart.elapsed();
                std::fprintf(stderr, "self-test: first content after %lld ms (%s, peak memory %.1f MiB)\n", ms,
                             probe->route.c_str(), peakKiB() / 1024.0);
            }
        },
        Qt::DirectConnection);
}

void finish(const std::shared_ptr<int>& failures) {
    std::fprintf(stderr, "self-test: peak memory %.1f MiB\n", peakKiB() / 1024.0);
    QCoreApplication::exit(*failures == 0 ? 0 : 1);
}

} // namespace

bool requested(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--self-test") == 0 || qstrncmp(argv[i], "--self-test=", 12) == 0)
            return true;
    return false;
}

QString dataFolder(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--self-test=", 12) == 0)
            return QString::fromLocal8Bit(argv[i] + 12);
    return {};
}

void arm(QQuickView& view, LarderlyApp& app, const QElapsedTimer& sinceStart) {
    auto failures = std::make_shared<int>(0);
    QObject::connect(view.engine(), &QQmlEngine::warnings, &view, [failures](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            std::fprintf(stderr, "QML: %s\n", qPrintable(w.toString()));
        *failures += int(warnings.size());
    });
    reportFirstContent(view, sinceStart);
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [failures, &app, &sinceStart] {
            std::fprintf(stderr, "self-test: first frame after %lld ms\n",
                         static_cast<long long>(sinceStart.elapsed()));
            // Walk the shell once the profile has loaded: leave onboarding, visit every tab.
            auto* timer = new QTimer(QCoreApplication::instance());
            auto step = std::make_shared<int>(0);
            QObject::connect(timer, &QTimer::timeout, timer, [timer, step, failures, &app] {
                AppState* state = app.state();
                if (!state || !state->profile().isLoaded())
                    return;
                const int s = (*step)++;
                if (s == 0 && !state->profile().onboardingComplete())
                    state->profile().setOnboardingComplete();
                else if (s >= 1 && s <= 5)
                    state->tabs().switchTo(s % 5); // Recipes, Scan, Pantry, Profile, Today
                else if (s > 5) {
                    timer->stop();
                    timer->deleteLater();
                    finish(failures);
                }
            });
            timer->start(300);
        },
        Qt::SingleShotConnection);
    // A view that never draws is a failure too.
    QTimer::singleShot(60000, [] {
        std::fprintf(stderr, "self-test: did not finish within 60 s\n");
        QCoreApplication::exit(1);
    });
}

} // namespace SelfTest
