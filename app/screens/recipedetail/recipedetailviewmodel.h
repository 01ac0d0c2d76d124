#pragma once
// The recipe detail page and its action card. The page is opened by recipe id;
// an id the catalog does not hold leaves the page "unavailable" (it shows that
// and a way back). The portions start when the page is complete (the plan's
// portions when the recipe is in the plan, else its servings, never below 1)
// and afterwards change only through the stepper, which also updates the plan
// while the recipe is in it. The page's view counts once per opening.
//
// Each change is worked out once: the pantry's changes the coverage (and the
// shopping list's marks), a portion step the shopping list's quantities, and
// the plan's or the saved list's changes only the buttons. A step while the
// recipe is in the plan tells the page once, not again when the plan's notice
// of the step comes back.

#include "screens/recipedetail/ingredientline.h"
#include "screens/recipedetail/recipedetailrules.h"
#include "screens/recipedetail/shoppingline.h"
#include "services/analytics.h"
#include "state/cartcontroller.h"
#include "state/pantrycontroller.h"
#include "state/recipecatalog.h"
#include "state/savedcontroller.h"
#include "theme/themecontroller.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/figurecell.h"
#include "widgets/hapticfeedback.h"
#include "widgets/recipesteprow.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class RecipeDetailViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(CartController* cart READ cart WRITE setCart NOTIFY inputsChanged)
    Q_PROPERTY(SavedController* saved READ saved WRITE setSaved NOTIFY inputsChanged)
    Q_PROPERTY(PantryController* pantry READ pantry WRITE setPantry NOTIFY inputsChanged)
    Q_PROPERTY(Analytics* analytics MEMBER m_analytics NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(ThemeController* theme READ theme WRITE setTheme NOTIFY inputsChanged)

    // What the recipe is; fixed once the page is complete.
    Q_PROPERTY(bool available READ available NOTIFY recipeChanged)
    Q_PROPERTY(QString name READ name NOTIFY recipeChanged)
    Q_PROPERTY(QString description READ description NOTIFY recipeChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY recipeChanged)
    Q_PROPERTY(Hero hero READ hero NOTIFY recipeChanged)
    Q_PROPERTY(QString fallbackLetter READ fallbackLetter NOTIFY recipeChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY recipeChanged)
    Q_PROPERTY(QString stepCountText READ stepCountText NOTIFY recipeChanged)
    // Four macro cells of the page, three meta cells of the card.
    Q_PROPERTY(QList<FigureCell> macroCells READ macroCells NOTIFY recipeChanged)
    Q_PROPERTY(QList<FigureCell> metaCells READ metaCells NOTIFY recipeChanged)
    // IngredientLine rows.
    Q_PROPERTY(GadgetListModel* ingredients READ ingredients CONSTANT)
    // RecipeStepRow rows.
    Q_PROPERTY(GadgetListModel* steps READ steps CONSTANT)

    // The plan, the saved set, the portions and the pantry as they are now.
    Q_PROPERTY(int portions READ portions NOTIFY stateChanged)
    Q_PROPERTY(bool canDecrement READ canDecrement NOTIFY stateChanged)
    Q_PROPERTY(bool inPlan READ inPlan NOTIFY stateChanged)
    // The card's plan button: "In plan" or "Add to plan", and its icon.
    Q_PROPERTY(QString planButtonLabel READ planButtonLabel NOTIFY stateChanged)
    Q_PROPERTY(int planButtonIcon READ planButtonIcon NOTIFY stateChanged)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY stateChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY stateChanged)
    Q_PROPERTY(int haveCount READ haveCount NOTIFY stateChanged)
    Q_PROPERTY(int missingCount READ missingCount NOTIFY stateChanged)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY stateChanged)
    Q_PROPERTY(QString shoppingHeaderName READ shoppingHeaderName NOTIFY stateChanged)
    // The card's counts in words: "1 portion", "fits 1 container", "3 items".
    Q_PROPERTY(QString portionsText READ portionsText NOTIFY stateChanged)
    Q_PROPERTY(QString containersText READ containersText NOTIFY stateChanged)
    Q_PROPERTY(QString itemCountText READ itemCountText NOTIFY stateChanged)
    // ShoppingLine rows of the shopping list, scaled to the portions (status:
    // "in pantry" or "to buy").
    Q_PROPERTY(GadgetListModel* shopping READ shopping CONSTANT)

    // Passing view state of the page and the card.
    Q_PROPERTY(bool collapsed READ collapsed NOTIFY collapsedChanged)
    Q_PROPERTY(bool shoppingOpen READ shoppingOpen NOTIFY shoppingOpenChanged)

public:
    enum class Hero { None, Cutout, Photo };
    Q_ENUM(Hero)

    explicit RecipeDetailViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString recipeId() const { return m_recipeId; }
    void setRecipeId(const QString& id);
    [[nodiscard]] CartController* cart() const { return m_cart; }
    void setCart(CartController* c) {
        if (bindInput(this, m_cart, c, &RecipeDetailViewModel::followPlan, &CartController::entriesChanged))
            inputs();
    }
    [[nodiscard]] SavedController* saved() const { return m_saved; }
    void setSaved(SavedController* s) {
        if (bindInput(this, m_saved, s, &RecipeDetailViewModel::followPlan, &SavedController::idsChanged))
            inputs();
    }
    [[nodiscard]] PantryController* pantry() const { return m_pantry; }
    void setPantry(PantryController* p) {
        if (bindInput(this, m_pantry, p, &RecipeDetailViewModel::refresh, &PantryController::itemsChanged))
            inputs();
    }
    [[nodiscard]] ThemeController* theme() const { return m_theme; }
    void setTheme(ThemeController* t) {
        if (bindInput(this, m_theme, t, &RecipeDetailViewModel::rebuildRows, &ThemeController::changed)) {
            rebuildRows();
            emit inputsChanged();
        }
    }

    [[nodiscard]] bool available() const { return m_recipe.has_value(); }
    [[nodiscard]] QString name() const { return m_recipe ? m_recipe->name : QString(); }
    [[nodiscard]] QString description() const { return m_recipe ? m_recipe->description : QString(); }
    [[nodiscard]] QString imageUrl() const { return m_recipe ? m_recipe->imageUrl.value_or(QString()) : QString(); }
    [[nodiscard]] Hero hero() const;
    [[nodiscard]] QString fallbackLetter() const;
    [[nodiscard]] int stepCount() const { return m_recipe ? int(m_recipe->steps.size()) : 0; }
    [[nodiscard]] QString stepCountText() const;
    [[nodiscard]] QList<FigureCell> macroCells() const;
    [[nodiscard]] QList<FigureCell> metaCells() const;
    [[nodiscard]] RecordListModel<IngredientLine>* ingredients() { return &m_ingredients; }
    [[nodiscard]] RecordListModel<RecipeStepRow>* steps() { return &m_steps; }

    [[nodiscard]] int portions() const { return m_portions; }
    [[nodiscard]] bool canDecrement() const { return m_portions > 1; }
    [[nodiscard]] bool inPlan() const { return m_cart && m_cart->contains(m_recipeId); }
    [[nodiscard]] QString planButtonLabel() const { return RecipeDetailRules::planButtonLabel(inPlan()); }
    [[nodiscard]] int planButtonIcon() const { return RecipeDetailRules::planButtonIcon(inPlan()); }
    [[nodiscard]] bool isSaved() const { return m_saved && m_saved->isSaved(m_recipeId); }
    [[nodiscard]] int totalCount() const { return int(m_have.size()); }
    [[nodiscard]] int haveCount() const { return int(m_have.count(true)); }
    [[nodiscard]] int missingCount() const { return totalCount() - haveCount(); }
    [[nodiscard]] QString summaryText() const;
    [[nodiscard]] QString shoppingHeaderName() const {
        return RecipeDetailRules::shoppingHeaderName(haveCount(), totalCount());
    }
    [[nodiscard]] QString portionsText() const { return RecipeDetailRules::portionsText(m_portions); }
    [[nodiscard]] QString containersText() const;
    [[nodiscard]] QString itemCountText() const;
    [[nodiscard]] RecordListModel<ShoppingLine>* shopping() { return &m_shopping; }
    [[nodiscard]] bool collapsed() const { return m_collapsed; }
    [[nodiscard]] bool shoppingOpen() const { return m_shoppingOpen; }

    // The stepper: a selection click, then one portion less (not below 1) or more.
    Q_INVOKABLE void decrement();
    Q_INVOKABLE void increment();
    // The card's buttons, after the button's own haptic. The plan button adds
    // the recipe to the plan, or takes it out while it is in.
    Q_INVOKABLE void tapPlanButton();
    Q_INVOKABLE void addToPlan();
    Q_INVOKABLE void removeFromPlan();
    Q_INVOKABLE void startCooking();
    // The top bar: save (selection click, toggled, a save is recorded) and share.
    Q_INVOKABLE void toggleSaved();
    Q_INVOKABLE void share();
    // Something over the page (the "What's next?" sheet) is done with it: the
    // page closes.
    Q_INVOKABLE void closePage() { emit closeRequested(); }
    // The shopping header: opens or closes the list (no haptic).
    Q_INVOKABLE void toggleShopping();
    Q_INVOKABLE void setScrollOffset(double offset);

    Q_INVOKABLE [[nodiscard]] static double stepFade(double centre, double topInset, double viewportHeight) {
        return RecipeDetailRules::stepFade(centre, topInset, viewportHeight);
    }
    Q_INVOKABLE [[nodiscard]] static double clearTop(double topInset) { return RecipeDetailRules::clearTop(topInset); }
    Q_INVOKABLE [[nodiscard]] static double clearBottom(double viewportHeight) {
        return RecipeDetailRules::clearBottom(viewportHeight);
    }
    Q_INVOKABLE [[nodiscard]] static double buttonTextScale(double width) {
        return RecipeDetailRules::buttonTextScale(width);
    }

signals:
    void inputsChanged();
    void recipeChanged();
    void stateChanged();
    void collapsedChanged();
    void shoppingOpenChanged();
    void openPlanWizard();
    void showWhatsNext();
    void openShareSheet(const QString& recipeId);
    void closeRequested();

private:
    // The page is built: the recipe is looked up, the portions start and the
    // view is recorded.
    void started() override;
    void inputs() {
        refresh();
        emit inputsChanged();
    }
    // The pantry changed (or an input was set): coverage, shopping list and state.
    void refresh();
    // The plan or the saved list changed: the state alone.
    void followPlan();
    void rebuildRows();
    void rebuildShopping();
    void setPortions(int portions);

    QString m_recipeId;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<CartController> m_cart;
    QPointer<SavedController> m_saved;
    QPointer<PantryController> m_pantry;
    QPointer<Analytics> m_analytics;
    QPointer<HapticFeedback> m_haptics;
    QPointer<ThemeController> m_theme;

    std::optional<Recipe> m_recipe;
    int m_portions = 1;
    QList<bool> m_have;
    bool m_collapsed = false;
    bool m_shoppingOpen = false;
    bool m_steppingPortions = false; // the plan's notice of our own step is not news
    RecordListModel<IngredientLine> m_ingredients{[](const IngredientLine& line) { return line.key; }};
    RecordListModel<RecipeStepRow> m_steps{[](const RecipeStepRow& row) { return row.key; }};
    RecordListModel<ShoppingLine> m_shopping{[](const ShoppingLine& line) { return line.key; }};
};
