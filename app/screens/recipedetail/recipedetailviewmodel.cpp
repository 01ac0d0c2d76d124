/*
 * Holds one recipe with its portions and pantry coverage, and derives the page's rows, texts and
 * counts from them. The recipe is looked up once, in started(); before that, refresh(),
 * followPlan() and the rebuilds return early, so inputs can be set in any order. Later, pantry
 * notices lead to refresh(), cart and saved notices to followPlan(), and theme notices to
 * rebuildRows(). User actions go out through the controllers, each of which may be absent.
 */
#include "screens/recipedetail/recipedetailviewmodel.h"

#include "data/catalog.h"
#include "data/ingredientimage.h"
#include "utils/quantityscaling.h"
#include "widgets/uifunctions.h"

#include <QScopedValueRollback>

RecipeDetailViewModel::RecipeDetailViewModel(QObject* parent) : ViewModel(parent) {}

void RecipeDetailViewModel::setRecipeId(const QString& id) {
    // The page shows one recipe for its whole life.
    if (id == m_recipeId || isStarted())
        return;
    m_recipeId = id;
    emit inputsChanged();
}

// The catalog is read only here and m_recipe holds its own value, so a catalog set later does not
// change the page.
void RecipeDetailViewModel::started() {
    if (m_recipes)
        m_recipe = m_recipes->catalog().findRecipe(m_recipeId);
    if (m_recipe) {
        // A missing cart counts as not being in the plan, so the servings decide.
        const std::optional<CartEntry> entry = m_cart ? m_cart->entryFor(m_recipeId) : std::nullopt;
        m_portions =
            RecipeDetailRules::startPortions(*m_recipe, entry ? std::optional<int>(entry->mealPreps) : std::nullopt);
        // Inside the recipe check, so an unknown id records no view.
        if (m_analytics)
            m_analytics->recipeView(m_recipe->id, m_recipe->name);
    }
    // The first shopping rows are built before coverage exists and are all marked "to buy";
    // refresh() below works out m_have and builds them again. For an unknown id both return early
    // and only recipeChanged is sent.
    rebuildRows();
    emit recipeChanged();
    refresh();
}

// Only a missing image gives None; any path that does not begin with "assets/" counts as a photo.
RecipeDetailViewModel::Hero RecipeDetailViewModel::hero() const {
    if (!m_recipe || !m_recipe->imageUrl)
        return Hero::None;
    return m_recipe->imageUrl->startsWith(QLatin1String("assets/")) ? Hero::Cutout : Hero::Photo;
}

QString RecipeDetailViewModel::fallbackLetter() const { return UiFunctions::avatarLetter(name()); }

QList<FigureCell> RecipeDetailViewModel::macroCells() const {
    return m_recipe ? RecipeDetailRules::macroCells(*m_recipe) : QList<FigureCell>();
}

QList<FigureCell> RecipeDetailViewModel::metaCells() const {
    return m_recipe ? RecipeDetailRules::metaCells(*m_recipe) : QList<FigureCell>();
}

QString RecipeDetailViewModel::stepCountText() const {
    return UiFunctions::countLabel(stepCount(), QStringLiteral("step")).toUpper();
}

// Counts one container per portion.
QString RecipeDetailViewModel::containersText() const {
    return QStringLiteral("fits ") + UiFunctions::countLabel(m_portions, QStringLiteral("container"));
}

QString RecipeDetailViewModel::itemCountText() const {
    return UiFunctions::countLabel(totalCount(), QStringLiteral("item"));
}

QString RecipeDetailViewModel::summaryText() const {
    return RecipeDetailRules::summaryText(m_portions, m_recipe ? m_recipe->minutes : 0, haveCount(), totalCount());
}

void RecipeDetailViewModel::refresh() {
    if (!isStarted() || !m_recipe)
        return;
    // Coverage comes first, because the shopping rows and the counts announced by stateChanged
    // read m_have. Without a pantry an empty list is matched, so m_have still has an entry per
    // ingredient and the total stays right.
    m_have = RecipeDetailRules::coverage(m_recipe->ingredients, m_pantry ? m_pantry->items() : QList<PantryItem>());
    rebuildShopping();
    emit stateChanged();
}

// Rebuilds no rows, since neither coverage nor m_portions is read from the cart or the saved list.
// It stays quiet during our own step because setPortions() sends stateChanged itself.
void RecipeDetailViewModel::followPlan() {
    if (!isStarted() || !m_recipe || m_steppingPortions)
        return;
    emit stateChanged();
}

// The note and name colours are written into the rich text, so a theme change has to build the
// rows again.
void RecipeDetailViewModel::rebuildRows() {
    if (!isStarted() || !m_recipe)
        return;
    const QColor note = m_theme ? m_theme->palette().inkSoft : QColor(Qt::darkGray);
    QList<IngredientLine> ingredients;
    for (qsizetype i = 0; i < m_recipe->ingredients.size(); ++i) {
        const Ingredient& ingredient = m_recipe->ingredients.at(i);
        // The key is the index rather than the name, so an ingredient listed twice keeps two
        // distinct rows.
        ingredients.append(IngredientLine{.key = QString::number(i),
                                          .runs = RecipeDetailRules::ingredientRuns(ingredient, note),
                                          .label = ingredient.qtyDisplay + u' ' + ingredient.name +
                                                   QStringLiteral("  ") + ingredient.note,
                                          .imageUrl = ingredientImageUrl(ingredient.name),
                                          .fallbackLetter = UiFunctions::avatarLetter(ingredient.name)});
    }
    m_ingredients.sync(ingredients);
    m_steps.sync(recipeStepRows(m_recipe->steps));
    rebuildShopping();
}

void RecipeDetailViewModel::rebuildShopping() {
    if (!isStarted() || !m_recipe)
        return;
    const QColor nameColor = m_theme ? m_theme->palette().inkSoft : QColor(Qt::darkGray);
    QList<ShoppingLine> rows;
    for (qsizetype i = 0; i < m_recipe->ingredients.size(); ++i) {
        const Ingredient& ingredient = m_recipe->ingredients.at(i);
        // Scales from the recipe's own quantity each time, not from the last result, so stepping
        // up and down adds up no rounding.
        const QString quantity = QuantityScaling::scaleForRecipe(ingredient.qtyDisplay, m_recipe->servings, m_portions);
        // value() yields false while m_have is still empty, as on the first build.
        const bool have = m_have.value(i);
        rows.append(ShoppingLine{.key = QString::number(i),
                                 .runs = RecipeDetailRules::shoppingRuns(quantity, ingredient.name, nameColor),
                                 .label = quantity + u' ' + ingredient.name,
                                 .have = have,
                                 .status = RecipeDetailRules::shoppingStatus(have)});
    }
    m_shopping.sync(rows);
}

// Has no lower limit of its own; decrement() keeps the value at 1 or more. Outside the plan the
// new number stays here until the recipe is added.
void RecipeDetailViewModel::setPortions(int portions) {
    m_portions = portions;
    if (inPlan()) {
        // Covers notices that arrive during setMealPreps(); the flag is restored at the end of the
        // block, before stateChanged goes out.
        const QScopedValueRollback stepping(m_steppingPortions, true);
        m_cart->setMealPreps(m_recipeId, m_portions);
    }
    rebuildShopping();
    emit stateChanged();
}

void RecipeDetailViewModel::decrement() {
    // Returns before the haptic, so a step refused at 1 gives no click.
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

// Without a cart inPlan() is false and addToPlan() returns at once, so the tap does nothing.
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
    // Sent after the cart has been given the recipe, so a sheet opened by it can list the new
    // entry.
    emit showWhatsNext();
}

// m_portions is left alone, so adding the recipe again uses the number last shown.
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
    // A recipe already in the plan keeps its entry. Unlike addToPlan(), this records no analytics
    // and does not ask for the "What's next?" sheet.
    if (!m_cart->contains(m_recipeId))
        m_cart->add(m_recipeId, m_portions);
    emit openPlanWizard();
}

void RecipeDetailViewModel::toggleSaved() {
    if (!m_recipe || !m_saved)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    // Read before the toggle, which flips it; only a change to saved is recorded.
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

// Signals only when the threshold is crossed: 170 to 185 emits once, 185 to 400 nothing, and back
// to 180 emits again.
void RecipeDetailViewModel::setScrollOffset(double offset) {
    const bool collapsed = RecipeDetailRules::isCollapsed(offset);
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    emit collapsedChanged();
}
