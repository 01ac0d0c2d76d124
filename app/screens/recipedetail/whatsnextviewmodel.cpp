#include "screens/recipedetail/whatsnextviewmodel.h"

#include "data/catalog.h"
#include "screens/recipedetail/recipedetailrules.h"
#include "widgets/uifunctions.h"

WhatsNextViewModel::WhatsNextViewModel(QObject* parent) : ViewModel(parent) {}

QString WhatsNextViewModel::countText() const { return RecipeDetailRules::planCountText(m_items.count()); }

void WhatsNextViewModel::refresh() {
    QList<QVariantMap> rows;
    if (m_cart && m_recipes) {
        for (const CartEntry& entry : m_cart->entries()) {
            const std::optional<Recipe> recipe = m_recipes->catalog().findRecipe(entry.recipeId);
            if (!recipe)
                continue;
            rows.append({{QStringLiteral("recipeId"), recipe->id},
                         {QStringLiteral("name"), recipe->name},
                         {QStringLiteral("imageUrl"), recipe->imageUrl.value_or(QString())},
                         {QStringLiteral("fallbackLetter"), UiFunctions::avatarLetter(recipe->name)},
                         {QStringLiteral("portionsText"), RecipeDetailRules::portionsText(entry.mealPreps)}});
        }
    }
    m_items.setRows(rows);
    emit itemsChanged();
}

void WhatsNextViewModel::remove(const QString& recipeId) {
    if (m_haptics)
        m_haptics->mediumImpact();
    if (m_cart)
        m_cart->remove(recipeId);
}

void WhatsNextViewModel::closeSheetAndDetail() {
    emit closeRequested();
    if (m_detail)
        m_detail->closePage();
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
