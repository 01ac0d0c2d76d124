// larderly: the desktop host. It shows the app in a phone-sized window.

#include "app.h"
#include "selftest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();

    const bool selfTest = [&] {
        for (int i = 1; i < argc; ++i)
            if (qstrcmp(argv[i], "--self-test") == 0)
                return true;
        return false;
    }();
    if (selfTest)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("larderly"));
    QGuiApplication::setOrganizationName(QStringLiteral("larderly"));

    QQuickView view;
    view.setTitle(QStringLiteral("Larderly"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    AppEntry::prepareEngine(*view.engine());
    if (selfTest)
        SelfTest::arm(view, sinceStart);
    view.setSource(AppEntry::mainQmlUrl());
    if (view.status() == QQuickView::Error)
        return 1;
    view.show();
    return app.exec();
}
