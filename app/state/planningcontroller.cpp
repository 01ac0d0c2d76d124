/*
 * Keeps the plan as a hash from day key to one list of entries per meal slot, and publishes it
 * again as sorted rows after each edit. The typed add() and remove() alter the hash and then call
 * changed(), which rebuilds the rows, syncs the model and emits the signal. The overloads for
 * views check the slot number first, because the typed ones use it as an array index without a
 * check.
 */
#include "planningcontroller.h"

#include <algorithm>

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < static_cast<int>(allMealSlots.size()); }

} // namespace

// Rows are matched by entry id, not by recipe, so the same recipe planned twice stays two separate
// rows.
PlanningController::PlanningController(QObject* parent)
    : QObject(parent), m_meals(new PlannedMealModel([](const PlannedMeal& meal) { return meal.id; }, this)) {}

// 7 March 2025 gives "2025-03-07". changed() relies on this form twice: the zero padding makes
// text order follow date order, and the key is parsed back as an ISO date.
QString PlanningController::dayKey(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QStringList PlanningController::entriesFor(const QDate& date, MealSlot slot) const {
    const auto day = m_plan.constFind(dayKey(date));
    if (day == m_plan.constEnd())
        return {};
    QStringList ids;
    for (const Entry& entry : (*day)[static_cast<size_t>(slot)])
        ids.append(entry.recipeId);
    return ids;
}

void PlanningController::add(const QDate& date, MealSlot slot, const QString& recipeId) {
    // The first meal of a day creates its empty lists here. The id is raised before use, so ids
    // start at 1 and a removed meal's id is not given out again.
    m_plan[dayKey(date)][static_cast<size_t>(slot)].append(Entry{++m_lastId, recipeId});
    changed();
}

void PlanningController::remove(const QDate& date, MealSlot slot, int position) {
    const auto day = m_plan.find(dayKey(date));
    if (day == m_plan.end())
        return;
    QList<Entry>& list = (*day)[static_cast<size_t>(slot)];
    if (position < 0 || position >= list.size())
        return;
    // Later meals of the slot move up one position but keep their ids. A day left without meals
    // stays in the hash and yields no rows.
    list.removeAt(position);
    changed();
}

int PlanningController::allocatedCount(const QString& recipeId) const {
    int count = 0;
    for (const Day& day : m_plan)
        for (const QList<Entry>& list : day)
            count += static_cast<int>(std::count_if(list.cbegin(), list.cend(),
                                                    [&](const Entry& entry) { return entry.recipeId == recipeId; }));
    return count;
}

QStringList PlanningController::entriesFor(const QDateTime& date, int slot) const {
    return validSlot(slot) ? entriesFor(date.date(), static_cast<MealSlot>(slot)) : QStringList();
}

void PlanningController::add(const QDateTime& date, int slot, const QString& recipeId) {
    if (validSlot(slot))
        add(date.date(), static_cast<MealSlot>(slot), recipeId);
}

void PlanningController::remove(const QDateTime& date, int slot, int position) {
    if (validSlot(slot))
        remove(date.date(), static_cast<MealSlot>(slot), position);
}

void PlanningController::changed() {
    QStringList days = m_plan.keys();
    // The hash has no useful order of its own, so the days are sorted before the rows are built.
    days.sort(); // day keys sort as their dates
    QList<PlannedMeal> rows;
    for (const QString& key : std::as_const(days)) {
        const QDate date = QDate::fromString(key, Qt::ISODate);
        const Day& day = m_plan[key];
        for (int slot = 0; slot < int(day.size()); ++slot)
            for (int position = 0; position < day[slot].size(); ++position)
                rows.append(PlannedMeal{QString::number(day[slot][position].id), date, slot, position,
                                        day[slot][position].recipeId});
    }
    m_meals->sync(rows);
    emit planChanged();
}
