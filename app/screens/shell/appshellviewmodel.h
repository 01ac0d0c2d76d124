#pragma once
// The tab shell's view model: the selected tab, which floating button shows and
// what its badge says, whether the scan slot's ready dot shows, the tab table,
// and what a tap on the floating button opens (as signals the shell turns into
// routes). Each output notifies only when its value changes, so the cook
// session's tick does not disturb the shell.

#include "state/cartcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/recipecatalog.h"
#include "state/scanqueuecontroller.h"
#include "state/tabrouter.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

// One tab as the shell shows it (a row of TabRouter::tabs): the bar slot's
// label (also what a screen reader says) and icon asset, and the page's address.
class ShellTab {
    Q_GADGET
    QML_VALUE_TYPE(shellTab)
    Q_PROPERTY(int tab MEMBER tab CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString page MEMBER page CONSTANT)
public:
    int tab = TabRouter::Today; // a TabRouter::Tab
    QString label;
    QString icon;
    QString page;
};

class AppShellViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CartController* cart READ cart WRITE setCart NOTIFY inputsChanged)
    Q_PROPERTY(CookSessionController* cookSession READ cookSession WRITE setCookSession NOTIFY inputsChanged)
    Q_PROPERTY(ScanQueueController* scanQueue READ scanQueue WRITE setScanQueue NOTIFY inputsChanged)
    Q_PROPERTY(TabRouter* tabs READ tabs WRITE setTabs NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)
    // The floating button, its icon (a code point), the icon's size and what a screen reader says.
    Q_PROPERTY(FloatingButton floatingButton READ floatingButton NOTIFY floatingButtonChanged)
    Q_PROPERTY(int floatingIcon READ floatingIcon NOTIFY floatingButtonChanged)
    Q_PROPERTY(int floatingIconSize READ floatingIconSize NOTIFY floatingButtonChanged)
    Q_PROPERTY(QString floatingButtonName READ floatingButtonName NOTIFY floatingButtonChanged)
    // The plan button's badge, and its spoken form.
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY badgeChanged)
    Q_PROPERTY(QString badgeName READ badgeName NOTIFY badgeChanged)
    Q_PROPERTY(bool scanReady READ scanReady NOTIFY scanReadyChanged)
    // The tab table in bar order, as `shellTab` values.
    Q_PROPERTY(QList<ShellTab> tabItems READ tabItems CONSTANT)
    Q_PROPERTY(int scanTab READ scanTab CONSTANT)

public:
    enum class FloatingButton { None, Resume, AddRecipe, Plan };
    Q_ENUM(FloatingButton)

    explicit AppShellViewModel(QObject* parent = nullptr);

    // The one floating button, chosen in this order: none on the Scan tab;
    // resume while a cook session runs; add-recipe on the Recipes tab; else plan.
    [[nodiscard]] static FloatingButton floatingButtonFor(int tab, bool sessionRunning);
    // The plan button's badge: the number of plan entries, empty (no badge) for none.
    [[nodiscard]] static QString planBadgeText(int cartCount);

    [[nodiscard]] CartController* cart() const { return m_cart; }
    void setCart(CartController* cart);
    [[nodiscard]] CookSessionController* cookSession() const { return m_cookSession; }
    void setCookSession(CookSessionController* session);
    [[nodiscard]] ScanQueueController* scanQueue() const { return m_scanQueue; }
    void setScanQueue(ScanQueueController* queue);
    [[nodiscard]] TabRouter* tabs() const { return m_tabs; }
    void setTabs(TabRouter* tabs);

    [[nodiscard]] int tabIndex() const { return m_tabIndex; }
    [[nodiscard]] FloatingButton floatingButton() const { return m_floatingButton; }
    [[nodiscard]] int floatingIcon() const;
    [[nodiscard]] int floatingIconSize() const { return m_floatingButton == FloatingButton::AddRecipe ? 26 : 22; }
    [[nodiscard]] QString floatingButtonName() const;
    [[nodiscard]] QString badgeText() const { return planBadgeText(m_cartCount); }
    [[nodiscard]] QString badgeName() const;
    [[nodiscard]] bool scanReady() const { return m_scanReady; }
    [[nodiscard]] static QList<ShellTab> tabItems();
    [[nodiscard]] static int scanTab() { return TabRouter::Scan; }

    // A tab of the bar was tapped (no haptic).
    Q_INVOKABLE void selectTab(int index);
    // The floating button was tapped: a medium haptic, then what it opens.
    Q_INVOKABLE void tapFloatingButton();

signals:
    void inputsChanged();
    void tabIndexChanged();
    void floatingButtonChanged();
    void badgeChanged();
    void scanReadyChanged();
    // Resume: the running session's recipes that the catalog still holds, in
    // session order, and the session's strategy.
    void openCookScreen(const QStringList& recipeIds, const QString& strategy);
    void openImportMethodSheet();
    void openPlanWizard();

private:
    void refreshTabAndButton();
    void refreshBadge();
    void refreshScanReady();

    QPointer<CartController> m_cart;
    QPointer<CookSessionController> m_cookSession;
    QPointer<ScanQueueController> m_scanQueue;
    QPointer<TabRouter> m_tabs;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<HapticFeedback> m_haptics;

    int m_tabIndex = TabRouter::Today;
    FloatingButton m_floatingButton = floatingButtonFor(TabRouter::Today, false);
    int m_cartCount = 0;
    bool m_scanReady = false;
};
