/*
 * Makes changed copies of a pantry item and derives its display texts.
 */
#include "data/pantryitem.h"

#include "data/ingredientimage.h"

// A new count of 0 is a value, not an absent argument.
PantryItem PantryItem::copyWith(std::optional<int> newCount, std::optional<QString> newNeededQty) const {
    return PantryItem{
        newCount.value_or(count), unit, name, slug, daysLeft, newNeededQty ? std::move(newNeededQty) : neededQty};
}

QString PantryItem::qtyDisplay() const {
    if (unit.isEmpty())
        return QString::number(count);
    return QString::number(count) + QLatin1Char(' ') + unit;
}

QString PantryItem::imageUrl() const { return ingredientImageAddress(slug); }
