/*
 * Parses the command line and carries out either of its two outcomes that do work. A render
 * request goes straight through the scene to an image file. The live run prepares the endpoint,
 * takes its lock, listens, and then lets signals drive it: the server's changes feed the window,
 * and its end or an idle timeout quits the event loop. Both paths load fonts, so a QGuiApplication
 * must exist before either is called.
 */
#include "activityprogram.h"

#include "activityendpoint.h"
#include "activityserver.h"
#include "activitywindow.h"

#include <QGuiApplication>
#include <QLockFile>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
void complain(const QString& message) { std::fprintf(stderr, "LarderlyActivity: %s\n", qPrintable(message)); }

QString decodeError(const QString& option, const strictjson::JsonError& e) {
    return option + QStringLiteral(": ") + QString::fromUtf8(e.what());
}
} // namespace

// Stops at the first problem and returns only that message. Unknown, valueless and repeated
// options are found first, then absent required ones, and only then are the values decoded.
ActivityCommandLine parseActivityCommandLine(const QStringList& arguments, ActivityDate now) {
    if (arguments.isEmpty())
        return ActivityLiveRequest{};

    QHash<QString, QString> values;
    const QStringList known = {QStringLiteral("--render-png"), QStringLiteral("--presentation"),
                               QStringLiteral("--attributes"), QStringLiteral("--state"),
                               QStringLiteral("--now"),        QStringLiteral("--scale")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (!known.contains(option))
            return ActivityCommandLineError{QStringLiteral("unknown argument \"%1\"").arg(option)};
        if (i + 1 >= arguments.size())
            return ActivityCommandLineError{QStringLiteral("%1 needs a value").arg(option)};
        if (values.contains(option))
            return ActivityCommandLineError{QStringLiteral("%1 given twice").arg(option)};
        // The next argument is taken as the value whatever it looks like, so "--state --now"
        // stores "--now" as the state. The increment makes the loop go on after the value.
        values.insert(option, arguments.at(++i));
    }
    // Checked after the loop because the options may come in any order. The time and the scale are
    // not listed, as both have defaults.
    for (const char* required : {"--render-png", "--presentation", "--attributes", "--state"})
        if (!values.contains(QLatin1String(required)))
            return ActivityCommandLineError{QStringLiteral("%1 is required").arg(QLatin1String(required))};

    ActivityRenderRequest r;
    r.file = values.value(QStringLiteral("--render-png"));
    if (r.file.isEmpty())
        return ActivityCommandLineError{QStringLiteral("--render-png needs a file name")};
    const QString presentation = values.value(QStringLiteral("--presentation"));
    const auto kind = parseActivityPresentationKind(presentation);
    if (!kind)
        return ActivityCommandLineError{
            QStringLiteral("--presentation: \"%1\" is none of lock, compact, minimal, expanded").arg(presentation)};
    r.kind = *kind;
    // Parsing and decoding both report through JsonError. Attributes and state have separate try
    // blocks so that the message can name the option at fault.
    try {
        r.attributes = LarderlyActivityAttributes::fromJson(
            strictjson::parse(values.value(QStringLiteral("--attributes")).toUtf8()));
    } catch (const strictjson::JsonError& e) {
        return ActivityCommandLineError{decodeError(QStringLiteral("--attributes"), e)};
    }
    try {
        r.state = ContentState::fromJson(strictjson::parse(values.value(QStringLiteral("--state")).toUtf8()));
    } catch (const strictjson::JsonError& e) {
        return ActivityCommandLineError{decodeError(QStringLiteral("--state"), e)};
    }
    r.now = now;
    if (values.contains(QStringLiteral("--now"))) {
        bool ok = false;
        const qint64 ms = values.value(QStringLiteral("--now")).toLongLong(&ok);
        // The flag is needed because failed parsing also yields 0, which is itself a valid time:
        // the epoch. Negative values are accepted as times before it.
        if (!ok)
            return ActivityCommandLineError{
                QStringLiteral("--now: not a whole number of milliseconds since the epoch")};
        r.now = ActivityDate::fromMSecsSinceEpoch(ms);
    }
    if (values.contains(QStringLiteral("--scale"))) {
        bool ok = false;
        r.scale = values.value(QStringLiteral("--scale")).toDouble(&ok);
        if (!ok || r.scale < 0.5 || r.scale > 8)
            return ActivityCommandLineError{QStringLiteral("--scale: a number from 0.5 to 8")};
    }
    return r;
}

int renderActivityFrame(const ActivityRenderRequest& request) {
    const LarderlyActivityLiveActivity scene(request.attributes, request.state,
                                             ActivityRenderContext{request.now, ActivityFonts::load()});
    const QImage image = scene.render(request.kind, request.scale);
    if (!image.save(request.file, "PNG")) {
        complain(QStringLiteral("cannot write %1").arg(request.file));
        return 1;
    }
    return 0;
}

int runLiveActivity(int idleExitMs) {
    QString error;
    const std::optional<ActivityEndpoint> endpoint = ActivityEndpoint::prepare(&error);
    if (!endpoint) {
        complain(error);
        return 1;
    }
    QLockFile lock(endpoint->lockPath());
    // A zero timeout means no waiting for the current holder. The lock must be taken before
    // listening, because listening replaces the socket file and would cut off a running instance.
    // Declared before the server, it is also released after the server is gone.
    if (!tryLockPrivate(lock, std::chrono::milliseconds(0)))
        return 0; // another instance shows the activity

    ActivityServer server(::geteuid());
    if (!server.listen(endpoint->socketPath(), &error)) {
        complain(QStringLiteral("cannot listen at %1: %2").arg(endpoint->socketPath(), error));
        return 1;
    }

    ActivityWindow window(ActivityFonts::load());
    QTimer idle;
    idle.setSingleShot(true);
    // The timer fires once and looks at the state only then: an activity live at that moment keeps
    // the program running.
    QObject::connect(&idle, &QTimer::timeout, qApp, [&server] {
        if (!server.live())
            QCoreApplication::quit();
    });
    idle.start(idleExitMs);

    // Start and update both arrive here. The window gets its content before it is first shown, and
    // later changes only replace the content.
    QObject::connect(&server, &ActivityServer::changed, &window, [&server, &window] {
        if (!server.live())
            return;
        window.present(*server.live());
        if (!window.isVisible())
            window.show();
    });
    // Leave once the reply to "end" has gone out.
    QObject::connect(&server, &ActivityServer::ended, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return QGuiApplication::exec();
}
