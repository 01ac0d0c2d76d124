/*
 * Folds the searchable texts of a recipe list once and reuses earlier results where the lists
 * agree. Both constructors end in appendTexts, after which text i belongs to recipe i.
 */
#include "data/preparedcatalog.h"

#include "data/allergens.h"
#include "utils/foldcase.h"

namespace {

// Whether the texts made for `a` serve `b`: the same recipe as far as the texts go.
bool sameTexts(const Recipe& a, const Recipe& b) {
    // Only the fields that are folded, plus the id, are compared; a change to the steps alone
    // keeps the texts.
    if (a.id != b.id || a.name != b.name || a.tagline != b.tagline || a.ingredients.size() != b.ingredients.size())
        return false;
    for (qsizetype i = 0; i < a.ingredients.size(); ++i)
        if (a.ingredients.at(i).name != b.ingredients.at(i).name)
            return false;
    return true;
}

} // namespace

PreparedCatalog::PreparedCatalog(const QList<Recipe>& recipes) : m_recipes(recipes) { appendTexts(0); }

PreparedCatalog::PreparedCatalog(const QList<Recipe>& recipes, const PreparedCatalog& earlier) : m_recipes(recipes) {
    // Stops at the first difference. With 3 earlier recipes, all unchanged, and 4 now, kept is 3
    // and one text is made.
    qsizetype kept = 0;
    const qsizetype common = std::min(recipes.size(), earlier.size());
    while (kept < common && sameTexts(recipes.at(kept), earlier.m_recipes.at(kept)))
        ++kept;
    m_texts = kept == earlier.size() ? earlier.m_texts : earlier.m_texts.first(kept);
    appendTexts(kept);
}

void PreparedCatalog::appendTexts(qsizetype from) {
    m_texts.reserve(m_recipes.size());
    for (qsizetype i = from; i < m_recipes.size(); ++i) {
        const Recipe& recipe = m_recipes.at(i);
        m_texts.append(Texts{foldCase(recipe.name), foldCase(recipe.tagline), Allergens::lowerIngredientNames(recipe)});
    }
}
