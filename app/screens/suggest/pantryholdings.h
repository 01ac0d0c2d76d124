#pragma once
// How much of a recipe the pantry covers, for ranking the meal suggestions:
// an ingredient line counts when the pantry holds it by name or by an item slug
// that spells the name (PantryMatch::holdsByNameOrSlug, the rule the suggested
// recipe's lists follow too).

#include "data/pantryitem.h"
#include "data/pantrymatch.h"
#include "data/recipe.h"

#include <QColor>
#include <QList>

class PantryHoldings {
public:
    explicit PantryHoldings(const QList<PantryItem>& items);

    // The share of the recipe's ingredient lines owned; 0 without lines.
    [[nodiscard]] double coverage(const Recipe& recipe) const;

private:
    PantryMatch m_match;
};

struct SuggestionMatch {
    qsizetype index = 0; // in the catalog's list
    double coverage = 0;
    friend bool operator==(const SuggestionMatch&, const SuggestionMatch&) = default;
};

// Every recipe with its coverage, highest first; equal coverage keeps catalog order.
[[nodiscard]] QList<SuggestionMatch> rankByCoverage(const QList<Recipe>& recipes, const QList<PantryItem>& items);
// The coverage as a whole percentage, halves up.
[[nodiscard]] int coveragePercent(double coverage);
// Green from 70 %, orange from 40 %, grey below.
[[nodiscard]] QColor coverageColor(int percent);
