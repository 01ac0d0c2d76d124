#pragma once
// The small decisions of the planning calendar as pure functions: the texts of
// meal cards and picker rows, which preps can still be planned, and the marks
// of a month grid's day.

#include "data/prep.h"
#include "data/recipe.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace PlanningRules {

// "420 cal · 32g protein"; "420 cal" without protein; "35m" without calories.
[[nodiscard]] QString mealMeta(const Recipe& recipe);
// Portions left less the meals of that recipe planned on any date, past included.
[[nodiscard]] int freePortions(int remaining, int allocated);
// "3 of 4 free · 2d left".
[[nodiscard]] QString freeLine(int free, int remaining, int daysLeft);
// "Add to Breakfast".
[[nodiscard]] QString sheetTitle(int slot);

// The preps a meal can be chosen from, in the given order (the active preps,
// soonest to expire first): those with free portions whose recipe the catalog
// holds. `allocated` counts a recipe's planned meals; `known` says whether the
// catalog holds a recipe.
struct Candidate {
    Prep prep;
    int free = 0;
};
[[nodiscard]] QList<Candidate> candidates(const QList<Prep>& active,
                                          const std::function<int(const QString&)>& allocated,
                                          const std::function<bool(const QString&)>& known);

// How a day of the month grid is marked: the selected day wins over today.
enum class DayMark { Other, Today, Selected };
[[nodiscard]] DayMark dayMark(const QDate& day, const QDate& selected, const QDate& today);

} // namespace PlanningRules
