#pragma once
// The two ways the program runs: live, as the activity host's display (listens on
// the endpoint and shows whatever activity the host starts), or once, rendering
// one presentation to a PNG file for tests and for looking at it.

#include "larderlyactivityliveactivity.h"

#include <QStringList>

#include <variant>

struct ActivityRenderRequest {
    QString file;
    ActivityPresentationKind kind = ActivityPresentationKind::Lock;
    LarderlyActivityAttributes attributes;
    ContentState state;
    ActivityDate now;
    double scale = 2.0;
};

struct ActivityLiveRequest {};

struct ActivityCommandLineError {
    QString message;
};

using ActivityCommandLine = std::variant<ActivityLiveRequest, ActivityRenderRequest, ActivityCommandLineError>;

// Reads the arguments after the program name:
//   --render-png FILE --presentation lock|compact|minimal|expanded --attributes JSON --state JSON
//   [--now MS] [--scale N]
// or none for the live program. `now` is the render time when --now is absent.
[[nodiscard]] ActivityCommandLine parseActivityCommandLine(const QStringList& arguments, ActivityDate now);

// Renders and writes the PNG; returns the exit code (0 on success) after saying on stderr what
// failed.
int renderActivityFrame(const ActivityRenderRequest& request);

// Runs until the host ends the activity, the window is closed, or no activity was
// started within `idleExitMs` of the start. Another instance already listening
// makes this one leave at once. Returns the exit code.
int runLiveActivity(int idleExitMs = 30'000);
