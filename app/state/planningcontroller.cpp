#include "planningcontroller.h"

namespace {

bool validSlot(int slot) { return slot >= 0 && slot < static_cast<int>(allMealSlots.size()); }

} // namespace

PlanningController::PlanningController(QObject* parent) : QObject(parent) {}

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
    return (*day)[static_cast<size_t>(slot)];
}

void PlanningController::add(const QDate& date, MealSlot slot, const QString& recipeId) {
    m_plan[dayKey(date)][static_cast<size_t>(slot)].append(recipeId);
    emit changed();
}

void PlanningController::remove(const QDate& date, MealSlot slot, int position) {
    const auto day = m_plan.find(dayKey(date));
    if (day == m_plan.end())
        return;
    QStringList& list = (*day)[static_cast<size_t>(slot)];
    if (position < 0 || position >= list.size())
        return;
    list.removeAt(position);
    emit changed();
}

int PlanningController::allocatedCount(const QString& recipeId) const {
    int count = 0;
    for (const Day& day : m_plan)
        for (const QStringList& list : day)
            count += static_cast<int>(list.count(recipeId));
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
