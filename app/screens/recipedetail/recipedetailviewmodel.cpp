#include "screens/recipedetail/recipedetailviewmodel.h"

#include "data/catalog.h"
#include "utils/quantityscaling.h"
#include "widgets/uifunctions.h"

namespace {
QVariantList cellList(const QList<RecipeDetailRules::Cell>& cells) {
    QVariantList list;
    for (const RecipeDetailRules::Cell& cell : cells)
        list.append(QVariantMap{{QStringLiteral("label"), cell.label}, {QStringLiteral("value"), cell.value}});
    return list;
}
} // namespace

RecipeDetailViewModel::RecipeDetailViewModel(QObject* parent) : ViewModel(parent) {}

void RecipeDetailViewModel::setRecipeId(const QString& id) {
    // The page shows one recipe for its whole life.
    if (id == m_recipeId || isStarted())
        return;
    m_recipeId = id;
    emit inputsChanged();
}

void RecipeDetailViewModel::started() {
    if (m_recipes)
        m_recipe = m_recipes->catalog().findRecipe(m_recipeId);
    if (m_recipe) {
        const std::optional<CartEntry> entry = m_cart ? m_cart->entryFor(m_recipeId) : std::nullopt;
        m_portions =
            RecipeDetailRules::startPortions(*m_recipe, entry ? std::optional<int>(entry->mealPreps) : std::nullopt);
        if (m_analytics)
            m_analytics->recipeView(m_recipe->id, m_recipe->name);
    }
    rebuildRows();
    emit recipeChanged();
    refresh();
}

RecipeDetailViewModel::Hero RecipeDetailViewModel::hero() const {
    if (!m_recipe || !m_recipe->imageUrl)
        return Hero::None;
    return m_recipe->imageUrl->startsWith(QLatin1String("assets/")) ? Hero::Cutout : Hero::Photo;
}

QString RecipeDetailViewModel::fallbackLetter() const { return UiFunctions::avatarLetter(name()); }

QVariantList RecipeDetailViewModel::macroCells() const {
    return m_recipe ? cellList(RecipeDetailRules::macroCells(*m_recipe)) : QVariantList();
}

QVariantList RecipeDetailViewModel::metaCells() const {
    return m_recipe ? cellList(RecipeDetailRules::metaCells(*m_recipe)) : QVariantList();
}

QString RecipeDetailViewModel::summaryText() const {
    return RecipeDetailRules::summaryText(m_portions, m_recipe ? m_recipe->minutes : 0, haveCount(), totalCount());
}

void RecipeDetailViewModel::refresh() {
    if (!isStarted() || !m_recipe)
        return;
    m_have = RecipeDetailRules::coverage(m_recipe->ingredients, m_pantry ? m_pantry->items() : QList<PantryItem>());
    rebuildShopping();
    emit stateChanged();
}

void RecipeDetailViewModel::rebuildRows() {
    if (!isStarted() || !m_recipe)
        return;
    const QColor note = m_theme ? m_theme->palette().inkSoft : QColor(Qt::darkGray);
    QList<QVariantMap> ingredients;
    for (qsizetype i = 0; i < m_recipe->ingredients.size(); ++i) {
        const Ingredient& ingredient = m_recipe->ingredients.at(i);
        ingredients.append({{QStringLiteral("key"), QString::number(i)},
                            {QStringLiteral("runs"), RecipeDetailRules::ingredientRuns(ingredient, note)},
                            {QStringLiteral("label"),
                             ingredient.qtyDisplay + u' ' + ingredient.name + QStringLiteral("  ") + ingredient.note},
                            {QStringLiteral("imageUrl"), ingredientImageUrl(ingredient.name)},
                            {QStringLiteral("fallbackLetter"), UiFunctions::avatarLetter(ingredient.name)}});
    }
    m_ingredients.setRows(ingredients);
    QList<QVariantMap> steps;
    for (qsizetype i = 0; i < m_recipe->steps.size(); ++i) {
        const RecipeStep& step = m_recipe->steps.at(i);
        steps.append({{QStringLiteral("key"), QString::number(i)},
                      {QStringLiteral("number"), RecipeDetailRules::stepNumber(int(i))},
                      {QStringLiteral("instruction"), step.instruction},
                      {QStringLiteral("imageUrl"), step.imageUrl.value_or(QString())},
                      {QStringLiteral("fromLeft"), i % 2 == 0}});
    }
    m_steps.setRows(steps);
    rebuildShopping();
}

void RecipeDetailViewModel::rebuildShopping() {
    if (!isStarted() || !m_recipe)
        return;
    const QColor nameColor = m_theme ? m_theme->palette().inkSoft : QColor(Qt::darkGray);
    QList<QVariantMap> rows;
    for (qsizetype i = 0; i < m_recipe->ingredients.size(); ++i) {
        const Ingredient& ingredient = m_recipe->ingredients.at(i);
        const QString quantity = QuantityScaling::scaleForRecipe(ingredient.qtyDisplay, m_recipe->servings, m_portions);
        rows.append({{QStringLiteral("key"), QString::number(i)},
                     {QStringLiteral("runs"), RecipeDetailRules::shoppingRuns(quantity, ingredient.name, nameColor)},
                     {QStringLiteral("label"), quantity + u' ' + ingredient.name},
                     {QStringLiteral("have"), m_have.value(i)},
                     {QStringLiteral("status"), RecipeDetailRules::shoppingStatus(m_have.value(i))}});
    }
    m_shopping.setRows(rows);
}

void RecipeDetailViewModel::setPortions(int portions) {
    m_portions = portions;
    if (inPlan())
        m_cart->setMealPreps(m_recipeId, m_portions); // notifies: refresh follows
    refresh();
}

void RecipeDetailViewModel::decrement() {
    if (!m_recipe || m_portions <= 1)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    setPortions(m_portions - 1);
}

void RecipeDetailViewModel::increment() {
    if (!m_recipe)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    setPortions(m_portions + 1);
}

void RecipeDetailViewModel::tapPlanButton() {
    if (inPlan())
        removeFromPlan();
    else
        addToPlan();
}

void RecipeDetailViewModel::addToPlan() {
    if (!m_recipe || !m_cart)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_cart->add(m_recipeId, m_portions);
    if (m_analytics)
        m_analytics->recipeAddedToPlan(m_recipe->id, m_recipe->name, m_portions);
    emit showWhatsNext();
}

void RecipeDetailViewModel::removeFromPlan() {
    if (!m_recipe || !m_cart)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    m_cart->remove(m_recipeId);
    if (m_analytics)
        m_analytics->recipeRemovedFromPlan(m_recipe->id);
}

void RecipeDetailViewModel::startCooking() {
    if (!m_recipe || !m_cart)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    if (!m_cart->contains(m_recipeId))
        m_cart->add(m_recipeId, m_portions);
    emit openPlanWizard();
}

void RecipeDetailViewModel::toggleSaved() {
    if (!m_recipe || !m_saved)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    const bool wasSaved = m_saved->isSaved(m_recipeId);
    m_saved->toggle(m_recipeId);
    if (!wasSaved && m_analytics)
        m_analytics->recipeSaved(m_recipe->id, m_recipe->name);
}

void RecipeDetailViewModel::share() {
    if (!m_recipe)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    emit openShareSheet(m_recipeId);
}

void RecipeDetailViewModel::toggleShopping() {
    m_shoppingOpen = !m_shoppingOpen;
    emit shoppingOpenChanged();
}

void RecipeDetailViewModel::setScrollOffset(double offset) {
    const bool collapsed = RecipeDetailRules::isCollapsed(offset);
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    emit collapsedChanged();
}
