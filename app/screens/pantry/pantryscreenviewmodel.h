#pragma once
// The pantry tab: the header's figures, the TODAY card, the ready meals and the
// product list with its toggle and search. Everything it changes goes through
// the pantry and prep controllers; it keeps only the toggle and the search text.
// The item sheets write through the pantry controller themselves and switch
// its list (setInHome) to where an item went.

#include "screens/pantry/pantryprepline.h"
#include "screens/pantry/pantryproductsmodel.h"
#include "screens/pantry/pantryrules.h"
#include "state/pantrycontroller.h"
#include "state/prepcontroller.h"
#include "state/recipecatalog.h"
#include "state/tabrouter.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/announcer.h"
#include "widgets/appclock.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QPointer>
#include <QtQmlIntegration>

class PantryScreenViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PantryController* pantry READ pantry WRITE setPantry NOTIFY inputsChanged)
    Q_PROPERTY(PrepController* preps READ preps WRITE setPreps NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(AppClock* clock MEMBER m_clock NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(TabRouter* tabs MEMBER m_tabs NOTIFY inputsChanged)
    Q_PROPERTY(Announcer* announcer MEMBER m_announcer NOTIFY inputsChanged)

    // Header and TODAY card, after any change of pantry or preps.
    Q_PROPERTY(QString summary READ summary NOTIFY overviewChanged)
    Q_PROPERTY(bool summaryWarning READ summaryWarning NOTIFY overviewChanged)
    Q_PROPERTY(bool todayUrgent READ todayUrgent NOTIFY overviewChanged)
    Q_PROPERTY(QString todayTitle READ todayTitle NOTIFY overviewChanged)
    Q_PROPERTY(QString todaySubtitle READ todaySubtitle NOTIFY overviewChanged)
    Q_PROPERTY(QString todayPill READ todayPill NOTIFY overviewChanged)
    // PantryPrepLine rows.
    Q_PROPERTY(GadgetListModel* prepLines READ prepLines CONSTANT)
    Q_PROPERTY(PantryProductsModel* products READ products CONSTANT)

    // The toggle and the search, and what an empty list says.
    Q_PROPERTY(bool inHome READ inHome WRITE setInHome NOTIFY listChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY listChanged)
    Q_PROPERTY(bool showNoMatch READ showNoMatch NOTIFY listChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY listChanged)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY listChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY listChanged)
    Q_PROPERTY(QString emptyLine READ emptyLine NOTIFY listChanged)

public:
    explicit PantryScreenViewModel(QObject* parent = nullptr);

    [[nodiscard]] PantryController* pantry() const { return m_pantry; }
    void setPantry(PantryController* p) {
        if (bindInput(this, m_pantry, p, &PantryScreenViewModel::pantryChanged, &PantryController::itemsChanged))
            inputs();
    }
    [[nodiscard]] PrepController* preps() const { return m_preps; }
    void setPreps(PrepController* p) {
        if (bindInput(this, m_preps, p, &PantryScreenViewModel::refreshOverview, &PrepController::prepsChanged))
            inputs();
    }

    [[nodiscard]] QString summary() const { return m_header.text; }
    [[nodiscard]] bool summaryWarning() const { return m_header.warning; }
    [[nodiscard]] bool todayUrgent() const { return m_today.urgent; }
    [[nodiscard]] QString todayTitle() const { return m_today.title; }
    [[nodiscard]] QString todaySubtitle() const { return m_today.subtitle; }
    [[nodiscard]] QString todayPill() const { return m_today.pill; }
    [[nodiscard]] RecordListModel<PantryPrepLine>* prepLines() { return &m_prepLines; }
    [[nodiscard]] PantryProductsModel* products() { return &m_products; }

    [[nodiscard]] bool inHome() const { return m_inHome; }
    void setInHome(bool inHome);
    // Shows the list that holds the item and asks the page to put the focus
    // on its row: an item bought from the shopping list is followed into the
    // home, where its row is new, and an item added by hand to its row.
    void showItem(const QString& slug, bool inHome);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] bool showNoMatch() const { return m_products.count() == 0 && !m_query.isEmpty(); }
    [[nodiscard]] bool showEmpty() const { return m_products.count() == 0 && m_query.isEmpty(); }
    [[nodiscard]] QString noMatchText() const { return PantryRules::noMatchText(m_query); }
    [[nodiscard]] QString emptyTitle() const;
    [[nodiscard]] QString emptyLine() const;

    // What a product row writes before the name (PantryRules::rowLead).
    Q_INVOKABLE [[nodiscard]] static QString rowLead(const QString& amount, bool toBuy) {
        return PantryRules::rowLead(amount, toBuy);
    }

    Q_INVOKABLE [[nodiscard]] static int dotsThatFit(int total, double width) {
        return PantryRules::dotsThatFit(total, width);
    }

    // The TODAY card's pill: a portion eaten, or the item stepped down by one.
    Q_INVOKABLE void todayAction();
    // Minus or plus of an In home row. The new amount is the row's own to
    // tell; the last unit taken takes the row away, which is told here.
    Q_INVOKABLE void stepItem(const QString& slug, int delta);
    // Rows and pills that open sheets or other tabs (a light haptic first where they open a sheet).
    Q_INVOKABLE void openPrep(const QString& recipeId);
    Q_INVOKABLE void openItem(const QString& slug);
    Q_INVOKABLE void openAdd();
    Q_INVOKABLE void browseRecipes();

signals:
    void inputsChanged();
    void overviewChanged();
    void listChanged();
    void showPrepSheet(const QString& recipeId);
    // An item's sheet: the in-home sheet, or the to-buy sheet (toBuy).
    void showItemSheet(const PantryItem& item, bool toBuy);
    void showAddSheet(bool inHome);
    // The page puts the focus on the row of this item.
    void focusItem(const QString& slug);

private:
    void started() override;
    void inputs() {
        pantryChanged();
        emit inputsChanged();
    }
    void pantryChanged();
    void refreshOverview();
    [[nodiscard]] QList<Prep> knownActivePreps() const;
    [[nodiscard]] std::optional<PantryItem> itemBySlug(const QString& slug) const {
        return m_pantry ? m_pantry->bySlug(slug) : std::nullopt;
    }
    // Steps an item of the pantry and answers what the step did.
    PantryRules::Step::Kind step(const PantryItem& item, int delta);

    QPointer<PantryController> m_pantry;
    QPointer<PrepController> m_preps;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<AppClock> m_clock;
    QPointer<HapticFeedback> m_haptics;
    QPointer<TabRouter> m_tabs;
    QPointer<Announcer> m_announcer;

    bool m_inHome = true;
    QString m_query;
    PantryRules::Header m_header;
    PantryRules::TodayCard m_today;
    RecordListModel<PantryPrepLine> m_prepLines{[](const PantryPrepLine& line) { return line.recipeId; }};
    PantryProductsModel m_products;
};
