/*
 * Turns the cooked plan into strips for the page and applies taps to them. started() copies the
 * plan into lists and spreads the portions; from then on m_weeks is the state that taps change,
 * and refresh() rebuilds every strip from it. The recipes, entries and weeks share one index,
 * which is also the strip number that tapDay() receives.
 */
#include "screens/weekplan/weekplanviewmodel.h"

#include "widgets/uifunctions.h"

WeekPlanViewModel::WeekPlanViewModel(QObject* parent) : ViewModel(parent) {}

void WeekPlanViewModel::started() {
    for (const CookedPlan::Meal& meal : m_plan.meals) {
        m_recipes.append(meal.recipe);
        // The clamped count is stored, so the totals in the texts match what autoFill() spreads: a
        // meal of -1 portions counts as 0 in both.
        m_known.append({meal.recipe.id, WeekPlanRules::portionsOf({meal.recipe.id, meal.portions})});
    }
    m_weeks = WeekPlanRules::autoFill(m_known);
    // Read once, so the cells keep their dates if the page stays open past midnight.
    m_today = m_clock ? m_clock->today() : QDate::currentDate();
    refresh();
}

QString WeekPlanViewModel::summary() const {
    int placed = 0;
    int total = 0;
    for (qsizetype i = 0; i < m_known.size(); ++i) {
        placed += WeekPlanRules::placed(m_weeks.at(i));
        total += m_known.at(i).mealPreps;
    }
    return WeekPlanRules::summary(placed, total);
}

void WeekPlanViewModel::refresh() {
    QList<WeekPlanStrip> strips;
    strips.reserve(m_known.size());
    for (qsizetype i = 0; i < m_known.size(); ++i) {
        const Recipe& recipe = m_recipes.at(i);
        const WeekPlanRules::Week& week = m_weeks.at(i);
        const int total = m_known.at(i).mealPreps;
        const int placed = WeekPlanRules::placed(week);
        WeekPlanStrip strip;
        // The position is part of the key, so a recipe cooked twice gives two distinct rows, such
        // as "0:a" and "1:a".
        strip.key = QString::number(i) + u':' + recipe.id;
        strip.index = int(i);
        strip.name = recipe.name;
        strip.imageUrl = recipe.imageUrl.value_or(QString());
        strip.fallbackLetter = UiFunctions::recipeInitial(recipe.name);
        strip.status = WeekPlanRules::status(placed, total);
        // A recipe with 0 portions counts as fully placed.
        strip.allPlaced = placed >= total;
        for (int d = 0; d < WeekPlanRules::days; ++d) {
            const QDate date = m_today.addDays(d);
            const int portions = week[d];
            strip.days.append(WeekPlanDay{d, WeekPlanRules::weekdayLetter(date), date.day(), portions,
                                          portions > 0 ? QStringLiteral("×%1").arg(portions) : QString(), d == 0,
                                          WeekPlanRules::dayName(date, portions)});
        }
        strips.append(strip);
    }
    m_strips.sync(strips);
    emit placementsChanged();
}

void WeekPlanViewModel::tapDay(int strip, int day) {
    if (strip < 0 || strip >= m_weeks.size() || day < 0 || day >= WeekPlanRules::days)
        return;
    WeekPlanRules::Week& week = m_weeks[strip];
    const int total = m_known.at(strip).mealPreps;
    // Worked out before the week changes, so that the haptic fits the tap: with 4 of 5 placed and
    // 1 on the day this is Add, but afterwards the same call would say Remove.
    const WeekPlanRules::Tap outcome = WeekPlanRules::tapOutcome(week[day], total - WeekPlanRules::placed(week));
    if (m_haptics) {
        m_haptics->selectionClick();
        switch (outcome) {
        case WeekPlanRules::Tap::Add:
            m_haptics->lightImpact();
            break;
        case WeekPlanRules::Tap::Remove:
            m_haptics->mediumImpact();
            break;
        case WeekPlanRules::Tap::Refused:
            m_haptics->heavyImpact();
            break;
        }
    }
    // week refers into m_weeks, so this assignment stores the tap, and it has to come before
    // refresh() reads the weeks.
    week = WeekPlanRules::tapped(week, day, total);
    refresh();
}

void WeekPlanViewModel::close() {
    if (m_haptics)
        m_haptics->lightImpact();
    emit closeRequested();
}

void WeekPlanViewModel::done() {
    if (m_haptics)
        m_haptics->selectionClick();
    emit closeRequested();
}
