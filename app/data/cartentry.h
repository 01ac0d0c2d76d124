#pragma once
// One recipe in the plan cart with the number of meal-prep portions to cook.

#include <QString>

struct CartEntry {
    QString recipeId;
    int mealPreps = 0;

    [[nodiscard]] CartEntry copyWith(int portions) const { return {recipeId, portions}; }
    friend bool operator==(const CartEntry&, const CartEntry&) = default;
};
