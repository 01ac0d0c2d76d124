#pragma once
// What the pantry holds, as the meal suggestions and the suggested recipe see
// it: the app's one name match (PantryMatch), and on top of it, for ranking
// the suggestions, an item whose slug spells the ingredient's name.

#include "data/pantryitem.h"
#include "data/pantrymatch.h"
#include "data/recipe.h"

#include <QColor>
#include <QList>
#include <QSet>

class PantryHoldings {
public:
    explicit PantryHoldings(const QList<PantryItem>& items);

    // The pantry holds the ingredient by name (PantryMatch).
    [[nodiscard]] bool holdsByName(const QString& ingredientName) const;
    // By name as above, or the slug of an item at home (count above 0) is the
    // ingredient's name, compared as names are, with every blank as "-"
    // ("Red onion" → "red-onion").
    [[nodiscard]] bool owns(const QString& ingredientName) const;
    // The share of the recipe's ingredient lines owned; 0 without lines.
    [[nodiscard]] double coverage(const Recipe& recipe) const;

private:
    PantryMatch m_names;
    QSet<QString> m_slugs;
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
