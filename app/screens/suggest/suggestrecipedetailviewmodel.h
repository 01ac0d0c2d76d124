#pragma once
// The suggested recipe's page: its key figures, its ingredients split into
// those the pantry holds and those still to buy (following the pantry as it
// changes), its steps, and the two ways into the plan. Both put the recipe
// into the plan cart with its servings (at least 1) and return to the shell:
// "Add to plan" on the Pantry tab, "Start cooking" into the plan wizard.

#include "data/recipe.h"
#include "screens/suggest/suggestingredientrow.h"
#include "state/cartcontroller.h"
#include "state/pantrycontroller.h"
#include "state/recipecatalog.h"
#include "state/tabrouter.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/figurecell.h"
#include "widgets/hapticfeedback.h"
#include "widgets/recipesteprow.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

#include <optional>

class SuggestRecipeDetailViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PantryController* pantry READ pantry WRITE setPantry NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes READ recipes WRITE setRecipes NOTIFY inputsChanged)
    Q_PROPERTY(CartController* cart MEMBER m_cart NOTIFY inputsChanged)
    Q_PROPERTY(TabRouter* tabs MEMBER m_tabs NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY inputsChanged)

    // False when the catalog lacks the recipe: the page says so and offers only back.
    Q_PROPERTY(bool available READ available NOTIFY recipeChanged)
    Q_PROPERTY(QString name READ name NOTIFY recipeChanged)
    Q_PROPERTY(QString tagline READ tagline NOTIFY recipeChanged)
    // The recipe's picture reference, empty without one.
    Q_PROPERTY(QString image READ image NOTIFY recipeChanged)
    // Difficulty, time, then calories and protein when known.
    Q_PROPERTY(QList<FigureCell> metaCells READ metaCells NOTIFY recipeChanged)
    // RecipeStepRow rows.
    Q_PROPERTY(GadgetListModel* steps READ steps CONSTANT)
    // SuggestIngredientRow rows: held and to buy, each in recipe order.
    Q_PROPERTY(GadgetListModel* held READ held CONSTANT)
    Q_PROPERTY(GadgetListModel* toBuy READ toBuy CONSTANT)

public:
    explicit SuggestRecipeDetailViewModel(QObject* parent = nullptr);

    [[nodiscard]] PantryController* pantry() const { return m_pantry; }
    void setPantry(PantryController* p) {
        if (bindInput(this, m_pantry, p, &SuggestRecipeDetailViewModel::refreshCoverage,
                      &PantryController::itemsChanged))
            refresh();
    }
    [[nodiscard]] RecipeCatalog* recipes() const { return m_recipes; }
    void setRecipes(RecipeCatalog* r) {
        if (bindInput(this, m_recipes, r, &SuggestRecipeDetailViewModel::refresh))
            refresh();
    }
    [[nodiscard]] QString recipeId() const { return m_recipeId; }
    void setRecipeId(const QString& id);

    [[nodiscard]] bool available() const { return m_recipe.has_value(); }
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString tagline() const;
    [[nodiscard]] QString image() const;
    [[nodiscard]] QList<FigureCell> metaCells() const;
    [[nodiscard]] RecordListModel<RecipeStepRow>* steps() { return &m_steps; }
    [[nodiscard]] RecordListModel<SuggestIngredientRow>* held() { return &m_held; }
    [[nodiscard]] RecordListModel<SuggestIngredientRow>* toBuy() { return &m_toBuy; }

    // "Add to plan": into the cart, back to the shell, Pantry tab.
    Q_INVOKABLE void addToPlan();
    // "Start cooking": into the cart, back to the shell, then the plan wizard.
    Q_INVOKABLE void startCooking();

signals:
    void inputsChanged();
    void recipeChanged();
    // Close every route above the shell.
    void returnToShell();
    void openPlanWizard();

private:
    void refresh();
    void refreshCoverage();
    [[nodiscard]] bool putIntoCart();

    QPointer<PantryController> m_pantry;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<CartController> m_cart;
    QPointer<TabRouter> m_tabs;
    QPointer<HapticFeedback> m_haptics;
    QString m_recipeId;
    std::optional<Recipe> m_recipe;
    RecordListModel<RecipeStepRow> m_steps{[](const RecipeStepRow& row) { return row.key; }};
    RecordListModel<SuggestIngredientRow> m_held{[](const SuggestIngredientRow& row) { return row.key; }};
    RecordListModel<SuggestIngredientRow> m_toBuy{[](const SuggestIngredientRow& row) { return row.key; }};
};
