#pragma once
// The welcome checklist of the today view: three first steps (browse recipes,
// add a recipe to the plan, start a first cook) on a card that goes away for
// good once any prep exists. Two flags live in the preferences store,
// "welcome_step1" (recipes browsed) and "welcome_dismissed"; they are only ever
// set to true, and an absent flag reads false.
//
// The card stays hidden until both flags are read and the preps have loaded;
// a store that cannot be read keeps it hidden. A write that fails leaves its
// flag unset: a failed dismissal is tried again at the next change of the
// preps while any exists.

#include "state/cartcontroller.h"
#include "state/prepcontroller.h"
#include "state/tabrouter.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQmlIntegration>

class PreferencesStore;

// One line of the card.
struct ChecklistItem {
    Q_GADGET
    QML_VALUE_TYPE(checklistItem)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool done MEMBER done)
    Q_PROPERTY(int hint MEMBER hint)
    Q_PROPERTY(bool last MEMBER last)

public:
    enum Hint { NoHint, AddToPlanHint, CookHint };
    int index = 0;
    QString label;
    bool done = false;
    int hint = NoHint; // shown only while the item is not done
    bool last = false;

    friend bool operator==(const ChecklistItem&, const ChecklistItem&) = default;
};
Q_DECLARE_METATYPE(ChecklistItem)

class WelcomeChecklist : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // ChecklistItem rows.
    Q_PROPERTY(GadgetListModel* items READ items CONSTANT)

public:
    static constexpr const char* dismissedKey = "welcome_dismissed";
    static constexpr const char* browsedKey = "welcome_step1";

    // Starts reading the flags; does not wait for them.
    WelcomeChecklist(PreferencesStore& preferences, PrepController& preps, CartController& cart, TabRouter& tabs,
                     HapticFeedback& haptics, QObject* parent = nullptr);

    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] GadgetListModel* items() const { return m_items; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool dismissed() const { return m_dismissed; }
    [[nodiscard]] bool browsed() const { return m_browsed; }

    // A tap on item 0, 1 or 2: a done item does nothing; else a selection
    // click and its action (the Recipes tab, at once; item 0 also remembers
    // that recipes were browsed).
    Q_INVOKABLE void activate(int index);

signals:
    void shownChanged();

private:
    QCoro::Task<> load();
    QCoro::Task<> markBrowsed();
    QCoro::Task<> dismiss();
    // `mayDismiss`: the preps (or the flags) changed, so a dismissal may be due.
    void refresh(bool mayDismiss);

    PreferencesStore& m_preferences;
    PrepController& m_preps;
    CartController& m_cart;
    TabRouter& m_tabs;
    HapticFeedback& m_haptics;
    RecordListModel<ChecklistItem>* m_items;
    bool m_loading = true;
    bool m_dismissed = false;
    bool m_browsed = false;
    bool m_dismissing = false;
    bool m_shown = false;
};
