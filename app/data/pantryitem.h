#pragma once
// One food item at home (count above 0) or on the grocery list (count 0).

#include <QString>

#include <optional>

struct PantryItem {
    int count = 0;
    QString unit; // empty for items counted as pieces
    QString name;
    QString slug; // the item's key and picture key
    int daysLeft = 0;
    std::optional<QString> neededQty; // on the grocery list: the quantity still to buy

    // An absent argument keeps the current value: neededQty can change, never vanish.
    [[nodiscard]] PantryItem copyWith(std::optional<int> count = std::nullopt,
                                      std::optional<QString> neededQty = std::nullopt) const;
    // "6", or "4 cup" (the unit is never made plural).
    [[nodiscard]] QString qtyDisplay() const;
    [[nodiscard]] QString imageUrl() const;

    friend bool operator==(const PantryItem&, const PantryItem&) = default;
};
