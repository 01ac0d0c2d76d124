/*
 * Scores a recipe by the share of its ingredient lines that PantryMatch finds in the pantry, then
 * orders a recipe list by that share. rankByCoverage builds the matcher once and uses it for the
 * whole list. Its results hold positions in the list passed in, so they are valid only against
 * that same list, unchanged.
 */
#include "screens/suggest/pantryholdings.h"

#include <algorithm>
#include <cmath>

PantryHoldings::PantryHoldings(const QList<PantryItem>& items) : m_match(items) {}

double PantryHoldings::coverage(const Recipe& recipe) const {
    if (recipe.ingredients.isEmpty())
        return 0;
    const auto owned = std::count_if(recipe.ingredients.cbegin(), recipe.ingredients.cend(),
                                     [this](const Ingredient& i) { return m_match.holdsByNameOrSlug(i.name); });
    // The casts keep the fraction: 3 of 4 lines gives 0.75, where integer division would give 0.
    return double(owned) / double(recipe.ingredients.size());
}

QList<SuggestionMatch> rankByCoverage(const QList<Recipe>& recipes, const QList<PantryItem>& items) {
    const PantryHoldings pantry(items);
    QList<SuggestionMatch> matches;
    matches.reserve(recipes.size());
    for (qsizetype i = 0; i < recipes.size(); ++i)
        matches.append({i, pantry.coverage(recipes.at(i))});
    std::stable_sort(matches.begin(), matches.end(),
                     [](const SuggestionMatch& a, const SuggestionMatch& b) { return a.coverage > b.coverage; });
    return matches;
}

// Adding 0.5 before the floor rounds halves up: 1 of 8 lines is 12.5 and becomes 13.
int coveragePercent(double coverage) { return int(std::floor(coverage * 100.0 + 0.5)); }

QColor coverageColor(int percent) {
    if (percent >= 70)
        return QColor(0xFF30D158);
    if (percent >= 40)
        return QColor(0xFFFF9F0A);
    return QColor(0xFF636366);
}
