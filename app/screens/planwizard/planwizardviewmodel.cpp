/*
 * Keeps the wizard's cards, pantry rows and strategy cards in line with the cart, the recipe
 * catalog and the pantry. refresh joins the cart's entries to their recipes and rebuilds the
 * models from that; the texts and counts are then read from the result through PlanWizardRules.
 * Changes to portions go to the cart and groceries to the pantry, not straight into the models.
 * The last step hands over to CookLaunch, and while that is not idle, next and back do nothing.
 */
#include "screens/planwizard/planwizardviewmodel.h"

#include "data/catalog.h"
#include "screens/planwizard/planpantry.h"
#include "screens/planwizard/planwizardrules.h"

#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

// Passes the launch's signals on to the screen. A retry goes through launchCook again, so it uses
// the cart and strategy as they are at that moment, and it is ignored once the screen is
// unmounted.
PlanWizardViewModel::PlanWizardViewModel(QObject* parent) : ViewModel(parent) {
    connect(&m_launch, &CookLaunch::stateChanged, this, &PlanWizardViewModel::launchChanged);
    connect(&m_launch, &CookLaunch::cookStarted, this, &PlanWizardViewModel::openCookScreen);
    connect(&m_launch, &CookLaunch::retryRequested, this, [this] {
        if (m_mounted)
            launchCook();
    });
}

void PlanWizardViewModel::started() { refresh(); }

void PlanWizardViewModel::setMounted(bool mounted) {
    if (mounted == m_mounted)
        return;
    // Set before abandon(), so a slot that runs during it already finds the screen unmounted and
    // starts no new launch.
    m_mounted = mounted;
    // A route leaves the stack only once; what it ran is dropped with it.
    if (!mounted)
        m_launch.abandon();
    emit inputsChanged();
}

// ---- the frame --------------------------------------------------------------

QString PlanWizardViewModel::stepCounter() const { return PlanWizardRules::stepCounter(m_step); }

QString PlanWizardViewModel::stepCounterName() const { return PlanWizardRules::stepCounterName(m_step); }

bool PlanWizardViewModel::canContinue() const {
    return PlanWizardRules::canContinue(planEmpty(), m_step, m_strategy.has_value());
}

QString PlanWizardViewModel::continueLabel() const { return PlanWizardRules::continueLabel(m_step); }

// m_backend is read only after badgeShown() has said yes; badgeWarning keeps the same order
// through its &&.
QString PlanWizardViewModel::badgeText() const {
    if (!badgeShown())
        return {};
    return QString::number(PlanWizardRules::mixesLeft(m_backend->limitMixes(), m_backend->todayMixes()));
}

bool PlanWizardViewModel::badgeWarning() const {
    return badgeShown() &&
           PlanWizardRules::mixesLow(PlanWizardRules::mixesLeft(m_backend->limitMixes(), m_backend->todayMixes()));
}

QString PlanWizardViewModel::badgeName() const {
    return badgeShown() ? QStringLiteral("Optimized plans left today: ") + badgeText() : QString();
}

// Any number is accepted and brought into range: 7 becomes 2, -1 becomes 0. frameChanged is sent
// even when the step stays the same.
void PlanWizardViewModel::setStep(int step) {
    m_step = std::clamp(step, 0, PlanWizardRules::stepCount - 1);
    // The strategy cards start collapsed each time their step is entered.
    if (m_step == PlanWizardRules::stepCount - 1 && !m_expanded.isEmpty()) {
        // Must come before refreshStrategies, which reads m_expanded to build the cards.
        m_expanded.clear();
        refreshStrategies();
    }
    emit frameChanged();
}

// canContinue is asked again here, so the rule holds however the call arrives. On the last step it
// also means that launchCook gets a chosen strategy.
void PlanWizardViewModel::next() {
    // A launch under way (or done) takes no second tap.
    if (!canContinue() || m_launch.state() != CookLaunch::State::Idle)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    if (m_step < PlanWizardRules::stepCount - 1)
        setStep(m_step + 1);
    else
        launchCook();
}

void PlanWizardViewModel::back() {
    if (m_step == 0 || m_launch.state() != CookLaunch::State::Idle)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    setStep(m_step - 1);
}

// ---- the plan ---------------------------------------------------------------

QList<Recipe> PlanWizardViewModel::planRecipes() const {
    QList<Recipe> recipes;
    recipes.reserve(m_plan.size());
    for (const PlannedEntry& planned : m_plan)
        recipes.append(planned.recipe);
    return recipes;
}

// Rebuilds everything from the sources instead of patching. It does nothing before the view model
// has started or while addToGroceryList holds it back.
void PlanWizardViewModel::refresh() {
    if (!isStarted() || m_holdRefresh)
        return;
    // Cleared before the services are looked at, so without a cart or recipes the plan ends up
    // empty and the models are emptied with it.
    m_plan.clear();
    if (m_recipes && m_cart) {
        // An entry whose recipe the catalog does not find gets no card and adds nothing to the
        // pantry rows.
        for (const CartEntry& entry : m_cart->entries())
            if (auto recipe = m_recipes->catalog().findRecipe(entry.recipeId))
                m_plan.append({entry, std::move(*recipe)});
    }
    // One PlanPantry serves both cards and rows, so they judge the same ingredient against the
    // same pantry items.
    const PlanPantry pantry(m_pantry ? m_pantry->items() : QList<PantryItem>(), m_ingredients);
    QList<PlanRecipeCard> cards;
    QList<PlanWizardRules::PlannedRecipe> planned;
    for (const PlannedEntry& p : std::as_const(m_plan)) {
        cards.append(PlanWizardRules::recipeCard(p.recipe, p.entry.mealPreps, pantry));
        planned.append({p.recipe, p.entry.mealPreps});
    }
    m_cards.sync(cards);
    m_rows.sync(PlanWizardRules::pantryRows(planned, pantry));
    refreshStrategies();
    // Sent after all three models are synced, because pantrySubtitle and toBuyCount read m_rows
    // and a listener may ask for them at once.
    emit planChanged();
    emit frameChanged();
}

// Kept apart from refresh because choosing a strategy or opening details changes only these cards.
void PlanWizardViewModel::refreshStrategies() {
    m_strategies.sync(PlanWizardRules::strategyOptions(planRecipes(), m_strategy, m_expanded));
}

QString PlanWizardViewModel::recipesSubtitle() const {
    int portions = 0;
    for (const PlannedEntry& p : m_plan)
        portions += p.entry.mealPreps;
    return PlanWizardRules::recipesSubtitle(int(m_plan.size()), portions);
}

// Starts from the cart's own entry, not from the card shown. An id the cart does not hold does
// nothing and gives no haptic tick.
void PlanWizardViewModel::increment(const QString& recipeId) {
    const auto entry = m_cart ? m_cart->entryFor(recipeId) : std::nullopt;
    if (!entry)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_cart->setMealPreps(recipeId, entry->mealPreps + 1);
}

void PlanWizardViewModel::decrement(const QString& recipeId) {
    const auto entry = m_cart ? m_cart->entryFor(recipeId) : std::nullopt;
    // One portion is the floor; taking the recipe out of the plan is left to remove.
    if (!entry || entry->mealPreps <= 1)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_cart->setMealPreps(recipeId, entry->mealPreps - 1);
}

void PlanWizardViewModel::remove(const QString& recipeId) {
    if (!m_cart || !m_cart->contains(recipeId))
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_cart->remove(recipeId);
}

// ---- the pantry check -------------------------------------------------------

QString PlanWizardViewModel::pantrySubtitle() const { return PlanWizardRules::pantrySubtitle(m_rows.rows()); }

int PlanWizardViewModel::toBuyCount() const {
    return int(std::count_if(m_rows.rows().cbegin(), m_rows.rows().cend(), PlanWizardRules::isToBuy));
}

QString PlanWizardViewModel::nudgeText() const { return PlanWizardRules::nudgeText(toBuyCount()); }

// Works on a copy of the rows to buy, taken before the first add, so the loop does not depend on
// m_rows staying as it is. Without a pantry or with nothing to buy it ends before any haptic or
// message.
void PlanWizardViewModel::addToGroceryList() {
    if (!m_pantry)
        return;
    QList<PantryCheckRow> toBuy;
    for (const PantryCheckRow& row : m_rows.rows())
        if (PlanWizardRules::isToBuy(row))
            toBuy.append(row);
    if (toBuy.isEmpty())
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    // Rows the catalog gives one entry ("Tomato", "Cherry tomato") make one
    // item, whose needed amount the pantry grows by each: counted once.
    QSet<QString> added;
    {
        // One refresh after all the adds, not one per add.
        const QScopedValueRollback<bool> later(m_holdRefresh, true);
        for (const PantryCheckRow& row : std::as_const(toBuy)) {
            const QList<CatalogEntry> found =
                m_ingredients ? m_ingredients->search(row.name, 1) : QList<CatalogEntry>();
            const PantryItem item = PlanWizardRules::groceryItem(
                row, found.isEmpty() ? std::nullopt : std::optional<CatalogEntry>(found.first()));
            // The slug stands for the stored item: three rows of which two share a slug are
            // reported as 2 items.
            added.insert(item.slug);
            m_pantry->add(item);
        }
    }
    // Has to stay outside the block above. Inside it m_holdRefresh is still true and refresh would
    // return at once, leaving the added rows marked as to buy.
    refresh();
    if (m_snackBars)
        m_snackBars->show(SnackBar{.text = PlanWizardRules::groceryAddedText(int(added.size())),
                                   .actionLabel = {},
                                   .floating = false,
                                   .durationMs = 2000});
}

// ---- the strategy step ------------------------------------------------------

QString PlanWizardViewModel::strategySubtitle() const { return PlanWizardRules::strategySubtitle(int(m_plan.size())); }

QStringList PlanWizardViewModel::equipmentChips() const { return PlanWizardRules::equipmentChips(planRecipes()); }

// An unknown name changes nothing, and choosing the same strategy again keeps it chosen.
void PlanWizardViewModel::chooseStrategy(const QString& name) {
    const std::optional<CookStrategy> strategy = cookStrategyFromName(name);
    if (!strategy)
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_strategy = strategy;
    refreshStrategies();
    // The choice decides canContinue on the last step, so the frame has to be told too.
    emit frameChanged();
}

void PlanWizardViewModel::toggleDetails(const QString& name) {
    if (!cookStrategyFromName(name))
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    // remove reports whether the name was there, so one call both closes an open card and detects
    // a closed one. Names are checked first, which keeps unknown ones out of the set.
    if (!m_expanded.remove(name))
        m_expanded.insert(name);
    refreshStrategies();
}

// ---- the launch -------------------------------------------------------------

void PlanWizardViewModel::launchCook() {
    if (!m_mounted || !m_cart)
        return;
    CookLaunch::Services services;
    // A missing recipe store is passed on as a null catalog.
    services.catalog = m_recipes ? &m_recipes->catalog() : nullptr;
    services.session = m_cookSession;
    services.mix = m_mix;
    services.snackBars = m_snackBars;
    services.backend = m_backend.data();
    m_launch.launch(services, m_cart->entries(), m_strategy);
}
