/*
 * Derives the shell's tab, floating button, plan badge and scan dot from the controllers bound to
 * it. Each setter here ties a controller's change signal to a refresh method, which recomputes its
 * values, compares them with the cached ones and emits only on a difference. The icon, name and
 * badge getters read that cache. Taps go the other way: selectTab() calls the router, and
 * tapFloatingButton() emits a signal naming what to open.
 */
#include "screens/shell/appshellviewmodel.h"

#include "utils/bindinput.h"
#include "widgets/uifunctions.h"

AppShellViewModel::AppShellViewModel(QObject* parent) : ViewModel(parent) {}

// The order of the checks matters: with a session running, the Recipes tab gets Resume rather than
// AddRecipe, and the Scan tab still gets None.
AppShellViewModel::FloatingButton AppShellViewModel::floatingButtonFor(int tab, bool sessionRunning) {
    if (tab == TabRouter::Scan)
        return FloatingButton::None;
    if (sessionRunning)
        return FloatingButton::Resume;
    if (tab == TabRouter::Recipes)
        return FloatingButton::AddRecipe;
    return FloatingButton::Plan;
}

QString AppShellViewModel::planBadgeText(int cartCount) {
    return cartCount > 0 ? QString::number(cartCount) : QString();
}

void AppShellViewModel::setCart(CartController* cart) {
    if (bindInput(this, m_cart, cart, &AppShellViewModel::refreshBadge, &CartController::entriesChanged))
        emit inputsChanged();
    // Runs even when the pointer is unchanged, which is harmless because the refresh emits only
    // for a new count.
    refreshBadge();
}

void AppShellViewModel::setCookSession(CookSessionController* session) {
    if (bindInput(this, m_cookSession, session, &AppShellViewModel::refreshTabAndButton,
                  &CookSessionController::sessionChanged))
        emit inputsChanged();
    refreshTabAndButton();
}

void AppShellViewModel::setScanQueue(ScanQueueController* queue) {
    if (bindInput(this, m_scanQueue, queue, &AppShellViewModel::refreshScanReady, &ScanQueueController::jobsChanged))
        emit inputsChanged();
    refreshScanReady();
}

void AppShellViewModel::setTabs(TabRouter* tabs) {
    if (bindInput(this, m_tabs, tabs, &AppShellViewModel::refreshTabAndButton, &TabRouter::indexChanged))
        emit inputsChanged();
    refreshTabAndButton();
}

// Tab and session together decide the button, so the signals of both lead here. Without a router
// the tab counts as Today.
void AppShellViewModel::refreshTabAndButton() {
    const int tab = m_tabs ? m_tabs->index() : int(TabRouter::Today);
    const FloatingButton button = floatingButtonFor(tab, m_cookSession && m_cookSession->hasSession());
    // The tab is stored and announced before the button, so a slot directly connected to
    // tabIndexChanged can still read the previous button.
    if (tab != m_tabIndex) {
        m_tabIndex = tab;
        emit tabIndexChanged();
    }
    if (button != m_floatingButton) {
        m_floatingButton = button;
        emit floatingButtonChanged();
    }
}

void AppShellViewModel::refreshBadge() {
    const int count = m_cart ? m_cart->count() : 0;
    if (count == m_cartCount)
        return;
    m_cartCount = count;
    emit badgeChanged();
}

// Only the step between no ready job and some counts: going from one ready job to three emits
// nothing.
void AppShellViewModel::refreshScanReady() {
    const bool ready = m_scanQueue && m_scanQueue->readyCount() > 0;
    if (ready == m_scanReady)
        return;
    m_scanReady = ready;
    emit scanReadyChanged();
}

int AppShellViewModel::floatingIcon() const {
    switch (m_floatingButton) {
    case FloatingButton::Resume:
        return 0xF86B;
    case FloatingButton::AddRecipe:
        return 0xF537;
    case FloatingButton::Plan:
        // This code point lies above 0xFFFF, so UTF-16 needs a surrogate pair for it and a single
        // QChar cannot hold it.
        return 0xF0107;
    case FloatingButton::None:
        break;
    }
    return 0;
}

QString AppShellViewModel::floatingButtonName() const {
    switch (m_floatingButton) {
    case FloatingButton::Resume:
        return QStringLiteral("Resume cooking");
    case FloatingButton::AddRecipe:
        return QStringLiteral("Add recipe");
    case FloatingButton::Plan:
        return QStringLiteral("Plan");
    case FloatingButton::None:
        break;
    }
    return {};
}

// Uses the cached count, as badgeText() does, so the spoken and the visible badge agree and are
// both empty at zero.
QString AppShellViewModel::badgeName() const {
    return m_cartCount > 0
               ? UiFunctions::countLabel(m_cartCount, QStringLiteral("recipe")) + QStringLiteral(" in the plan")
               : QString();
}

QList<ShellTab> AppShellViewModel::tabItems() {
    QList<ShellTab> items;
    // Rows keep the table's order, and the positional values must follow ShellTab's field order.
    for (const TabRouter::Entry& entry : TabRouter::tabs)
        items.append({entry.tab, QString::fromLatin1(entry.label), QString::fromLatin1(entry.icon),
                      QString::fromLatin1(entry.page)});
    return items;
}

void AppShellViewModel::selectTab(int index) {
    if (m_tabs)
        m_tabs->switchTo(index);
}

void AppShellViewModel::tapFloatingButton() {
    const FloatingButton button = m_floatingButton;
    if (button == FloatingButton::None)
        return;
    if (m_haptics)
        m_haptics->mediumImpact();
    switch (button) {
    case FloatingButton::Resume: {
        // The QPointer can be null although the cached button still says Resume; the haptic has
        // already played by then.
        if (!m_cookSession)
            return;
        const QStringList ids = m_cookSession->recipeIds();
        // Without a catalog there is nothing to filter by, so the session's ids go out as they
        // are.
        emit openCookScreen(m_recipes ? m_recipes->knownIds(ids) : ids, m_cookSession->strategyName());
        break;
    }
    case FloatingButton::AddRecipe:
        emit openImportMethodSheet();
        break;
    case FloatingButton::Plan:
        emit openPlanWizard();
        break;
    case FloatingButton::None:
        break;
    }
}
