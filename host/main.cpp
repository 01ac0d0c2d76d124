// larderly: the desktop host. It shows the app in a window that opens phone-sized
// (and can be resized down to 360 x 600) and answers the platform channels' native side.

#include "app.h"
#include "liveactivityhost.h"
#include "platform/desktopplatform.h"
#include "selftest.h"
#include "singleinstance.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickView>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace std::chrono_literals;

int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    const bool selfTest = SelfTest::requested(argc, argv);
    if (selfTest)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("larderly"));
    QGuiApplication::setOrganizationName(QStringLiteral("larderly"));
    // Ties the window to the launcher entry of that name (Wayland's app id; on X11
    // the entry's StartupWMClass matches the window's class, the application name).
    QGuiApplication::setDesktopFileName(QStringLiteral(LARDERLY_APP_ID));

    // One instance per user, since all of them would write the same files. The
    // self-test runs on fresh files of its own and stays out of it.
    SingleInstance instance;
    if (!selfTest) {
        QString error;
        switch (instance.claim(5s, &error)) {
        case SingleInstance::Role::Primary:
            break;
        case SingleInstance::Role::HandedOver:
            return 0;
        case SingleInstance::Role::Failed:
            std::fprintf(stderr, "larderly: %s\n", qPrintable(error));
            return 1;
        }
    }

    // The self-test runs on fresh files of its own, or on the folder it was
    // given, never the user's. Other runs make no folder for it: a killed run
    // would leave it behind.
    std::optional<QTemporaryDir> selfTestRoot;
    QString selfTestFolder;
    if (selfTest) {
        selfTestFolder = SelfTest::dataFolder(argc, argv);
        if (selfTestFolder.isEmpty())
            selfTestFolder = selfTestRoot.emplace().path();
    }
    DesktopPlatform platform(selfTestFolder);
    const auto liveActivity = installLiveActivityHost(platform.channels());

    LarderlyApp larderly(platform.seams());
    QQuickView view;
    view.setTitle(QStringLiteral("Larderly"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    // Users resize and maximise the window; the pages keep to a phone-wide
    // column, and below this they would no longer fit.
    view.setMinimumSize(QSize(360, 600));
    QObject::connect(&instance, &SingleInstance::raiseRequested, &view, [&view] {
        qInfo().noquote() << "[host] another start handed over: window raised";
        // Still starting: the window comes up by itself.
        if (!view.isVisible())
            return;
        if (view.windowState() & Qt::WindowMinimized)
            view.showNormal();
        view.raise();
        view.requestActivate();
    });
    if (selfTest)
        SelfTest::arm(view, larderly, sinceStart);
    launch(larderly, view);
    return app.exec();
}
