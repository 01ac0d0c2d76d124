/*
 * Pure functions that turn stored day and portion counts into dates, labels and flags; the caller
 * passes in today, so none of them reads a clock.
 */
#include "screens/prep/preprules.h"

#include "widgets/uifunctions.h"

#include <algorithm>

namespace PrepRules {

// With 4 fridge days, 1 day left gives 3; 6 left gives -2, raised to 0; -2 left gives 6, cut to 4.
int daysSinceCooked(int fridgeDays, int daysLeft) {
    // Not std::clamp: with negative fridge days its bounds would cross. In 64
    // bits, so no stored count can overflow the difference.
    return int(std::max<qint64>(0, std::min<qint64>(qint64(fridgeDays) - daysLeft, fridgeDays)));
}

QDate cookedDate(const QDate& today, int fridgeDays, int daysLeft) {
    return today.addDays(-daysSinceCooked(fridgeDays, daysLeft));
}

QDate expiryDate(const QDate& today, int daysLeft) { return today.addDays(daysLeft); }

bool isUrgent(int daysLeft) { return daysLeft <= 1; }

QString daysPill(int daysLeft) {
    if (daysLeft <= 0)
        return QStringLiteral("today");
    if (daysLeft == 1)
        return QStringLiteral("1 day");
    return QStringLiteral("%1d").arg(daysLeft);
}

QList<bool> portionDots(int remaining, int total) {
    QList<bool> dots;
    // 2 of 4 gives two filled flags, then two empty ones; a total of 0 gives an empty list.
    for (int i = 0; i < total; ++i)
        dots.append(i < remaining);
    return dots;
}

QString portionsLeft(int remaining, int total) {
    return QStringLiteral("%1 of %2 left")
        .arg(remaining)
        .arg(UiFunctions::countLabel(total, QStringLiteral("portion")));
}

} // namespace PrepRules
