#pragma once
// What the activity shows, as the host hands it over: attributes fixed for the
// life of one activity (the title) and a content state replaced by every update.
// Both are coded by key. Decoding is strict: every key is required (null counts
// as missing), values must have the exact type (an integer key refuses 3.0),
// keys other than the listed ones are ignored. Encoding writes the keys in the
// order of the fields.

#include "activitydate.h"

#include "strictjson.h"

#include <QString>

#include <cstdint>

class LarderlyActivityAttributes {
public:
    // The content state: the values of one session at one moment.
    struct ContentState {
        ActivityDate startedAt;        // start of the cook session; the clocks count up from it
        std::int64_t totalMinutes = 0; // planned length; coded, compared and hashed, shown nowhere
        std::int64_t completedSteps = 0;
        std::int64_t totalSteps = 0;
        std::int64_t runningTimers = 0;  // step timers still counting down
        std::int64_t finishedTimers = 0; // step timers that have run out
        QString nextTimerLabel;          // label of the first finished timer, empty when none

        // Compares the seven fields in declaration order: the date, the five counts, the label.
        bool operator==(const ContentState&) const = default;

        [[nodiscard]] strictjson::Json toJson() const;
        // Throws strictjson::JsonError naming the offending key.
        [[nodiscard]] static ContentState fromJson(const strictjson::Json& json);
    };

    QString title;

    bool operator==(const LarderlyActivityAttributes&) const = default;

    [[nodiscard]] strictjson::Json toJson() const;
    [[nodiscard]] static LarderlyActivityAttributes fromJson(const strictjson::Json& json);
};

using ContentState = LarderlyActivityAttributes::ContentState;

// Combines the seven fields in declaration order, so equal states hash equally.
[[nodiscard]] size_t qHash(const ContentState& state, size_t seed = 0) noexcept;
