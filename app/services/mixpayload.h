#pragma once
// The request body of the mix call: the plan's recipes as they are in the
// catalog, each with its requested portions, plus a fixed kitchen and cook.
// Key order is fixed; quantities are sent as floating-point numbers (2 -> 2.0).

#include "data/cartentry.h"
#include "data/recipe.h"

#include <QList>

#include <stdexcept>

class UnknownMixRecipe : public std::runtime_error {
public:
    explicit UnknownMixRecipe(const QString& id);
};

// Throws UnknownMixRecipe when an entry's recipe is not among `recipes`.
[[nodiscard]] strictjson::Json buildMixPayload(const QList<CartEntry>& entries, const QList<Recipe>& recipes,
                                               const QString& language);
[[nodiscard]] strictjson::Json mixRecipePayload(const Recipe& recipe, int servingsRequested);

// Longest instruction sent, in UTF-16 code units; longer ones are cut and end in "…".
inline constexpr int mixInstructionLimit = 220;
