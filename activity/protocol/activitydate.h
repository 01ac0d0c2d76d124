#pragma once
// The content state's start time, coded the way the phone's standard date coding
// does it: a JSON number of seconds since the reference date 2001-01-01T00:00:00Z,
// with a fraction when needed. The channel carries whole milliseconds since the
// Unix epoch ("startedAtMillis"); the host converts once when it builds the state.

#include <QtGlobal>

#include <compare>

class ActivityDate {
public:
    // 2001-01-01T00:00:00Z in milliseconds since the Unix epoch.
    static constexpr qint64 referenceEpochMSecs = 978'307'200'000;

    constexpr ActivityDate() = default;
    [[nodiscard]] static constexpr ActivityDate fromSecondsSinceReference(double seconds) {
        ActivityDate d;
        d.m_seconds = seconds;
        return d;
    }
    [[nodiscard]] static constexpr ActivityDate fromMSecsSinceEpoch(qint64 ms) {
        // Exact for every millisecond within 2^53 ms of the epoch (some 285,000 years).
        return fromSecondsSinceReference((double(ms) - double(referenceEpochMSecs)) / 1000.0);
    }

    [[nodiscard]] constexpr double secondsSinceReference() const { return m_seconds; }
    // Milliseconds since the Unix epoch, to the nearest one (so that a date made from
    // milliseconds gives them back); saturates far outside any real date.
    [[nodiscard]] qint64 toMSecsSinceEpoch() const;
    [[nodiscard]] constexpr ActivityDate addSeconds(double seconds) const {
        return fromSecondsSinceReference(m_seconds + seconds);
    }
    // Seconds from `earlier` to this date (negative when this date comes first).
    [[nodiscard]] constexpr double secondsSince(ActivityDate earlier) const { return m_seconds - earlier.m_seconds; }

    constexpr auto operator<=>(const ActivityDate&) const = default;

private:
    double m_seconds = 0.0;
};

[[nodiscard]] size_t qHash(ActivityDate date, size_t seed = 0) noexcept;
