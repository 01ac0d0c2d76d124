#pragma once
// Reading the recipe asset: a JSON array of recipe objects. Each element is
// parsed and read on its own, and a large asset is read on every core. The
// recipes keep the asset's order; when elements fail, the first one in the asset
// decides the error, as a front-to-back read would.

#include "data/recipe.h"

#include <QByteArray>
#include <QList>

#include <string_view>
#include <vector>

struct RecipeAsset {
    QList<Recipe> recipes;
    // The asset and each element's text inside it. The bytes are shared and never
    // changed, so the texts stay valid in every copy and after a move.
    QByteArray text;
    std::vector<std::string_view> elements;
};

// Throws JsonError when the text is not an array of readable recipes.
[[nodiscard]] RecipeAsset readRecipeAsset(QByteArray utf8);

struct CompactElement {
    QString id;
    QString json;
};
// Every element of a read asset with its id, written compactly, for the copy into
// the database.
[[nodiscard]] QList<CompactElement> compactElements(const RecipeAsset& asset);
