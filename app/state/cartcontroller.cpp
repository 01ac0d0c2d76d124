/*
 * Holds the cart in m_entries and mirrors it into a list model for views. Lookups go through
 * indexOf, and each method that alters the list ends in changed(), which a new one must call too
 * or the model goes stale.
 */
#include "cartcontroller.h"

#include <algorithm>
#include <numeric>

// The recipe id serves as the row key, which fits because add keeps it unique. The controller is
// the model's parent and so deletes it.
CartController::CartController(QObject* parent)
    : QObject(parent), m_model(new CartEntryModel([](const CartEntry& entry) { return entry.recipeId; }, this)) {}

int CartController::totalPortions() const {
    return std::accumulate(m_entries.cbegin(), m_entries.cend(), 0,
                           [](int sum, const CartEntry& entry) { return sum + entry.mealPreps; });
}

bool CartController::contains(const QString& recipeId) const { return indexOf(recipeId) >= 0; }

std::optional<CartEntry> CartController::entryFor(const QString& recipeId) const {
    const auto index = indexOf(recipeId);
    if (index < 0)
        return std::nullopt;
    return m_entries.at(index);
}

int CartController::portionsFor(const QString& recipeId) const {
    const auto entry = entryFor(recipeId);
    return entry ? entry->mealPreps : 0;
}

void CartController::add(const QString& recipeId, int portions) {
    const auto index = indexOf(recipeId);
    if (index >= 0)
        m_entries[index] = m_entries.at(index).copyWith(portions);
    else
        m_entries.append(CartEntry{recipeId, portions});
    changed();
}

void CartController::setMealPreps(const QString& recipeId, int portions) {
    // Raised before the comparison, so asking for 0 on an entry that has 1 changes nothing and
    // sends no signal.
    portions = std::max(portions, 1);
    const auto index = indexOf(recipeId);
    if (index < 0 || m_entries.at(index).mealPreps == portions)
        return;
    m_entries[index] = m_entries.at(index).copyWith(portions);
    changed();
}

void CartController::remove(const QString& recipeId) {
    if (m_entries.removeIf([&](const CartEntry& entry) { return entry.recipeId == recipeId; }) > 0)
        changed();
}

void CartController::clear() {
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    changed();
}

// A linear search, giving -1 when the recipe is absent.
qsizetype CartController::indexOf(const QString& recipeId) const {
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).recipeId == recipeId)
            return i;
    return -1;
}

void CartController::changed() {
    // The model is synced before the signal, so a listener that reads the rows finds them matching
    // the count and the total.
    m_model->sync(m_entries);
    emit entriesChanged();
}
