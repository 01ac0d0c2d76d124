/*
 * Converts between the app's records and SQL values for each table. A read function fills a row
 * record from the current result row by column name; its slots counterpart lays an insert record
 * out by position, in the order of the table's column array. An absent field stays distinct from
 * NULL, so it can be left out of the statement.
 */
#include "db/tables.h"

namespace {
// Naming the alternative rules out a conversion to another one, so T must be exactly a type
// SqlValue holds.
template <typename T>
std::optional<SqlValue> slot(const Slot<T>& value) {
    std::optional<SqlValue> bound;
    if (value)
        bound.emplace(std::in_place_type<T>, *value);
    return bound;
}

// A present slot holding none writes SQL NULL.
std::optional<SqlValue> slot(const Slot<std::optional<QString>>& value) {
    // Absent gives none, present without text gives NULL, and present with "2" gives the text "2".
    std::optional<SqlValue> bound;
    if (value && *value)
        bound.emplace(std::in_place_type<QString>, **value);
    else if (value)
        bound.emplace(std::in_place_type<std::monostate>);
    return bound;
}
} // namespace

DbPantryItem Tables::readPantryItem(const SqliteStatement& row) {
    return DbPantryItem{row.text("slug"),     row.text("name"),         row.text("unit"),
                        row.integer("count"), row.integer("days_left"), row.optionalText("needed_qty")};
}

InsertSlots Tables::pantryItemSlots(const PantryItemsCompanion& record) {
    return {{slot(record.slug), slot(record.name), slot(record.unit), slot(record.count), slot(record.daysLeft),
             slot(record.neededQty)},
            record.rowid};
}

DbRecipe Tables::readRecipe(const SqliteStatement& row) {
    return DbRecipe{row.text("id"), row.text("json_blob"), row.text("source")};
}

InsertSlots Tables::recipeSlots(const RecipesCompanion& record) {
    return {{slot(record.id), slot(record.jsonBlob), slot(record.source)}, record.rowid};
}

DbSavedRecipe Tables::readSavedRecipe(const SqliteStatement& row) { return DbSavedRecipe{row.text("recipe_id")}; }

InsertSlots Tables::savedRecipeSlots(const SavedRecipesCompanion& record) {
    return {{slot(record.recipeId)}, record.rowid};
}

DbPrep Tables::readPrep(const SqliteStatement& row) {
    return DbPrep{row.text("recipe_id"), row.integer("total_portions"), row.integer("remaining"),
                  row.integer("days_left")};
}

// Three of these slots are integers, so swapping two would pass the required check and store each
// under the other's name.
InsertSlots Tables::prepSlots(const PrepsCompanion& record) {
    return {{slot(record.recipeId), slot(record.totalPortions), slot(record.remaining), slot(record.daysLeft)},
            record.rowid};
}
