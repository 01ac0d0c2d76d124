#pragma once
// The tab shell's logic for QML: which floating button shows and what its
// badge says, whether the scan slot's ready dot shows, the tab table, and what
// a tap on the floating button opens (as signals the root turns into routes).
// Everything re-evaluates when the cart, the cook session, the scan queue or
// the tab router notifies.

#include "screens/shellrules.h"
#include "state/cartcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/recipecatalog.h"
#include "state/scanqueuecontroller.h"
#include "state/tabrouter.h"
#include "widgets/hapticfeedback.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>


class AppShellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CartController* cart READ cart WRITE setCart NOTIFY inputsChanged)
    Q_PROPERTY(CookSessionController* cookSession READ cookSession WRITE setCookSession NOTIFY inputsChanged)
    Q_PROPERTY(ScanQueueController* scanQueue READ scanQueue WRITE setScanQueue NOTIFY inputsChanged)
    Q_PROPERTY(TabRouter* tabs READ tabs WRITE setTabs NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes READ recipes WRITE setRecipes NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics READ haptics WRITE setHaptics NOTIFY inputsChanged)

    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY changed)
    Q_PROPERTY(Button floatingButton READ floatingButton NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
    // The floating button's icon (a code point) and its size.
    Q_PROPERTY(int floatingIcon READ floatingIcon NOTIFY changed)
    Q_PROPERTY(int floatingIconSize READ floatingIconSize NOTIFY changed)
    Q_PROPERTY(bool scanReady READ scanReady NOTIFY changed)
    // The tabs in bar order: { label, icon } with the icon's asset path.
    Q_PROPERTY(QVariantList tabItems READ tabItems CONSTANT)
    Q_PROPERTY(int scanTab READ scanTab CONSTANT)

public:
    enum class Button { None = int(FloatingButton::None), Resume = int(FloatingButton::Resume),
                        AddRecipe = int(FloatingButton::AddRecipe), Plan = int(FloatingButton::Plan) };
    Q_ENUM(Button)

    explicit AppShellModel(QObject* parent = nullptr);

    [[nodiscard]] CartController* cart() const { return m_cart; }
    void setCart(CartController* cart);
    [[nodiscard]] CookSessionController* cookSession() const { return m_cookSession; }
    void setCookSession(CookSessionController* session);
    [[nodiscard]] ScanQueueController* scanQueue() const { return m_scanQueue; }
    void setScanQueue(ScanQueueController* queue);
    [[nodiscard]] TabRouter* tabs() const { return m_tabs; }
    void setTabs(TabRouter* tabs);
    [[nodiscard]] RecipeCatalog* recipes() const { return m_recipes; }
    void setRecipes(RecipeCatalog* recipes);
    [[nodiscard]] HapticFeedback* haptics() const { return m_haptics; }
    void setHaptics(HapticFeedback* haptics);

    [[nodiscard]] int tabIndex() const;
    [[nodiscard]] Button floatingButton() const;
    [[nodiscard]] QString badgeText() const;
    [[nodiscard]] int floatingIcon() const;
    [[nodiscard]] int floatingIconSize() const;
    [[nodiscard]] bool scanReady() const;
    [[nodiscard]] static QVariantList tabItems();
    [[nodiscard]] static int scanTab() { return ShellTabs::scan; }

    // A tab of the bar was tapped (no haptic).
    Q_INVOKABLE void selectTab(int index);
    // The floating button was tapped: a medium haptic, then what it opens.
    Q_INVOKABLE void tapFloatingButton();

signals:
    void inputsChanged();
    void changed();
    // Resume: the running session's recipes that the catalog still holds, in
    // session order, and the session's strategy.
    void openCookScreen(const QStringList& recipeIds, const QString& strategy);
    void openImportMethodSheet();
    void openPlanWizard();

private:
    template <typename Source, typename Signal>
    void watch(Source* source, Signal signal);

    QPointer<CartController> m_cart;
    QPointer<CookSessionController> m_cookSession;
    QPointer<ScanQueueController> m_scanQueue;
    QPointer<TabRouter> m_tabs;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<HapticFeedback> m_haptics;
};
