/*
 * Copies a batch with new portion counts; the other fields carry over.
 */
#include "data/prep.h"

Prep Prep::copyWith(int newRemaining, std::optional<int> newTotalPortions) const {
    return Prep{recipeId, newTotalPortions.value_or(totalPortions), newRemaining, daysLeft};
}
