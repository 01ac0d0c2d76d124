// larderly: the desktop host. It shows the app in a window that opens phone-sized
// (and can be resized down to 360 x 600) and answers the platform channels' native side.

#include "app.h"
#include "liveactivityhost.h"
#include "platform/desktopplatform.h"
#include "selftest.h"
#include "singleinstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickView>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

using namespace std::chrono_literals;

namespace {
// Why this start failed, on stderr and as a desktop notification: a start from
// the launcher has no console, and no window yet. The call waits (briefly) for
// the notification service, so the message is out before the process ends;
// without a session bus or the service, stderr is all.
void reportStartFailure(const QString& why) {
    std::fprintf(stderr, "larderly: %s\n", qPrintable(why));
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QStringLiteral("Larderly") << uint(0) << QString() << QStringLiteral("Larderly cannot start") << why
           << QStringList() << QVariantMap() << int(-1);
    (void)QDBusConnection::sessionBus().call(notify, QDBus::Block, 3000);
}
} // namespace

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
        // A running one that is ending still saves what was queued: it is
        // given a minute before this start gives up.
        switch (instance.claim(5s, 60s, &error)) {
        case SingleInstance::Role::Primary:
            break;
        case SingleInstance::Role::HandedOver:
            return 0;
        case SingleInstance::Role::Failed:
            reportStartFailure(error);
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
