#pragma once
// The planning calendar: a day view, a week view and a month view of the meal
// plan, chosen with the mode pill. The screen opens on a date and keeps one
// selected day, moved only by the day view's arrows and by a day picked in the
// month; the week and month views start from the selected day each time their
// mode is chosen, and paging through them leaves it as it is. The plan itself
// belongs to the planning controller: every view follows it as it changes.

#include "screens/planning/planningrows.h"
#include "state/planningcontroller.h"
#include "state/recipecatalog.h"
#include "theme/themecontroller.h"
#include "utils/bindinput.h"
#include "utils/recordlistmodel.h"
#include "widgets/appclock.h"
#include "widgets/hapticfeedback.h"
#include "widgets/mealslotlook.h"
#include "widgets/viewmodel.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

#include <array>

class PlanningViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The day the screen opens on, as a day key ("2025-03-31"): dates cross
    // into QML as text, never as a script Date with a time and a zone.
    Q_PROPERTY(QString initialDate READ initialDate WRITE setInitialDate NOTIFY inputsChanged)
    Q_PROPERTY(PlanningController* planning READ planning WRITE setPlanning NOTIFY inputsChanged)
    Q_PROPERTY(RecipeCatalog* recipes MEMBER m_recipes NOTIFY inputsChanged)
    Q_PROPERTY(AppClock* clock MEMBER m_clock NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(ThemeController* theme READ theme WRITE setTheme NOTIFY inputsChanged)

    // The view shown and the pill's segments.
    Q_PROPERTY(Mode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(QList<ModeSegment> modeSegments READ modeSegments NOTIFY modeChanged)

    // The day view: "MONDAY", "March 7", whether it is today; its meals by slot
    // through dayMeals(slot).
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY dayChanged)
    Q_PROPERTY(QString dayWeekday READ dayWeekday NOTIFY dayChanged)
    Q_PROPERTY(QString dayTitle READ dayTitle NOTIFY dayChanged)
    Q_PROPERTY(bool dayIsToday READ dayIsToday NOTIFY dayChanged)

    // The week view: "Mar 3 – Mar 9" and seven WeekDayRow cards.
    Q_PROPERTY(QString weekTitle READ weekTitle NOTIFY weekChanged)
    Q_PROPERTY(GadgetListModel* weekDays READ weekDays CONSTANT)

    // The month view: "March 2025" and its MonthCellRow cells, 7 to a row.
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    Q_PROPERTY(GadgetListModel* monthCells READ monthCells CONSTANT)

    // Breakfast, lunch, dinner, snack; "Mon" … "Sun".
    Q_PROPERTY(QList<MealSlotLook> mealSlots READ mealSlots CONSTANT)
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)

public:
    enum class Mode { Day, Week, Month };
    Q_ENUM(Mode)

    explicit PlanningViewModel(QObject* parent = nullptr);

    [[nodiscard]] QString initialDate() const { return m_initialDate; }
    void setInitialDate(const QString& day);
    [[nodiscard]] PlanningController* planning() const { return m_planning; }
    void setPlanning(PlanningController* p) {
        if (bindInput(this, m_planning, p, &PlanningViewModel::refresh, &PlanningController::planChanged)) {
            refresh();
            emit inputsChanged();
        }
    }
    [[nodiscard]] ThemeController* theme() const { return m_theme; }
    void setTheme(ThemeController* t) {
        if (bindInput(this, m_theme, t, &PlanningViewModel::refresh, &ThemeController::changed)) {
            refresh();
            emit inputsChanged();
        }
    }

    [[nodiscard]] Mode mode() const { return m_mode; }
    [[nodiscard]] QList<ModeSegment> modeSegments() const;
    [[nodiscard]] QDate selectedDate() const { return m_selected; }
    [[nodiscard]] QString dayWeekday() const;
    [[nodiscard]] QString dayTitle() const;
    [[nodiscard]] bool dayIsToday() const { return m_selected == today(); }
    [[nodiscard]] QString weekTitle() const;
    [[nodiscard]] GadgetListModel* weekDays() const { return m_weekDays; }
    [[nodiscard]] QString monthTitle() const;
    [[nodiscard]] GadgetListModel* monthCells() const { return m_monthCells; }
    [[nodiscard]] static QList<MealSlotLook> mealSlots() { return MealSlotLooks::all(); }
    [[nodiscard]] static QStringList weekdayNames();
    [[nodiscard]] QDate weekStart() const { return m_weekStart; }
    [[nodiscard]] QDate displayMonth() const { return m_displayMonth; }

    // The day view's PlannedMealRow cards of one slot (0 breakfast … 3 snack).
    Q_INVOKABLE [[nodiscard]] GadgetListModel* dayMeals(int slot) const;

    // The mode pill: a selection click, then that view (also when it is shown;
    // the week and month views start again from the selected day when chosen).
    Q_INVOKABLE void selectMode(int mode);
    // The arrows (no haptic): a calendar day, week or month back or forward.
    Q_INVOKABLE void previousDay() { setSelected(m_selected.addDays(-1)); }
    Q_INVOKABLE void nextDay() { setSelected(m_selected.addDays(1)); }
    Q_INVOKABLE void previousWeek() { setWeekStart(m_weekStart.addDays(-7)); }
    Q_INVOKABLE void nextWeek() { setWeekStart(m_weekStart.addDays(7)); }
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    // A day cell of the month grid, by its place (no haptic): it becomes the
    // selected day, shown in the day view. Blanks do nothing.
    Q_INVOKABLE void pickCell(int cell);
    // A planned meal's remove button: a light impact, then that position of the
    // day's slot list is removed. In the day view the day is the selected one,
    // in the week view the card's (0 Monday … 6 Sunday).
    Q_INVOKABLE void removeMeal(int slot, int position) { removeMealOn(m_selected, slot, position); }
    Q_INVOKABLE void removeWeekMeal(int day, int slot, int position) {
        removeMealOn(m_weekStart.addDays(day), slot, position);
    }
    // An "Add meal" tile, "Add another" row or week add tile: a light impact,
    // then the add-meal sheet for that day and slot.
    Q_INVOKABLE void addMeal(int slot) { addMealOn(m_selected, slot); }
    Q_INVOKABLE void addWeekMeal(int day, int slot) { addMealOn(m_weekStart.addDays(day), slot); }

    void pickDay(const QDate& date);
    void removeMealOn(const QDate& date, int slot, int position);
    void addMealOn(const QDate& date, int slot);

signals:
    void inputsChanged();
    void modeChanged();
    void dayChanged();
    void weekChanged();
    void monthChanged();
    // The day as a day key.
    void showAddMealSheet(const QString& day, int slot);

private:
    void started() override;
    void refresh();
    void refreshDay();
    void refreshWeek();
    void refreshMonth();
    void setSelected(const QDate& date);
    void setWeekStart(const QDate& monday);
    void setDisplayMonth(const QDate& first);
    [[nodiscard]] QDate today() const;
    [[nodiscard]] PlannedMealRow mealRow(const PlannedMeal& meal) const;
    [[nodiscard]] QList<PlannedMealRow> mealsOf(const QDate& date, int slot) const;
    [[nodiscard]] bool slotFilled(const QDate& date, int slot) const;

    QString m_initialDate;
    QPointer<PlanningController> m_planning;
    QPointer<RecipeCatalog> m_recipes;
    QPointer<AppClock> m_clock;
    QPointer<HapticFeedback> m_haptics;
    QPointer<ThemeController> m_theme;

    Mode m_mode = Mode::Day;
    QDate m_selected;
    QDate m_weekStart;
    QDate m_displayMonth;
    // Children of the view model, so QML never takes them over.
    std::array<RecordListModel<PlannedMealRow>*, 4> m_dayMeals{};
    RecordListModel<WeekDayRow>* m_weekDays;
    RecordListModel<MonthCellRow>* m_monthCells;
};
