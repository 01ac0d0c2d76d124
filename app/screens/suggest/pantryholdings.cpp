#include "screens/suggest/pantryholdings.h"

#include <algorithm>
#include <cmath>

PantryHoldings::PantryHoldings(const QList<PantryItem>& items) : m_names(items) {
    for (const PantryItem& item : items)
        if (item.count > 0 && !item.slug.isEmpty())
            m_slugs.insert(item.slug);
}

bool PantryHoldings::holdsByName(const QString& ingredientName) const { return m_names.holds(ingredientName); }

bool PantryHoldings::owns(const QString& ingredientName) const {
    if (holdsByName(ingredientName))
        return true;
    const QString k = PantryMatch::key(ingredientName);
    return !k.isEmpty() && m_slugs.contains(QString(k).replace(QLatin1Char(' '), QLatin1Char('-')));
}

double PantryHoldings::coverage(const Recipe& recipe) const {
    if (recipe.ingredients.isEmpty())
        return 0;
    const auto owned = std::count_if(recipe.ingredients.cbegin(), recipe.ingredients.cend(),
                                     [this](const Ingredient& i) { return owns(i.name); });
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

int coveragePercent(double coverage) { return int(std::floor(coverage * 100.0 + 0.5)); }

QColor coverageColor(int percent) {
    if (percent >= 70)
        return QColor(0xFF30D158);
    if (percent >= 40)
        return QColor(0xFFFF9F0A);
    return QColor(0xFF636366);
}
