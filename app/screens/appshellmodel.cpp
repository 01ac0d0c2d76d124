/*
 * Derives what the tab shell shows from the controllers handed in through the setters, keeping no
 * copy of their state: the getters ask the controllers anew and fall back to a plain value when
 * one is missing. The cart, cook session, scan queue and tab router are connected to changed(),
 * which makes QML read the derived properties again. A tap on the floating button runs the same
 * floatingButton() decision that picks its icon, then leaves as a signal.
 */
#include "screens/appshellmodel.h"

#include "state/cartcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/recipecatalog.h"
#include "state/scanqueuecontroller.h"
#include "state/tabrouter.h"
#include "widgets/hapticfeedback.h"

AppShellModel::AppShellModel(QObject* parent) : QObject(parent) {}

// Connects the source's notify signal to changed(), then emits both signals, since a new source
// can alter the derived values at once. A null source connects nothing but still emits, so
// clearing an input resets the display. Callers must store the pointer first, because bindings
// read the getters while the signals run.
template <typename Source, typename Signal>
void AppShellModel::watch(Source* source, Signal signal) {
    if (source)
        connect(source, signal, this, &AppShellModel::changed);
    emit inputsChanged();
    emit changed();
}

void AppShellModel::setCart(CartController* cart) {
    if (cart == m_cart)
        return;
    // Without this, a replaced cart that lives on would keep firing changed().
    if (m_cart)
        m_cart->disconnect(this);
    m_cart = cart;
    watch(cart, &CartController::entriesChanged);
}

void AppShellModel::setCookSession(CookSessionController* session) {
    if (session == m_cookSession)
        return;
    if (m_cookSession)
        m_cookSession->disconnect(this);
    m_cookSession = session;
    watch(session, &CookSessionController::sessionChanged);
}

void AppShellModel::setScanQueue(ScanQueueController* queue) {
    if (queue == m_scanQueue)
        return;
    if (m_scanQueue)
        m_scanQueue->disconnect(this);
    m_scanQueue = queue;
    watch(queue, &ScanQueueController::jobsChanged);
}

void AppShellModel::setTabs(TabRouter* tabs) {
    if (tabs == m_tabs)
        return;
    if (m_tabs)
        m_tabs->disconnect(this);
    m_tabs = tabs;
    watch(tabs, &TabRouter::indexChanged);
}

// No connection and no changed(): the catalog is read only at a Resume tap, so no displayed value
// depends on it.
void AppShellModel::setRecipes(RecipeCatalog* recipes) {
    if (recipes == m_recipes)
        return;
    m_recipes = recipes;
    emit inputsChanged();
}

void AppShellModel::setHaptics(HapticFeedback* haptics) {
    if (haptics == m_haptics)
        return;
    m_haptics = haptics;
    emit inputsChanged();
}

int AppShellModel::tabIndex() const { return m_tabs ? m_tabs->index() : 0; }

AppShellModel::Button AppShellModel::floatingButton() const {
    const bool running = m_cookSession && m_cookSession->hasSession();
    return Button(floatingButtonFor(tabIndex(), running));
}

QString AppShellModel::badgeText() const { return planBadgeText(m_cart ? m_cart->count() : 0); }

int AppShellModel::floatingIcon() const {
    switch (floatingButton()) {
    case Button::Resume:
        return 0xF86B;
    case Button::AddRecipe:
        return 0xF537;
    case Button::Plan:
        return 0xF0107;
    case Button::None:
        break;
    }
    return 0;
}

int AppShellModel::floatingIconSize() const { return floatingButton() == Button::AddRecipe ? 26 : 22; }

bool AppShellModel::scanReady() const { return m_scanQueue && m_scanQueue->readyCount() > 0; }

QVariantList AppShellModel::tabItems() {
    const auto tab = [](const char* label, const char* icon) {
        return QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)}};
    };
    return {tab("Today", "assets/icons/today.svg"), tab("Recipes", "assets/icons/recipes.svg"),
            tab("Scan", "assets/icons/scan.svg"), tab("Pantry", "assets/icons/pantry.svg"),
            tab("Profile", "assets/icons/profile.svg")};
}

void AppShellModel::selectTab(int index) {
    if (m_tabs && index >= 0 && index < ShellTabs::count)
        m_tabs->switchTo(index);
}

void AppShellModel::tapFloatingButton() {
    // Decided once, so that the haptic and the signal follow the same answer.
    const Button button = floatingButton();
    if (button == Button::None)
        return;
    if (m_haptics)
        m_haptics->mediumImpact();
    switch (button) {
    case Button::Resume: {
        const QStringList ids = m_cookSession->recipeIds();
        // Without a catalog to filter them, the session's ids go out as they are.
        emit openCookScreen(m_recipes ? m_recipes->knownIds(ids) : ids, m_cookSession->strategyName());
        break;
    }
    case Button::AddRecipe:
        emit openImportMethodSheet();
        break;
    case Button::Plan:
        emit openPlanWizard();
        break;
    case Button::None:
        break;
    }
}
