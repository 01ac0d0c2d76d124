/*
 * Holds the planner's arithmetic and texts as functions without state: the caller owns the weeks
 * and passes them in. autoFill() makes the first spread, tapped() derives a changed copy by way of
 * tapOutcome(), and the text functions describe the result.
 */
#include "screens/weekplan/weekplanrules.h"

#include "widgets/uifunctions.h"

#include <algorithm>
#include <numeric>

namespace WeekPlanRules {

int portionsOf(const CartEntry& entry) { return std::max(0, entry.mealPreps); }

QList<Week> autoFill(const QList<CartEntry>& entries) {
    // Every entry gets a week, even an all-zero one once the days have run out, so the result has
    // the same indexes as the entries.
    QList<Week> weeks(entries.size(), Week{});
    int cursor = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        int left = portionsOf(entries.at(i));
        // With entries of 5 and 4 portions, the first takes days 0 to 2 as 2, 2, 1 and the second
        // days 3 and 4 as 2, 2; the single portion on day 2 still uses up that day.
        while (left > 0 && cursor < days) {
            const int put = std::min(maxPerDay, left);
            weeks[i][cursor] = put;
            left -= put;
            ++cursor;
        }
    }
    return weeks;
}

int placed(const Week& week) { return std::accumulate(week.begin(), week.end(), 0); }

Tap tapOutcome(int onDay, int unplaced) {
    // With portions to spare, a cell goes 0, 1, 2 and back to 0; with none left, a cell holding 1
    // is cleared instead of raised.
    if (onDay < maxPerDay && unplaced > 0)
        return Tap::Add;
    if (onDay > 0)
        return Tap::Remove;
    return Tap::Refused;
}

Week tapped(const Week& week, int day, int total) {
    if (day < 0 || day >= days)
        return week;
    Week after = week;
    switch (tapOutcome(week[day], total - placed(week))) {
    case Tap::Add:
        ++after[day];
        break;
    case Tap::Remove:
        // Clears the whole day, so a cell of 2 gives both portions back to the unplaced ones.
        after[day] = 0;
        break;
    case Tap::Refused:
        break;
    }
    return after;
}

QString summary(int placed, int total) {
    const QString portions = UiFunctions::countLabel(total, QStringLiteral("portion"));
    if (placed == total)
        return QStringLiteral("All %1 placed · tap any day to adjust").arg(portions);
    return QStringLiteral("%1 of %2 placed").arg(placed).arg(portions);
}

QString status(int placed, int total) {
    if (placed >= total)
        return QStringLiteral("All %1 placed").arg(total);
    return QStringLiteral("%1 of %2 to place").arg(total - placed).arg(total);
}

QString weekdayLetter(const QDate& date) {
    static const char* const letters[] = {"M", "T", "W", "T", "F", "S", "S"};
    const int weekday = date.dayOfWeek();
    // dayOfWeek() is 0 for an invalid date, which gives an empty text instead of an index of -1.
    return weekday >= 1 && weekday <= 7 ? QString::fromLatin1(letters[weekday - 1]) : QString();
}

QString dayName(const QDate& date, int portions) {
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const int weekday = date.dayOfWeek();
    const QString day = weekday >= 1 && weekday <= 7 ? QString::fromLatin1(names[weekday - 1]) : QString();
    const QString amount =
        portions > 0 ? UiFunctions::countLabel(portions, QStringLiteral("portion")) : QStringLiteral("no portions");
    return QStringLiteral("%1 %2, %3").arg(day).arg(date.day()).arg(amount);
}

} // namespace WeekPlanRules
