#pragma once
// Which allergens a recipe contains, read from its ingredient names: the one
// table behind every view that keeps an allergen away from a user who declared
// it (the Recipes tab hides such recipes, the onboarding preview never offers
// them).
//
// An allergen id of the table (case-sensitive: "peanuts", "dairy", …) is
// revealed by any of its keywords in a lower-cased ingredient name; an id the
// table does not know is its own keyword, as it is. Blank ids reveal nothing:
// every name contains the empty text, so taken literally one would hide every
// recipe.

#include "data/recipe.h"

#include <QStringList>

namespace Allergens {

// The keywords of an allergen: the table's list for a known id, else the id itself.
[[nodiscard]] QStringList keywords(const QString& allergen);
// Whether any of the lower-cased names contains any of the keywords.
[[nodiscard]] bool anyNameContains(const QStringList& lowerNames, const QStringList& keywords);
// The recipe's ingredient names case-folded (utils/foldcase.h), as `anyNameContains` reads them.
[[nodiscard]] QStringList lowerIngredientNames(const Recipe& recipe);

[[nodiscard]] bool recipeContains(const Recipe& recipe, const QString& allergen);
// Whether the recipe contains any of the allergies (blank ones aside).
[[nodiscard]] bool recipeContainsAny(const Recipe& recipe, const QStringList& allergies);

} // namespace Allergens
