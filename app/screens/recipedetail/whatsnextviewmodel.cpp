/*
 * Lists the plan's recipes in the sheet and leads on to the Recipes tab or the plan wizard.
 * refresh() builds the rows from cart and catalog together, and both the count text and the start
 * condition read those rows rather than the cart. Each way on closes the sheet and the page first.
 */
#include "screens/recipedetail/whatsnextviewmodel.h"

#include "data/catalog.h"
#include "screens/recipedetail/recipedetailrules.h"
#include "widgets/uifunctions.h"

WhatsNextViewModel::WhatsNextViewModel(QObject* parent) : ViewModel(parent) {}

QString WhatsNextViewModel::countText() const { return RecipeDetailRules::planCountText(m_items.count()); }

void WhatsNextViewModel::refresh() {
    QList<WhatsNextItem> rows;
    if (m_cart && m_recipes) {
        for (const CartEntry& entry : m_cart->entries()) {
            const std::optional<Recipe> recipe = m_recipes->catalog().findRecipe(entry.recipeId);
            if (!recipe)
                continue;
            rows.append(WhatsNextItem{.recipeId = recipe->id,
                                      .name = recipe->name,
                                      .imageUrl = recipe->imageUrl.value_or(QString()),
                                      .fallbackLetter = UiFunctions::avatarLetter(recipe->name),
                                      .portionsText = RecipeDetailRules::portionsText(entry.mealPreps)});
        }
    }
    m_items.sync(rows);
    emit itemsChanged();
}

// Does not touch the rows itself; the cart's entriesChanged leads to refresh(), which drops the
// row.
void WhatsNextViewModel::remove(const QString& recipeId) {
    if (m_haptics)
        m_haptics->mediumImpact();
    if (m_cart)
        m_cart->remove(recipeId);
}

void WhatsNextViewModel::closeSheetAndDetail() {
    emit closeRequested();
    // The pointer is a QPointer, so it reads null once the page's view model is destroyed.
    if (m_opener)
        m_opener->closePage();
}

void WhatsNextViewModel::chooseMore() {
    closeSheetAndDetail();
    if (m_tabs)
        m_tabs->switchTo(TabRouter::Recipes);
}

void WhatsNextViewModel::startSession() {
    if (!canStart())
        return;
    closeSheetAndDetail();
    emit openPlanWizard();
}
