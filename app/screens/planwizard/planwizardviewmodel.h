#pragma once
// The plan wizard: three steps from the plan cart to a running cook. Step 0
// lists the plan's recipes (portions, removal, what the pantry holds, lines
// scaled to the portions), step 1 checks the whole plan against the pantry and
// puts what is missing on the grocery list, step 2 chooses the strategy; its
// button launches the cook (CookLaunch), which replaces the wizard with the
// cook screen.
//
// Everything shown follows the cart, the pantry and the ingredient catalog as
// they notify. Plan entries the catalog does not hold are left out of every
// step; a plan without a recipe the catalog holds is empty: each step shows the
// empty-plan state, the step is kept and the button is disabled. The step and
// the chosen strategy live as long as the page.

#include "screens/planwizard/cooklaunch.h"
#include "screens/planwizard/pantrycheckrow.h"
#include "screens/planwizard/planrecipecard.h"
#include "screens/planwizard/strategyoption.h"
#include "services/catalogservice.h"
#include "services/mixservice.h"
#include "state/backendcontroller.h"
#include "state/cartcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/pantrycontroller.h"
#include "state/recipecatalog.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"
#include "widgets/snackbarqueue.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQmlIntegration>

#include <optional>

class PlanWizardViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(CartController* cart READ cart WRITE setCart NOTIFY inputsChanged)
    Q_PROPERTY(PantryController* pantry READ pantry WRITE setPantry NOTIFY inputsChanged)
    Q_PROPERTY(CatalogService* ingredients READ ingredients WRITE setIngredients NOTIFY inputsChanged)
    Q_PROPERTY(BackendController* backend READ backend WRITE setBackend NOTIFY inputsChanged)
    Q_PROPERTY(CookSessionController* cookSession MEMBER m_cookSession NOTIFY inputsChanged)
    Q_PROPERTY(MixService* mix MEMBER m_mix NOTIFY inputsChanged)
    Q_PROPERTY(SnackBarQueue* snackBars MEMBER m_snackBars NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    // Whether the page's route is in the stack and not leaving; once false, a
    // running launch is dropped and none starts.
    Q_PROPERTY(bool mounted READ mounted WRITE setMounted NOTIFY inputsChanged)

    // The frame: which step, the top bar, the continue button.
    Q_PROPERTY(int step READ step NOTIFY frameChanged)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY frameChanged)
    Q_PROPERTY(QString stepCounter READ stepCounter NOTIFY frameChanged)
    Q_PROPERTY(QString stepCounterName READ stepCounterName NOTIFY frameChanged)
    Q_PROPERTY(bool planEmpty READ planEmpty NOTIFY frameChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY frameChanged)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY frameChanged)

    // The mix-limit badge: absent without usage figures.
    Q_PROPERTY(bool badgeShown READ badgeShown NOTIFY badgeChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY badgeChanged)
    Q_PROPERTY(bool badgeWarning READ badgeWarning NOTIFY badgeChanged)
    Q_PROPERTY(QString badgeName READ badgeName NOTIFY badgeChanged)

    // Step 0: PlanRecipeCard rows, in plan order.
    Q_PROPERTY(GadgetListModel* recipeCards READ recipeCards CONSTANT)
    Q_PROPERTY(QString recipesSubtitle READ recipesSubtitle NOTIFY planChanged)
    // Step 1: PantryCheckRow rows, to buy first.
    Q_PROPERTY(GadgetListModel* pantryRows READ pantryRows CONSTANT)
    Q_PROPERTY(QString pantrySubtitle READ pantrySubtitle NOTIFY planChanged)
    Q_PROPERTY(int toBuyCount READ toBuyCount NOTIFY planChanged)
    Q_PROPERTY(QString nudgeText READ nudgeText NOTIFY planChanged)
    // Step 2: StrategyOption rows (classic, optimized) and the plan's equipment.
    Q_PROPERTY(GadgetListModel* strategies READ strategies CONSTANT)
    Q_PROPERTY(QString strategySubtitle READ strategySubtitle NOTIFY planChanged)
    Q_PROPERTY(QStringList equipmentChips READ equipmentChips NOTIFY planChanged)

    // The launch: the mixing overlay shows exactly while a mix runs.
    Q_PROPERTY(bool mixing READ mixing NOTIFY launchChanged)
    Q_PROPERTY(QStringList mixRecipeIds READ mixRecipeIds NOTIFY launchChanged)

public:
    explicit PlanWizardViewModel(QObject* parent = nullptr);

    [[nodiscard]] CartController* cart() const { return m_cart; }
    void setCart(CartController* c) {
        if (bindInput(this, m_cart, c, &PlanWizardViewModel::refresh, &CartController::entriesChanged))
            inputs();
    }
    [[nodiscard]] PantryController* pantry() const { return m_pantry; }
    void setPantry(PantryController* p) {
        if (bindInput(this, m_pantry, p, &PlanWizardViewModel::refresh, &PantryController::itemsChanged))
            inputs();
    }
    [[nodiscard]] CatalogService* ingredients() const { return m_ingredients; }
    void setIngredients(CatalogService* c) {
        if (bindInput(this, m_ingredients, c, &PlanWizardViewModel::refresh, &CatalogService::syncFinished))
            inputs();
    }
    [[nodiscard]] BackendController* backend() const { return m_backend; }
    void setBackend(BackendController* b) {
        if (bindInput(this, m_backend, b, &PlanWizardViewModel::badgeChanged, &BackendController::statsChanged)) {
            emit badgeChanged();
            emit inputsChanged();
        }
    }
    [[nodiscard]] bool mounted() const { return m_mounted; }
    void setMounted(bool mounted);

    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] bool showsBack() const { return m_step > 0; }
    [[nodiscard]] QString stepCounter() const;
    [[nodiscard]] QString stepCounterName() const;
    [[nodiscard]] bool planEmpty() const { return m_plan.isEmpty(); }
    [[nodiscard]] bool canContinue() const;
    [[nodiscard]] QString continueLabel() const;
    [[nodiscard]] std::optional<CookStrategy> strategy() const { return m_strategy; }

    [[nodiscard]] bool badgeShown() const { return m_backend && m_backend->hasStats(); }
    [[nodiscard]] QString badgeText() const;
    [[nodiscard]] bool badgeWarning() const;
    [[nodiscard]] QString badgeName() const;

    [[nodiscard]] RecordListModel<PlanRecipeCard>* recipeCards() { return &m_cards; }
    [[nodiscard]] QString recipesSubtitle() const;
    [[nodiscard]] RecordListModel<PantryCheckRow>* pantryRows() { return &m_rows; }
    [[nodiscard]] QString pantrySubtitle() const;
    [[nodiscard]] int toBuyCount() const;
    [[nodiscard]] QString nudgeText() const;
    [[nodiscard]] RecordListModel<StrategyOption>* strategies() { return &m_strategies; }
    [[nodiscard]] QString strategySubtitle() const;
    [[nodiscard]] QStringList equipmentChips() const;

    [[nodiscard]] bool mixing() const { return m_launch.state() == CookLaunch::State::Mixing; }
    [[nodiscard]] QStringList mixRecipeIds() const { return mixing() ? m_launch.recipeIds() : QStringList(); }
    [[nodiscard]] CookLaunch::State launchState() const { return m_launch.state(); }

    // The continue button, after its own haptic: a light impact, then the next
    // step, or on the last step the launch.
    Q_INVOKABLE void next();
    // The top bar's back arrow (steps 1 and 2): a selection click, one step back.
    Q_INVOKABLE void back();
    // A card's stepper: a light impact, one portion more; one less only above 1
    // (at 1 the minus does nothing, no haptic).
    Q_INVOKABLE void increment(const QString& recipeId);
    Q_INVOKABLE void decrement(const QString& recipeId);
    // A card's remove button: a light impact, the recipe leaves the plan.
    Q_INVOKABLE void remove(const QString& recipeId);
    // The banner of the pantry check: a light impact, then every row to buy
    // goes on the grocery list, and a snack bar says how many.
    Q_INVOKABLE void addToGroceryList();
    // A strategy card's body: a light impact, the strategy is chosen.
    Q_INVOKABLE void chooseStrategy(const QString& name);
    // A strategy card's details toggle: a selection click; never selects.
    Q_INVOKABLE void toggleDetails(const QString& name);

signals:
    void inputsChanged();
    void frameChanged();
    void badgeChanged();
    void planChanged();
    void launchChanged();
    // The cook runs: the page replaces its route with the cook screen.
    void openCookScreen(const QStringList& recipeIds, const QString& strategy);

private:
    void started() override;
    void inputs() {
        refresh();
        emit inputsChanged();
    }
    // The plan as the catalog knows it, then every step's rows.
    void refresh();
    void refreshStrategies();
    void setStep(int step);
    void launchCook();

    struct PlannedEntry {
        CartEntry entry;
        Recipe recipe;
    };
    [[nodiscard]] QList<Recipe> planRecipes() const;

    QPointer<RecipeCatalog> m_recipes;
    QPointer<CartController> m_cart;
    QPointer<PantryController> m_pantry;
    QPointer<CatalogService> m_ingredients;
    QPointer<BackendController> m_backend;
    QPointer<CookSessionController> m_cookSession;
    QPointer<MixService> m_mix;
    QPointer<SnackBarQueue> m_snackBars;
    QPointer<HapticFeedback> m_haptics;
    bool m_mounted = true;
    bool m_holdRefresh = false; // while the grocery adds run

    int m_step = 0;
    std::optional<CookStrategy> m_strategy;
    QSet<QString> m_expanded; // strategy cards showing their details
    QList<PlannedEntry> m_plan;
    CookLaunch m_launch;
    RecordListModel<PlanRecipeCard> m_cards{[](const PlanRecipeCard& card) { return card.key; }};
    RecordListModel<PantryCheckRow> m_rows{[](const PantryCheckRow& row) { return row.key; }};
    RecordListModel<StrategyOption> m_strategies{[](const StrategyOption& option) { return option.key; }};
};
