#pragma once
// The meal plan of the planning calendar: for each calendar day and meal slot,
// the recipe ids planned then, in the order added (a recipe may appear several
// times: each is one planned meal). Memory only; empty at every launch.
//
// Days are calendar dates without a time of day: a date-time is reduced to the
// date it carries, with no time-zone conversion, so 00:00 and 23:59 of one day
// share that day's lists.

#include "data/mealslot.h"
#include "state/plannedmeal.h"
#include "utils/recordlistmodel.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <array>

using PlannedMealModel = RecordListModel<PlannedMeal>;

class PlanningController : public QObject {
    Q_OBJECT
    // Every planned meal by day, slot and position, row by row.
    Q_PROPERTY(GadgetListModel* meals READ mealModel CONSTANT)

public:
    explicit PlanningController(QObject* parent = nullptr);

    // "YYYY-MM-DD", the year zero-filled to 4 digits.
    [[nodiscard]] static QString dayKey(const QDate& date);
    [[nodiscard]] static QString dayKey(const QDateTime& dateTime) { return dayKey(dateTime.date()); }

    // A copy; empty when nothing is planned there.
    [[nodiscard]] QStringList entriesFor(const QDate& date, MealSlot slot) const;
    void add(const QDate& date, MealSlot slot, const QString& recipeId);
    // Nothing (and no notification) when the position is outside the list.
    void remove(const QDate& date, MealSlot slot, int position);
    [[nodiscard]] PlannedMealModel* mealModel() const { return m_meals; }
    // Occurrences of the recipe over all days and slots.
    Q_INVOKABLE int allocatedCount(const QString& recipeId) const;

    // The same for views; `slot` is 0 breakfast, 1 lunch, 2 dinner, 3 snack, and
    // a slot outside that range reads as empty and changes nothing.
    Q_INVOKABLE QStringList entriesFor(const QDateTime& date, int slot) const;
    Q_INVOKABLE void add(const QDateTime& date, int slot, const QString& recipeId);
    Q_INVOKABLE void remove(const QDateTime& date, int slot, int position);

signals:
    void planChanged();

private:
    struct Entry {
        quint64 id = 0;
        QString recipeId;
    };
    using Day = std::array<QList<Entry>, allMealSlots.size()>;

    void changed();

    QHash<QString, Day> m_plan;
    quint64 m_lastId = 0;
    PlannedMealModel* m_meals;
};
