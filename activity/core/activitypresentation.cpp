/*
 * Turns one content state and one render time into finished display values: progress, texts,
 * colours and the clock's range. make() calls a separate rule for each value, and no rule depends
 * on another's result. The lock screen pill and the island label test the timers in the same order
 * and share their finished text, so the two agree.
 */
#include "activitypresentation.h"

#include "activitycolors.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace {
QString plural(std::int64_t count) { return count == 1 ? QString() : QStringLiteral("s"); }

double progressOf(const ContentState& s) {
    // Without this, 0 of 0 would divide to NaN, which the clamp below would pass on.
    if (s.totalSteps < 1)
        return 0.0;
    const double quotient = double(s.completedSteps) / double(s.totalSteps);
    // Capped at a full bar; a negative count of done steps never draws a bar that runs backwards.
    return std::clamp(quotient, 0.0, 1.0);
}

QString stepsSummaryOf(const ContentState& s) {
    // The plural follows the total, not the done steps: "1 of 12 steps", but "1 of 1 step".
    return QString::number(s.completedSteps) + QStringLiteral(" of ") + QString::number(s.totalSteps) +
           QStringLiteral(" step") + plural(s.totalSteps);
}

// The finished-timer text of the pill and of the island label.
QString finishedText(const ContentState& s) {
    // A label wins over the count, even with several finished timers: three finished read as the
    // label if there is one, else "3 ready".
    if (!s.nextTimerLabel.isEmpty())
        return s.nextTimerLabel;
    return QString::number(s.finishedTimers) + QStringLiteral(" ready");
}

std::optional<LockScreenPill> pillOf(const ContentState& s) {
    // Finished timers come first: with one finished and two running, the running ones are not
    // mentioned.
    if (s.finishedTimers >= 1)
        return LockScreenPill{LockScreenPill::Kind::Finished, finishedText(s), ActivityColors::readyAmber,
                              ActivityColors::readyAmberWash};
    if (s.runningTimers >= 1)
        return LockScreenPill{LockScreenPill::Kind::Running,
                              QString::number(s.runningTimers) + QStringLiteral(" timer") + plural(s.runningTimers),
                              ActivityColors::black(0.7), ActivityColors::black(0.08)};
    return std::nullopt;
}

std::optional<IslandTimerLabel> islandLabelOf(const ContentState& s) {
    if (s.finishedTimers >= 1)
        return IslandTimerLabel{IslandTimerLabel::Kind::Finished, finishedText(s), std::nullopt,
                                QStringLiteral("bell.fill"), IslandTimerLabel::Style::SystemOrange};
    if (s.runningTimers >= 1)
        return IslandTimerLabel{
            // Running text stays a key with arguments until text() resolves it; two timers give
            // the arguments 2 and "s". The finished text is verbatim instead, since it may be a
            // label that must not be looked up.
            IslandTimerLabel::Kind::Running, std::nullopt,
            LocalizedText{QStringLiteral("%lld timer%@"),
                          {QVariant::fromValue<qlonglong>(s.runningTimers), plural(s.runningTimers)}},
            QStringLiteral("timer"), IslandTimerLabel::Style::Secondary};
    return std::nullopt;
}

QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
} // namespace

ClockRange ClockRange::counting(ActivityDate startedAt, ActivityDate now) {
    return ClockRange{startedAt, now.addSeconds(kLookaheadSeconds)};
}

QString ClockRange::text(ActivityDate now) const {
    // A start one hour ahead still makes a valid range, so the second test is needed to keep the
    // clock at zero until then.
    if (!isValid() || now < lower)
        return QStringLiteral("0:00");
    // Whole milliseconds first, so that dates made from milliseconds land exactly on second
    // boundaries.
    const qint64 from = lower.toMSecsSinceEpoch();
    const qint64 to = std::min(now, upper).toMSecsSinceEpoch();
    // Dates far outside any session saturate; so does their difference.
    qint64 elapsedMs = 0;
    // Saturating avoids signed overflow, which would be undefined behaviour, when a very early
    // start meets a very late end.
    if (qSubOverflow(to, from, &elapsedMs))
        elapsedMs = std::numeric_limits<qint64>::max();
    elapsedMs = std::max<qint64>(elapsedMs, 0);
    const qint64 seconds = elapsedMs / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    // For example, 3,725,000 ms is 3,725 s: 1 hour, 62 % 60 = 2 minutes and 5 seconds, so
    // "1:02:05". 65 s gives "1:05", with the leading field unpadded.
    if (hours > 0)
        return QString::number(hours) + u':' + twoDigits(minutes) + u':' + twoDigits(seconds % 60);
    return QString::number(minutes) + u':' + twoDigits(seconds % 60);
}

ActivityPresentation ActivityPresentation::make(const LarderlyActivityAttributes& attributes, const ContentState& state,
                                                ActivityDate now) {
    ActivityPresentation p;
    p.title = attributes.title;
    p.progress = progressOf(state);
    p.stepsSummary = stepsSummaryOf(state);
    p.pill = pillOf(state);
    p.islandLabel = islandLabelOf(state);
    p.stepsCounter = LocalizedText{
        QStringLiteral("%lld / %lld"),
        {QVariant::fromValue<qlonglong>(state.completedSteps), QVariant::fromValue<qlonglong>(state.totalSteps)}};
    p.clockRange = ClockRange::counting(state.startedAt, now);
    return p;
}
