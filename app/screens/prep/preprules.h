#pragma once
// The dates, pill and dots of a prep (a batch in the fridge) as the prep sheet
// and the today view's eating log show them. Dates are calendar days counted
// from today, so a change of daylight-saving time moves none of them.

#include <QDate>
#include <QList>
#include <QString>

namespace PrepRules {

// Days since the batch was cooked: fridge days less days left, never below 0
// nor above the fridge days; 0 for a recipe with negative fridge days.
[[nodiscard]] int daysSinceCooked(int fridgeDays, int daysLeft);
[[nodiscard]] QDate cookedDate(const QDate& today, int fridgeDays, int daysLeft);
// Today plus the days left; a negative count gives a past date.
[[nodiscard]] QDate expiryDate(const QDate& today, int daysLeft);
// One day left or fewer.
[[nodiscard]] bool isUrgent(int daysLeft);
// "today" for 0 or fewer, "1 day", else "Nd".
[[nodiscard]] QString daysPill(int daysLeft);
// One flag per portion of the batch: filled while the portion is left.
[[nodiscard]] QList<bool> portionDots(int remaining, int total);
// The portions left of the batch: "2 of 4 portions left", "1 of 1 portion left".
[[nodiscard]] QString portionsLeft(int remaining, int total);

} // namespace PrepRules
