// LarderlyActivity: shows a running cook session outside the app window, fed only
// by the activity's attributes and content state from the host.

#include "activityprogram.h"

#include <QDateTime>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    bool render = false;
    for (int i = 1; i < argc; ++i)
        render = render || qstrcmp(argv[i], "--render-png") == 0;
    // A rendered frame needs no screen.
    if (render)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("LarderlyActivity"));

    const ActivityCommandLine command = parseActivityCommandLine(
        app.arguments().mid(1), ActivityDate::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch()));
    if (const auto* error = std::get_if<ActivityCommandLineError>(&command)) {
        std::fprintf(stderr, "LarderlyActivity: %s\n", qPrintable(error->message));
        return 2;
    }
    if (const auto* request = std::get_if<ActivityRenderRequest>(&command))
        return renderActivityFrame(*request);
    return runLiveActivity();
}
