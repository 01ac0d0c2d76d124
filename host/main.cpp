// larderly: the desktop host. It shows the app in a phone-sized window and
// answers the platform channels' native side.

#include "app.h"
#include "liveactivityhost.h"
#include "platform/desktopplatform.h"
#include "selftest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickView>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    const bool selfTest = SelfTest::requested(argc, argv);
    if (selfTest)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("larderly"));
    QGuiApplication::setOrganizationName(QStringLiteral("larderly"));

    // The self-test runs on fresh files of its own, never the user's.
    QTemporaryDir selfTestRoot;
    DesktopPlatform platform(selfTest ? selfTestRoot.path() : QString());
    const auto liveActivity = installLiveActivityHost(platform.channels());

    LarderlyApp larderly(platform.seams());
    QQuickView view;
    view.setTitle(QStringLiteral("Larderly"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    if (selfTest)
        SelfTest::arm(view, larderly, sinceStart);
    launch(larderly, view);
    return app.exec();
}
