#pragma once
// The week planner's decisions: the cooked portions spread over the seven
// days from today (at most 2 of a recipe per day), the tap cycle of a day
// cell and the texts. Nothing here is stored: the spread lives as long as the
// page.

#include "data/cartentry.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace WeekPlanRules {

inline constexpr int days = 7;
inline constexpr int maxPerDay = 2;

// One entry's portions on day 0 (today) to day 6.
using Week = std::array<int, days>;

// An entry's portions to place; below 0 counts as 0.
[[nodiscard]] int portionsOf(const CartEntry& entry);

// The first spread: one day cursor shared by all entries, each entry in plan
// order putting min(2, what it has left) on the cursor's day and moving it on;
// what does not fit into the week stays unplaced.
[[nodiscard]] QList<Week> autoFill(const QList<CartEntry>& entries);

[[nodiscard]] int placed(const Week& week);

// What a tap on a day cell does: one portion more (light haptic), the recipe
// taken off that day (medium), or nothing (heavy: an empty cell with nothing
// left to place).
enum class Tap { Add, Remove, Refused };
[[nodiscard]] Tap tapOutcome(int onDay, int unplaced);
// The week after a tap on `day`.
[[nodiscard]] Week tapped(const Week& week, int day, int total);

// "All 5 portions placed · tap any day to adjust", or "14 of 18 portions placed".
[[nodiscard]] QString summary(int placed, int total);
// A strip's status: "All 5 placed", or "4 of 8 to place".
[[nodiscard]] QString status(int placed, int total);

// A cell's weekday letter ("M" … "S") and what a screen reader says for it:
// "Mon 15, 2 portions", "Tue 16, no portions".
[[nodiscard]] QString weekdayLetter(const QDate& date);
[[nodiscard]] QString dayName(const QDate& date, int portions);

} // namespace WeekPlanRules
