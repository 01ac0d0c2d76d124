/*
 * Codes the title and the content state by key, and hashes the state. Each field passes through
 * four places that must stay in step: its key, toJson(), fromJson() and the hash. A key written
 * but not read would lose its value on the way across.
 */
#include "larderlyactivityattributes.h"

#include <QHashFunctions>

using namespace strictjson;

namespace {
constexpr std::string_view kStartedAt = "startedAt";
constexpr std::string_view kTotalMinutes = "totalMinutes";
constexpr std::string_view kCompletedSteps = "completedSteps";
constexpr std::string_view kTotalSteps = "totalSteps";
constexpr std::string_view kRunningTimers = "runningTimers";
constexpr std::string_view kFinishedTimers = "finishedTimers";
constexpr std::string_view kNextTimerLabel = "nextTimerLabel";
constexpr std::string_view kTitle = "title";
} // namespace

Json ContentState::toJson() const {
    Json j = Json::object();
    // Seconds since 2001, not Unix milliseconds: a start at 978307260000 ms is written as 60.0.
    j[std::string(kStartedAt)] = startedAt.secondsSinceReference();
    j[std::string(kTotalMinutes)] = totalMinutes;
    j[std::string(kCompletedSteps)] = completedSteps;
    j[std::string(kTotalSteps)] = totalSteps;
    j[std::string(kRunningTimers)] = runningTimers;
    j[std::string(kFinishedTimers)] = finishedTimers;
    j[std::string(kNextTimerLabel)] = toStd(nextTimerLabel);
    return j;
}

ContentState ContentState::fromJson(const Json& json) {
    requireObject(json, "state");
    ContentState s;
    // The number is taken as it is, with no range check, and the counts below may likewise be
    // negative or have more steps completed than there are in total.
    s.startedAt = ActivityDate::fromSecondsSinceReference(requireDouble(json, kStartedAt));
    s.totalMinutes = requireInteger(json, kTotalMinutes);
    s.completedSteps = requireInteger(json, kCompletedSteps);
    s.totalSteps = requireInteger(json, kTotalSteps);
    s.runningTimers = requireInteger(json, kRunningTimers);
    s.finishedTimers = requireInteger(json, kFinishedTimers);
    s.nextTimerLabel = requireString(json, kNextTimerLabel);
    return s;
}

Json LarderlyActivityAttributes::toJson() const {
    Json j = Json::object();
    j[std::string(kTitle)] = toStd(title);
    return j;
}

LarderlyActivityAttributes LarderlyActivityAttributes::fromJson(const Json& json) {
    requireObject(json, "attributes");
    return LarderlyActivityAttributes{requireString(json, kTitle)};
}

size_t qHash(const ContentState& s, size_t seed) noexcept {
    // These are the fields operator== compares; hashing one it ignores would let equal states hash
    // differently.
    return qHashMulti(seed, s.startedAt, s.totalMinutes, s.completedSteps, s.totalSteps, s.runningTimers,
                      s.finishedTimers, s.nextTimerLabel);
}
