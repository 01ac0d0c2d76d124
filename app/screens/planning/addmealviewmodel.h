#pragma once
// The add-meal sheet of the planning calendar, for one date and meal slot: the
// preps that still have free portions (portions left less their meals planned
// on any date), soonest to expire first, listed once when the sheet opens. A
// pick plans the prep's recipe there and closes the sheet.

#include "screens/planning/planningrows.h"
#include "state/planningcontroller.h"
#include "state/prepcontroller.h"
#include "state/recipecatalog.h"
#include "utils/recordlistmodel.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class AddMealViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The day as a day key ("2025-03-31").
    Q_PROPERTY(QString day MEMBER m_day NOTIFY inputsChanged)
    Q_PROPERTY(int slot MEMBER m_slot NOTIFY inputsChanged)
    Q_PROPERTY(PlanningController* planning MEMBER m_planning NOTIFY inputsChanged)
    Q_PROPERTY(PrepController* preps MEMBER m_preps NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    // "Add to Breakfast".
    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    // MealCandidateRow rows; none shows the empty state.
    Q_PROPERTY(GadgetListModel* candidates READ candidates CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY candidatesChanged)

public:
    explicit AddMealViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString title() const;
    [[nodiscard]] GadgetListModel* candidates() const { return m_candidates; }
    [[nodiscard]] bool empty() const { return m_candidates->rows().isEmpty(); }

    // A picker row: the recipe is planned on the date and slot, a selection
    // click follows, and the sheet closes. Only an offered prep, and only once.
    Q_INVOKABLE void pick(const QString& recipeId);

signals:
    void inputsChanged();
    void candidatesChanged();
    void closeRequested();

private:
    void started() override;

    QString m_day;
    int m_slot = 0;
    QPointer<PlanningController> m_planning;
    QPointer<PrepController> m_preps;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<HapticFeedback> m_haptics;
    RecordListModel<MealCandidateRow>* m_candidates;
    bool m_picked = false;
};
