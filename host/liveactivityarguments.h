#pragma once
// The "larderly/live_activity" channel's argument maps as the activity's types.
// "start" carries "title" and the seven state entries, "update" the state entries
// alone. Every entry must be there with the channel's type: text for the title and
// the label, a 64-bit integer for the counts and for "startedAtMillis" (a double,
// even a whole one, is refused). Other keys are ignored.
//
// Date coding: "startedAtMillis" is whole milliseconds since the Unix epoch; the
// content state's `startedAt` holds seconds since 2001-01-01T00:00:00Z as a double,
// the phone's standard date coding, so the value sent to the activity program is
// (startedAtMillis - 978307200000) / 1000.

#include "larderlyactivityattributes.h"

#include <QVariant>

struct LiveActivityStart {
    LarderlyActivityAttributes attributes;
    ContentState state;
};

// Both throw PlatformException with code "bad-arguments", naming the key.
[[nodiscard]] LiveActivityStart liveActivityStartFromChannel(const QVariant& arguments);
[[nodiscard]] ContentState liveActivityStateFromChannel(const QVariant& arguments);
