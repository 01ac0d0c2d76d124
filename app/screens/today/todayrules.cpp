/*
 * Turns plain values such as hours, counts, durations and recipes into the texts of the today
 * view. The functions keep no state and read no clock, so the caller passes in the time or the day
 * and the same input gives the same text.
 */
#include "screens/today/todayrules.h"

#include "widgets/calendarrules.h"
#include "widgets/uifunctions.h"

#include <algorithm>

namespace TodayRules {

// The tests run in rising order, so each needs only its upper bound: 23 and 4 are caught first, 11
// is morning, 12 afternoon, 17 evening.
QString salutation(int hour) {
    if (hour < 5 || hour >= 22)
        return QStringLiteral("Up late");
    if (hour < 12)
        return QStringLiteral("Good morning");
    if (hour < 17)
        return QStringLiteral("Good afternoon");
    return QStringLiteral("Good evening");
}

QString greetingTitle(int weekday) { return CalendarRules::weekdayName(weekday) + u'.'; }

QString greetingLine(int hour) { return salutation(hour) + QStringLiteral(" \u2014 here\u2019s your day."); }

QString scansText(int count) {
    return count == 1 ? QStringLiteral("1 scan to confirm") : QStringLiteral("%1 scans to confirm").arg(count);
}

// The count is that of the names passed in, so recipes the caller left out are not counted. The
// strategy shows only with two or more names.
QString cookTitle(const QStringList& names, CookStrategy strategy) {
    if (names.isEmpty())
        return QStringLiteral("Cooking");
    if (names.size() == 1)
        return names.first();
    return QStringLiteral("%1 recipes \u00b7 %2")
        .arg(names.size())
        .arg(strategy == CookStrategy::optimized ? QStringLiteral("Optimized") : QStringLiteral("One by one"));
}

QString elapsedMinutes(std::chrono::milliseconds elapsed) {
    // duration_cast drops the started minute: 59 min 59 s gives 59. A negative span, as after the
    // clock is set back, is raised to 0 below.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(elapsed).count();
    return QStringLiteral("%1m elapsed").arg(std::max<qint64>(0, minutes));
}

TimerPill timerPill(int ready, int running) {
    // Finished timers win over running ones: 1 ready and 2 running gives "1 ready".
    if (ready > 0)
        return {PillKind::Ready, QStringLiteral("%1 ready").arg(ready)};
    if (running > 0)
        return {PillKind::Running, UiFunctions::countLabel(running, QStringLiteral("timer"))};
    return {};
}

QString exploreMeta(const Recipe& recipe) {
    return QStringLiteral("%1m \u00b7 %2")
        .arg(recipe.minutes)
        .arg(recipe.calories ? QStringLiteral("%1 cal").arg(*recipe.calories) : QStringLiteral("\u2014"));
}

QString prepSubtitle(const QDate& cooked, int daysLeft) {
    return CalendarRules::dayAndMonth(cooked) + QStringLiteral("  \u2022  ") + UiFunctions::daysLabel(daysLeft);
}

} // namespace TodayRules
