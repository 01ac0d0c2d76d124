#include "screens/suggest/suggestrecipedetailviewmodel.h"

#include "data/catalog.h"
#include "screens/suggest/pantryholdings.h"

#include <algorithm>

namespace {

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

QVariantMap ingredientRow(const Ingredient& ingredient) {
    QStringList detail;
    for (const QString& part : {ingredient.qtyDisplay, ingredient.note})
        if (!part.isEmpty())
            detail.append(part);
    return {{"name", ingredient.name},
            {"detail", detail.join(QStringLiteral(" · "))},
            {"image", ingredientImageUrl(ingredient.name)},
            {"letter", ingredient.name.isEmpty() ? QStringLiteral("?") : ingredient.name.left(1)}};
}
} // namespace

SuggestRecipeDetailViewModel::SuggestRecipeDetailViewModel(QObject* parent)
    : ViewModel(parent), m_steps(new RowsModel({"label", "instruction", "image", "leftSide"}, this)),
      m_held(new RowsModel({"name", "detail", "image", "letter"}, this)),
      m_toBuy(new RowsModel({"name", "detail", "image", "letter"}, this)) {}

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

QVariantList SuggestRecipeDetailViewModel::metaCells() const {
    if (!m_recipe)
        return {};
    QVariantList cells{QVariantMap{{"label", "DIFFICULTY"}, {"value", difficultyLabel(m_recipe->difficulty)}},
                       QVariantMap{{"label", "TIME"}, {"value", QString::number(m_recipe->minutes) + 'm'}}};
    if (m_recipe->calories)
        cells.append(QVariantMap{{"label", "CALORIES"}, {"value", QString::number(*m_recipe->calories)}});
    if (m_recipe->proteinG)
        cells.append(QVariantMap{{"label", "PROTEIN"}, {"value", QString::number(*m_recipe->proteinG) + 'g'}});
    return cells;
}

void SuggestRecipeDetailViewModel::refresh() {
    m_recipe = m_recipes ? m_recipes->catalog().findRecipe(m_recipeId) : std::nullopt;
    QList<QVariantMap> steps;
    if (m_recipe) {
        for (qsizetype i = 0; i < m_recipe->steps.size(); ++i) {
            const RecipeStep& step = m_recipe->steps.at(i);
            steps.append({{"label", QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'))},
                          {"instruction", step.instruction},
                          {"image", step.imageUrl.value_or(QString())},
                          {"leftSide", i % 2 == 0}});
        }
    }
    m_steps->setRows(steps);
    emit inputsChanged();
    emit recipeChanged();
    refreshCoverage();
}

void SuggestRecipeDetailViewModel::refreshCoverage() {
    QList<QVariantMap> held;
    QList<QVariantMap> toBuy;
    if (m_recipe) {
        const PantryHoldings pantry(m_pantry ? m_pantry->items() : QList<PantryItem>());
        for (const Ingredient& ingredient : m_recipe->ingredients)
            (pantry.holdsByName(ingredient.name) ? held : toBuy).append(ingredientRow(ingredient));
    }
    m_held->setRows(held);
    m_toBuy->setRows(toBuy);
}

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
    emit returnToShell();
    if (tabs)
        tabs->switchTo(TabRouter::Pantry);
}

void SuggestRecipeDetailViewModel::startCooking() {
    if (!putIntoCart())
        return;
    const QPointer<SuggestRecipeDetailViewModel> self(this);
    emit returnToShell();
    if (self)
        emit self->openPlanWizard();
}
