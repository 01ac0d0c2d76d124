#include "selftest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace SelfTest {

void arm(QQuickView& view, const QElapsedTimer& sinceStart) {
    auto failures = std::make_shared<int>(0);
    QObject::connect(view.engine(), &QQmlEngine::warnings, &view, [failures](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            std::fprintf(stderr, "QML: %s\n", qPrintable(w.toString()));
        *failures += int(warnings.size());
    });
    QObject::connect(&view, &QQuickView::statusChanged, &view, [failures, &view](QQuickView::Status status) {
        if (status == QQuickView::Error) {
            for (const QQmlError& e : view.errors())
                std::fprintf(stderr, "QML: %s\n", qPrintable(e.toString()));
            ++*failures;
            QCoreApplication::exit(1);
        }
    });
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [failures, &sinceStart] {
        std::fprintf(stderr, "self-test: first frame after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
        // Let bindings and deferred loads settle for a moment, then judge.
        QTimer::singleShot(200, [failures] { QCoreApplication::exit(*failures == 0 ? 0 : 1); });
    }, Qt::SingleShotConnection);
    // A view that never draws is a failure too.
    QTimer::singleShot(30000, [] {
        std::fprintf(stderr, "self-test: no frame within 30 s\n");
        QCoreApplication::exit(1);
    });
}

} // namespace SelfTest
