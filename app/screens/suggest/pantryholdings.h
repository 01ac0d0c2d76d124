#pragma once
// What the pantry holds, as the meal suggestions and the suggested recipe see
// it. Only items at home (count above 0) hold anything: a grocery-list item is
// still to buy. Names are compared in lower case without surrounding blanks,
// and a blank name, of an item or of an ingredient, matches nothing (it would
// otherwise be contained in every name).

#include "data/pantryitem.h"
#include "data/recipe.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QStringList>

class PantryHoldings {
public:
    explicit PantryHoldings(const QList<PantryItem>& items);

    // An item's name equals, contains or is contained in the ingredient's name.
    [[nodiscard]] bool holdsByName(const QString& ingredientName) const;
    // By name as above, or an item's slug is the ingredient's name with every
    // blank as "-" ("Red onion" → "red-onion").
    [[nodiscard]] bool owns(const QString& ingredientName) const;
    // The share of the recipe's ingredient lines owned; 0 without lines.
    [[nodiscard]] double coverage(const Recipe& recipe) const;

private:
    QStringList m_names;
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
