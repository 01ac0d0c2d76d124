#pragma once
// The "What's next?" sheet after a recipe was added to the plan: the plan's
// recipes with their portions, follow the cart while the sheet is open. A plan
// entry whose recipe the catalog no longer holds is left out silently, so an
// empty list (and a disabled "Start session") can follow from a non-empty cart.
// Its two ways on close the sheet, then ask the detail page below to close.

#include "screens/recipedetail/recipedetailviewmodel.h"
#include "screens/recipedetail/whatsnextitem.h"
#include "state/cartcontroller.h"
#include "state/recipecatalog.h"
#include "state/tabrouter.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class WhatsNextViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CartController* cart READ cart WRITE setCart NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes READ recipes WRITE setRecipes NOTIFY inputsChanged)
    Q_PROPERTY(TabRouter* tabs MEMBER m_tabs NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    // The detail page's view model under the sheet; none when opened on its own.
    Q_PROPERTY(RecipeDetailViewModel* opener MEMBER m_opener NOTIFY inputsChanged)

    // WhatsNextItem rows, in plan order.
    Q_PROPERTY(GadgetListModel* items READ items CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY itemsChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY itemsChanged)

public:
    explicit WhatsNextViewModel(QObject* parent = nullptr);

    [[nodiscard]] CartController* cart() const { return m_cart; }
    void setCart(CartController* c) {
        if (bindInput(this, m_cart, c, &WhatsNextViewModel::refresh, &CartController::entriesChanged))
            inputs();
    }
    [[nodiscard]] RecipeCatalog* recipes() const { return m_recipes; }
    void setRecipes(RecipeCatalog* r) {
        if (bindInput(this, m_recipes, r, &WhatsNextViewModel::refresh))
            inputs();
    }

    [[nodiscard]] RecordListModel<WhatsNextItem>* items() { return &m_items; }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] bool canStart() const { return m_items.count() > 0; }

    // A row's remove control: a medium impact, then the recipe leaves the plan.
    Q_INVOKABLE void remove(const QString& recipeId);
    // "Choose more": the sheet and the detail close, then the Recipes tab shows.
    Q_INVOKABLE void chooseMore();
    // "Start session" (only with recipes): the sheet and the detail close, then
    // the plan wizard opens.
    Q_INVOKABLE void startSession();

signals:
    void inputsChanged();
    void itemsChanged();
    // Close the sheet (the detail page is asked through its view model).
    void closeRequested();
    void openPlanWizard();

private:
    void inputs() {
        refresh();
        emit inputsChanged();
    }
    void refresh();
    void closeSheetAndDetail();

    QPointer<CartController> m_cart;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<TabRouter> m_tabs;
    QPointer<HapticFeedback> m_haptics;
    QPointer<RecipeDetailViewModel> m_opener;
    RecordListModel<WhatsNextItem> m_items{[](const WhatsNextItem& item) { return item.recipeId; }};
};
