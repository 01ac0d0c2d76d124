/*
 * Holds the calendar's decisions as functions of their arguments alone, with no stored state. The
 * add-meal sheet takes its rows from candidates() and words them with mealMeta() and freeLine();
 * the month grid asks dayMark() for each day.
 */
#include "screens/planning/planningrules.h"

#include "widgets/mealslotlook.h"

namespace PlanningRules {

// Calories decide first: without them only the minutes are shown, even if protein is known.
QString mealMeta(const Recipe& recipe) {
    if (!recipe.calories)
        return QStringLiteral("%1m").arg(recipe.minutes);
    if (!recipe.proteinG)
        return QStringLiteral("%1 cal").arg(*recipe.calories);
    return QStringLiteral("%1 cal \u00b7 %2g protein").arg(*recipe.calories).arg(*recipe.proteinG);
}

int freePortions(int remaining, int allocated) { return remaining - allocated; }

QString freeLine(int free, int remaining, int daysLeft) {
    return QStringLiteral("%1 of %2 free \u00b7 %3d left").arg(free).arg(remaining).arg(daysLeft);
}

QString sheetTitle(int slot) {
    const QList<MealSlotLook>& looks = MealSlotLooks::all();
    return slot >= 0 && slot < looks.size() ? QStringLiteral("Add to ") + looks.at(slot).sheetWord : QString();
}

QList<Candidate> candidates(const QList<Prep>& active, const std::function<int(const QString&)>& allocated,
                            const std::function<bool(const QString&)>& known) {
    QList<Candidate> out;
    for (const Prep& prep : active) {
        // With 4 left and 1 planned, 3 are free and the prep is kept. With 2 left and 3 planned
        // the result is -1, dropped just like 0.
        const int free = freePortions(prep.remaining, allocated(prep.recipeId));
        if (free > 0 && known(prep.recipeId))
            out.append(Candidate{prep, free});
    }
    return out;
}

DayMark dayMark(const QDate& day, const QDate& selected, const QDate& today) {
    if (day == selected)
        return DayMark::Selected;
    if (day == today)
        return DayMark::Today;
    return DayMark::Other;
}

} // namespace PlanningRules
