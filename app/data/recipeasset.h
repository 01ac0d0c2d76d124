#pragma once
// Reading the recipe asset (a JSON array of recipe objects) and the stored
// imported recipes. Each element is parsed and read on its own, and many of them
// are read on every core. The recipes keep the asset's order; when elements fail,
// the first one in the asset decides the error, as a front-to-back read would.

#include "data/recipe.h"
#include "db/rows.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

struct RecipeAsset {
    QList<Recipe> recipes;
    // Each element's `id`, in asset order; kept when the recipes move on.
    QStringList ids;
    // The asset and each element's text inside it. The bytes are shared and never
    // changed, so the texts stay valid in every copy and after a move.
    QByteArray text;
    std::vector<std::string_view> elements;
};

// Throws JsonError when the text is not an array of readable recipes.
[[nodiscard]] RecipeAsset readRecipeAsset(QByteArray utf8);

// The rows of the asset's copy in the database, in asset order: each element's id
// and its text without the whitespace between values (source "bundled").
[[nodiscard]] QList<RecipesCompanion> bundledRows(const RecipeAsset& asset);

// One stored imported recipe: the recipe, or why it does not read.
struct StoredRecipe {
    std::optional<Recipe> recipe;
    QString error;
};
// Reads the rows' JSON objects with Recipe::fromImported, in row order.
[[nodiscard]] std::vector<StoredRecipe> readStoredRecipes(const QList<DbRecipe>& rows);
