/*
 * Keeps one table of texts and colours for the meal slots, built on first use and handed out by
 * reference.
 */
#include "widgets/mealslotlook.h"

namespace MealSlotLooks {

const QList<MealSlotLook>& all() {
    static const QList<MealSlotLook> looks = {
        {int(MealSlot::breakfast), QStringLiteral("BREAKFAST"), QStringLiteral("Breakfast"), QStringLiteral("Bfast"),
         QColor::fromRgba(0xFFF4A261)},
        {int(MealSlot::lunch), QStringLiteral("LUNCH"), QStringLiteral("Lunch"), QStringLiteral("Lunch"),
         QColor::fromRgba(0xFF6B9E78)},
        {int(MealSlot::dinner), QStringLiteral("DINNER"), QStringLiteral("Dinner"), QStringLiteral("Dinner"),
         QColor::fromRgba(0xFF3D4A1F)},
        {int(MealSlot::snack), QStringLiteral("SNACKS"), QStringLiteral("Snacks"), QStringLiteral("Snack"),
         QColor::fromRgba(0xFFC77B3F)},
    };
    return looks;
}

// The slot's numeric value is the row index, so the rows must stay in the order of the MealSlot
// values; a value without a row is out of range.
const MealSlotLook& of(MealSlot slot) { return all().at(qsizetype(slot)); }

} // namespace MealSlotLooks
