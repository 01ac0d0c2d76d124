/*
 * Looks up one recipe in the catalog, keeps its own copy, and derives the page's texts, steps and
 * two ingredient lists from it. A change of recipe or catalog runs refresh(), which ends in
 * refreshCoverage(); a change of the pantry's items needs only the latter. Both ways into the plan
 * go through putIntoCart() first and leave the page only if that succeeded.
 */
#include "screens/suggest/suggestrecipedetailviewmodel.h"

#include "data/catalog.h"
#include "data/ingredientimage.h"
#include "data/pantrymatch.h"

#include <algorithm>

namespace {

// Easy is returned after the switch, so a value outside the enumerators also gets a label.
QString difficultyLabel(RecipeDifficulty d) {
    switch (d) {
    case RecipeDifficulty::medium:
        return QStringLiteral("Medium");
    case RecipeDifficulty::hard:
        return QStringLiteral("Hard");
    case RecipeDifficulty::easy:
        break;
    }
    return QStringLiteral("Easy");
}

// The key is the ingredient's position, not its name, so two lines with the same name stay
// separate rows. Empty parts are skipped before the join, so the separator appears only between
// two present parts.
SuggestIngredientRow ingredientRow(qsizetype index, const Ingredient& ingredient) {
    QStringList detail;
    for (const QString& part : {ingredient.qtyDisplay, ingredient.note})
        if (!part.isEmpty())
            detail.append(part);
    return {.key = QString::number(index),
            .name = ingredient.name,
            .detail = detail.join(QStringLiteral(" · ")),
            .imageUrl = ingredientImageUrl(ingredient.name),
            .fallbackLetter = ingredient.name.isEmpty() ? QStringLiteral("?") : ingredient.name.left(1)};
}
} // namespace

SuggestRecipeDetailViewModel::SuggestRecipeDetailViewModel(QObject* parent) : ViewModel(parent) {}

void SuggestRecipeDetailViewModel::setRecipeId(const QString& id) {
    if (id == m_recipeId)
        return;
    m_recipeId = id;
    refresh();
}

QString SuggestRecipeDetailViewModel::name() const { return m_recipe ? m_recipe->name : QString(); }
QString SuggestRecipeDetailViewModel::tagline() const { return m_recipe ? m_recipe->tagline : QString(); }
QString SuggestRecipeDetailViewModel::image() const {
    return m_recipe ? m_recipe->imageUrl.value_or(QString()) : QString();
}

QList<FigureCell> SuggestRecipeDetailViewModel::metaCells() const {
    if (!m_recipe)
        return {};
    // Difficulty and time are always shown; calories and protein add a cell only when the recipe
    // has a value, so the result has two to four cells.
    QList<FigureCell> cells{{QStringLiteral("DIFFICULTY"), difficultyLabel(m_recipe->difficulty)},
                            {QStringLiteral("TIME"), QString::number(m_recipe->minutes) + u'm'}};
    if (m_recipe->calories)
        cells.append({QStringLiteral("CALORIES"), QString::number(*m_recipe->calories)});
    if (m_recipe->proteinG)
        cells.append({QStringLiteral("PROTEIN"), QString::number(*m_recipe->proteinG) + u'g'});
    return cells;
}

void SuggestRecipeDetailViewModel::refresh() {
    // Without a catalog, or with an id it lacks, m_recipe is empty; the getters then return empty
    // values and the lists below are emptied.
    m_recipe = m_recipes ? m_recipes->catalog().findRecipe(m_recipeId) : std::nullopt;
    m_steps.sync(m_recipe ? recipeStepRows(m_recipe->steps) : QList<RecipeStepRow>());
    emit inputsChanged();
    emit recipeChanged();
    refreshCoverage();
}

// Builds both lists afresh from the stored recipe. Each ingredient goes into exactly one of them,
// and walking by index keeps recipe order in both.
void SuggestRecipeDetailViewModel::refreshCoverage() {
    QList<SuggestIngredientRow> held;
    QList<SuggestIngredientRow> toBuy;
    if (m_recipe) {
        const PantryMatch pantry(m_pantry ? m_pantry->items() : QList<PantryItem>());
        for (qsizetype i = 0; i < m_recipe->ingredients.size(); ++i) {
            const Ingredient& ingredient = m_recipe->ingredients.at(i);
            // Matched as the suggestions ranked it, so an ingredient that made
            // the recipe rank is never listed as to buy.
            (pantry.holdsByNameOrSlug(ingredient.name) ? held : toBuy).append(ingredientRow(i, ingredient));
        }
    }
    m_held.sync(held);
    m_toBuy.sync(toBuy);
}

// Returns whether the recipe went into the cart. The haptic comes first, so a tap is felt even
// when there is no recipe or cart and nothing is added.
bool SuggestRecipeDetailViewModel::putIntoCart() {
    if (m_haptics)
        m_haptics->lightImpact();
    if (!m_recipe || !m_cart)
        return false;
    // A recipe without servings still goes into the plan with one portion.
    m_cart->add(m_recipe->id, std::max(1, m_recipe->servings));
    return true;
}

void SuggestRecipeDetailViewModel::addToPlan() {
    if (!putIntoCart())
        return;
    const QPointer<TabRouter> tabs = m_tabs; // the page may go with the routes it closes
    // Handlers of this signal may destroy this object, so from here on only the local tabs pointer
    // is used, no member.
    emit returnToShell();
    if (tabs)
        tabs->switchTo(TabRouter::Pantry);
}

void SuggestRecipeDetailViewModel::startCooking() {
    if (!putIntoCart())
        return;
    // Turns null if the page is destroyed while returnToShell is handled; the wizard signal is
    // then not sent.
    const QPointer<SuggestRecipeDetailViewModel> self(this);
    emit returnToShell();
    if (self)
        emit self->openPlanWizard();
}
