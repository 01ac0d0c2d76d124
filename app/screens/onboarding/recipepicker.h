#pragma once
// Chooses the preview recipes for the onboarding answers so far: two for the
// recipe demo, four for the plan preview. Pure and deterministic: recipes match
// through their tags (and their ingredient names, for allergens), and recipes of
// equal score keep catalog order.
//
// Recipes with an allergen the user declared (the app's allergen table, as the
// Recipes tab hides them) are left out first, so a short catalog gives fewer
// picks. A diet answer narrows the pool to recipes carrying every required tag
// (an empty result lifts the narrowing); the pool is ranked by goal, cuisine and
// meal-type tags; a first pass takes one recipe per primary cuisine, a second
// fills up from the pool, and a last one fills from the rest of the catalog.

#include "data/onboardingdraft.h"
#include "data/recipe.h"

#include <QList>
#include <QStringList>

namespace RecipePicker {
// The tags a recipe must carry for the diet and allergy answers, in order.
[[nodiscard]] QStringList requiredTags(const OnboardingDraft& draft);
// The tags worth 3 points each for the goal.
[[nodiscard]] QStringList goalTags(const std::optional<QString>& goal);
// The tags that name a cuisine; a recipe's first such tag is its primary cuisine.
[[nodiscard]] const QStringList& cuisineVocabulary();
} // namespace RecipePicker

// At most `count` recipes of `recipes`, in pick order.
[[nodiscard]] QList<Recipe> pickRecipes(const OnboardingDraft& draft, const QList<Recipe>& recipes, int count = 4);
