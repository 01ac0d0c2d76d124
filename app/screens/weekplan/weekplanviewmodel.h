#pragma once
// The week planner after a cook: the cooked recipes' portions spread over the
// seven days from today, changed by taps on the day cells. The spread is made
// once, when the page is complete, and is forgotten when the page closes;
// nothing is stored.

#include "data/cartentry.h"
#include "data/recipe.h"
#include "screens/weekplan/cookedplan.h"
#include "screens/weekplan/weekplanrules.h"
#include "screens/weekplan/weekplanstrip.h"
#include "utils/recordlistmodel.h"
#include "widgets/appclock.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class WeekPlanViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The cooked plan: its recipes in cooking order with their portions.
    Q_PROPERTY(CookedPlan plan MEMBER m_plan NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(AppClock* clock MEMBER m_clock NOTIFY inputsChanged)

    Q_PROPERTY(QString summary READ summary NOTIFY placementsChanged)
    // WeekPlanStrip rows.
    Q_PROPERTY(GadgetListModel* strips READ strips CONSTANT)

public:
    explicit WeekPlanViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString summary() const;
    [[nodiscard]] RecordListModel<WeekPlanStrip>* strips() { return &m_strips; }

    // A day cell of a strip: a selection click, then one portion more (light),
    // the recipe off that day (medium) or nothing (heavy).
    Q_INVOKABLE void tapDay(int strip, int day);
    // The chevron (light haptic) and "Done" (selection click) close the page.
    Q_INVOKABLE void close();
    Q_INVOKABLE void done();

signals:
    void inputsChanged();
    void placementsChanged();
    void closeRequested();

private:
    void started() override;
    void refresh();

    CookedPlan m_plan;
    QPointer<HapticFeedback> m_haptics;
    QPointer<AppClock> m_clock;

    QList<Recipe> m_recipes;
    QList<CartEntry> m_known; // per recipe: its id and portions
    QList<WeekPlanRules::Week> m_weeks;
    QDate m_today;
    RecordListModel<WeekPlanStrip> m_strips{[](const WeekPlanStrip& strip) { return strip.key; }};
};
