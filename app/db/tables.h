/*
 * Describes the tables as compile-time data. For each one, a column array feeds a descriptor that
 * joins the SQL name, primary key, row reader and slot function, and the generic queries work from
 * that descriptor. Column array, slot function and reader have to change together, because slots
 * are matched by position and result columns by name.
 */
#pragma once
// The four tables of schema version 1, in schema order (the order they are
// created in). Column names are the record field names in snake case; only
// `needed_qty` admits NULL, and it is the only slot an insert record may leave out.

#include "db/rows.h"
#include "db/tabledescriptor.h"

#include <array>

using PantryItemsTable = TableDescriptor<DbPantryItem, PantryItemsCompanion>;
using RecipesTable = TableDescriptor<DbRecipe, RecipesCompanion>;
using SavedRecipesTable = TableDescriptor<DbSavedRecipe, SavedRecipesCompanion>;
using PrepsTable = TableDescriptor<DbPrep, PrepsCompanion>;

struct Tables {
    static DbPantryItem readPantryItem(const SqliteStatement& row);
    static InsertSlots pantryItemSlots(const PantryItemsCompanion& record);
    static DbRecipe readRecipe(const SqliteStatement& row);
    static InsertSlots recipeSlots(const RecipesCompanion& record);
    static DbSavedRecipe readSavedRecipe(const SqliteStatement& row);
    static InsertSlots savedRecipeSlots(const SavedRecipesCompanion& record);
    static DbPrep readPrep(const SqliteStatement& row);
    static InsertSlots prepSlots(const PrepsCompanion& record);

    // Values run name, field, type, nullable, required. Nullable decides NOT NULL in the created
    // table, required the check before an insert: a record without daysLeft fails with
    // "pantry_items: the field daysLeft is required but absent".
    static constexpr ColumnSpec pantryItemsColumns[] = {
        {"slug", "slug", SqlType::Text, false, true},
        {"name", "name", SqlType::Text, false, true},
        {"unit", "unit", SqlType::Text, false, true},
        {"count", "count", SqlType::Integer, false, true},
        {"days_left", "daysLeft", SqlType::Integer, false, true},
        {"needed_qty", "neededQty", SqlType::Text, true, false},
    };
    static constexpr ColumnSpec recipesColumns[] = {
        {"id", "id", SqlType::Text, false, true},
        {"json_blob", "jsonBlob", SqlType::Text, false, true},
        {"source", "source", SqlType::Text, false, true},
    };
    // With the key as the only column, an upsert of an id already saved writes the same id again
    // instead of failing.
    static constexpr ColumnSpec savedRecipesColumns[] = {
        {"recipe_id", "recipeId", SqlType::Text, false, true},
    };
    static constexpr ColumnSpec prepsColumns[] = {
        {"recipe_id", "recipeId", SqlType::Text, false, true},
        {"total_portions", "totalPortions", SqlType::Integer, false, true},
        {"remaining", "remaining", SqlType::Integer, false, true},
        {"days_left", "daysLeft", SqlType::Integer, false, true},
    };

    // The inner braces fill the TableInfo base, the rest the typed function pointers.
    static constexpr PantryItemsTable pantryItems{
        {"pantry_items", pantryItemsColumns, "slug"}, &readPantryItem, &pantryItemSlots};
    static constexpr RecipesTable recipes{{"recipes", recipesColumns, "id"}, &readRecipe, &recipeSlots};
    static constexpr SavedRecipesTable savedRecipes{
        {"saved_recipes", savedRecipesColumns, "recipe_id"}, &readSavedRecipe, &savedRecipeSlots};
    // Keyed by recipe_id, so a recipe has at most one prep. createTable declares no foreign key,
    // so the recipe need not be in recipes.
    static constexpr PrepsTable preps{{"preps", prepsColumns, "recipe_id"}, &readPrep, &prepSlots};

    // Schema order.
    static constexpr std::array<const TableInfo*, 4> all{&pantryItems, &recipes, &savedRecipes, &preps};
};
