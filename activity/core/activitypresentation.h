#pragma once
// Everything that decides what the activity shows, computed from the attributes,
// the content state and the render time alone. The views only lay these values
// out, so the rules are tested here without painting anything.

#include "larderlyactivityattributes.h"
#include "localizedtext.h"

#include <QColor>

#include <optional>

// The range an elapsed clock counts over: from the session's start up to eight
// hours past the render time. It is invalid when the start lies beyond that.
struct ClockRange {
    static constexpr double kLookaheadSeconds = 8 * 60 * 60;

    ActivityDate lower;
    ActivityDate upper;

    [[nodiscard]] static ClockRange counting(ActivityDate startedAt, ActivityDate now);
    [[nodiscard]] bool isValid() const { return !(upper < lower); }
    // The clock's text at `now`: whole seconds since `lower`, held at the upper bound,
    // "H:MM:SS" from one hour on and "M:SS" below. Before the lower bound and for an
    // invalid range it reads "0:00".
    [[nodiscard]] QString text(ActivityDate now) const;

    bool operator==(const ClockRange&) const = default;
};

// The capsule at the trailing end of the lock screen's footer.
struct LockScreenPill {
    enum class Kind { Finished, Running };
    Kind kind = Kind::Running;
    QString text;
    QColor tint;       // text colour
    QColor background; // capsule colour

    bool operator==(const LockScreenPill&) const = default;
};

// The label at the leading edge of the expanded island's bottom row.
struct IslandTimerLabel {
    enum class Kind { Finished, Running };
    enum class Style { SystemOrange, Secondary };
    Kind kind = Kind::Running;
    std::optional<QString> verbatim;        // finished: shown as is
    std::optional<LocalizedText> localized; // running: "%lld timer%@"
    QString symbol;                         // "bell.fill" or "timer"
    Style style = Style::Secondary;

    [[nodiscard]] QString text() const { return verbatim ? *verbatim : localized ? localized->resolved() : QString(); }

    bool operator==(const IslandTimerLabel&) const = default;
};

struct ActivityPresentation {
    QString title;
    double progress = 0.0;              // 0 … 1; the lock-screen bar and the island bar
    QString stepsSummary;               // "3 of 12 steps"
    std::optional<LockScreenPill> pill; // none without finished or running timers
    std::optional<IslandTimerLabel> islandLabel;
    LocalizedText stepsCounter; // "%lld / %lld"
    ClockRange clockRange;

    [[nodiscard]] static ActivityPresentation make(const LarderlyActivityAttributes& attributes,
                                                   const ContentState& state, ActivityDate now);

    bool operator==(const ActivityPresentation&) const = default;
};

// Keys of the default string table that carry no arguments.
namespace ActivityText {
inline const QString cookingNow = QStringLiteral("COOKING NOW");
inline const QString elapsed = QStringLiteral("ELAPSED");
inline const QString steps = QStringLiteral("STEPS");
} // namespace ActivityText
