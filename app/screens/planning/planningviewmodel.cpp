/*
 * Keeps three dates, the selected day, the Monday of the shown week and the first of the shown
 * month, and derives the day lists, week cards and month cells from them. started() sets all three
 * before the first refresh(); afterwards each setter stores its date and rebuilds the views it
 * affects. Rows are built anew from the planning controller and the catalog, then synced into
 * keyed models. Removing a meal goes to the controller, while adding one only emits a signal for
 * the sheet.
 */
#include "screens/planning/planningviewmodel.h"

#include "data/catalog.h"
#include "screens/planning/planningrules.h"
#include "widgets/calendarrules.h"
#include "widgets/uifunctions.h"

namespace {

QString rowKey(const PlannedMealRow& row) { return row.key; }

} // namespace

PlanningViewModel::PlanningViewModel(QObject* parent)
    : ViewModel(parent),
      m_weekDays(new RecordListModel<WeekDayRow>([](const WeekDayRow& row) { return row.key; }, this)),
      m_monthCells(new RecordListModel<MonthCellRow>([](const MonthCellRow& row) { return row.key; }, this)) {
    // One model per meal slot, with the slot number as index; dayMeals() and refreshDay() rely on
    // that. The view model is the parent and owns them.
    for (auto& model : m_dayMeals)
        model = new RecordListModel<PlannedMealRow>(rowKey, this);
}

void PlanningViewModel::setInitialDate(const QString& day) {
    // The screen opens on one date; later it moves only through its own controls.
    if (day == m_initialDate || isStarted())
        return;
    // Only the text is stored; started() parses it and sets the selected day.
    m_initialDate = day;
    emit inputsChanged();
}

// The selected day must be set first, as the week and month are derived from it. With
// "2025-03-05", a Wednesday, the week starts on March 3 and the month on March 1. A missing or
// unreadable date falls back to today.
void PlanningViewModel::started() {
    const QDate initial = QDate::fromString(m_initialDate, Qt::ISODate);
    m_selected = initial.isValid() ? initial : today();
    m_weekStart = CalendarRules::mondayOf(m_selected);
    m_displayMonth = CalendarRules::firstOfMonth(m_selected);
    refresh();
    emit modeChanged();
}

QDate PlanningViewModel::today() const { return m_clock ? m_clock->today() : QDate::currentDate(); }

QList<ModeSegment> PlanningViewModel::modeSegments() const {
    return {{QStringLiteral("Day"), m_mode == Mode::Day},
            {QStringLiteral("Week"), m_mode == Mode::Week},
            {QStringLiteral("Month"), m_mode == Mode::Month}};
}

QString PlanningViewModel::dayWeekday() const { return CalendarRules::weekdayName(m_selected.dayOfWeek()).toUpper(); }

QString PlanningViewModel::dayTitle() const { return CalendarRules::longDate(m_selected); }

QString PlanningViewModel::weekTitle() const { return CalendarRules::weekRange(m_weekStart); }

QString PlanningViewModel::monthTitle() const { return CalendarRules::monthAndYear(m_displayMonth); }

QStringList PlanningViewModel::weekdayNames() {
    QStringList names;
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday.
    for (int weekday = 1; weekday <= 7; ++weekday)
        names.append(CalendarRules::weekdayShortName(weekday));
    return names;
}

GadgetListModel* PlanningViewModel::dayMeals(int slot) const {
    return slot >= 0 && slot < int(m_dayMeals.size()) ? m_dayMeals[size_t(slot)] : nullptr;
}

void PlanningViewModel::selectMode(int mode) {
    if (mode < int(Mode::Day) || mode > int(Mode::Month))
        return;
    // The click is given even when the tapped mode is already showing; the return below then keeps
    // the week or month browsed to.
    if (m_haptics)
        m_haptics->selectionClick();
    if (Mode(mode) == m_mode)
        return;
    // With March 5 selected and May browsed to, leaving the month view and choosing it again shows
    // March.
    m_mode = Mode(mode);
    // A view chosen anew starts from the selected day.
    if (m_mode == Mode::Week)
        setWeekStart(CalendarRules::mondayOf(m_selected));
    else if (m_mode == Mode::Month)
        setDisplayMonth(CalendarRules::firstOfMonth(m_selected));
    emit modeChanged();
}

// Browsing moves only the displayed month. The selected day stays, and is marked again when its
// month comes back.
void PlanningViewModel::previousMonth() { setDisplayMonth(CalendarRules::monthStep(m_displayMonth, -1)); }

void PlanningViewModel::nextMonth() { setDisplayMonth(CalendarRules::monthStep(m_displayMonth, 1)); }

void PlanningViewModel::pickDay(const QDate& date) {
    if (!date.isValid())
        return;
    // The day is selected before the mode switches, so the day lists already hold its meals when
    // modeChanged is emitted.
    setSelected(date);
    if (m_mode != Mode::Day) {
        m_mode = Mode::Day;
        emit modeChanged();
    }
}

void PlanningViewModel::pickCell(int cell) {
    const QList<MonthCellRow>& cells = m_monthCells->rows();
    // Blank cells carry no date, so a tap on one is ignored, as is an index outside the grid.
    if (cell >= 0 && cell < cells.size() && !cells.at(cell).blank)
        pickDay(cells.at(cell).date);
}

void PlanningViewModel::removeMealOn(const QDate& date, int slot, int position) {
    if (!m_planning || slot < 0 || slot >= int(allMealSlots.size()))
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    m_planning->remove(date, MealSlot(slot), position);
}

void PlanningViewModel::addMealOn(const QDate& date, int slot) {
    if (slot < 0 || slot >= int(allMealSlots.size()))
        return;
    if (m_haptics)
        m_haptics->lightImpact();
    // Nothing is planned here. The date travels as a day key, which the add-meal sheet parses back
    // into a date.
    emit showAddMealSheet(PlanningController::dayKey(date), slot);
}

// The date may refer into a row of the month model when the call comes from pickCell(). It is
// copied into m_selected first, because refreshMonth() syncs that very model; do not read the
// parameter after the refreshes. The week cards do not depend on the selected day and are left
// alone.
void PlanningViewModel::setSelected(const QDate& date) {
    m_selected = date;
    // The month grid marks the selected day.
    refreshDay();
    refreshMonth();
}

// The caller must pass a Monday: refreshWeek() counts seven days on from this date without
// checking it.
void PlanningViewModel::setWeekStart(const QDate& monday) {
    m_weekStart = monday;
    refreshWeek();
}

void PlanningViewModel::setDisplayMonth(const QDate& first) {
    m_displayMonth = first;
    refreshMonth();
}

// Before the start the three dates are not set, so there is nothing to build from. started() calls
// this itself and therefore relies on isStarted() being true by then.
void PlanningViewModel::refresh() {
    if (!isStarted())
        return;
    refreshDay();
    refreshWeek();
    refreshMonth();
}

PlannedMealRow PlanningViewModel::mealRow(const PlannedMeal& meal) const {
    PlannedMealRow row;
    // The key is the meal's own id, not its position, so a row keeps its identity when an earlier
    // meal is removed and the positions shift.
    row.key = meal.id;
    row.position = meal.position;
    row.recipeId = meal.recipeId;
    const std::optional<Recipe> recipe = m_recipes ? m_recipes->catalog().findRecipe(meal.recipeId) : std::nullopt;
    if (recipe) {
        row.name = recipe->name;
        row.meta = PlanningRules::mealMeta(*recipe);
        row.imageUrl = recipe->imageUrl.value_or(QString());
        row.fallbackLetter = UiFunctions::avatarLetter(recipe->name);
    } else {
        // Reached when the catalog lacks the recipe or no catalog is set. The row keeps its key
        // and position, so the meal can still be removed; meta and image stay empty.
        row.name = QStringLiteral("Recipe unavailable");
        row.fallbackLetter = QStringLiteral("?");
        row.available = false;
    }
    return row;
}

QList<PlannedMealRow> PlanningViewModel::mealsOf(const QDate& date, int slot) const {
    QList<PlannedMealRow> rows;
    if (!m_planning)
        return rows;
    // Scans all planned meals and keeps the model's order within the slot. The week view repeats
    // this scan for each slot of its seven days.
    for (const PlannedMeal& meal : m_planning->mealModel()->rows())
        if (meal.date == date && meal.slot == slot)
            rows.append(mealRow(meal));
    return rows;
}

// The month grid only needs to know whether a slot has meals, so no rows are built.
bool PlanningViewModel::slotFilled(const QDate& date, int slot) const {
    return m_planning && !m_planning->entriesFor(date, MealSlot(slot)).isEmpty();
}

void PlanningViewModel::refreshDay() {
    if (!isStarted())
        return;
    for (int slot = 0; slot < int(m_dayMeals.size()); ++slot)
        m_dayMeals[size_t(slot)]->sync(mealsOf(m_selected, slot));
    emit dayChanged();
}

void PlanningViewModel::refreshWeek() {
    if (!isStarted())
        return;
    // Read once so that all seven cards are compared with the same day, even around midnight.
    const QDate now = today();
    QList<WeekDayRow> days;
    for (int i = 0; i < 7; ++i) {
        const QDate date = m_weekStart.addDays(i);
        WeekDayRow day;
        // The key is the offset from Monday, so each week uses the same keys 0 to 6 and moving to
        // another week changes the cards' contents, not their keys.
        day.key = QString::number(i);
        day.date = date;
        day.initial = CalendarRules::weekdayLetter(date.dayOfWeek());
        day.day = date.day();
        day.month = CalendarRules::monthAbbreviation(date.month());
        day.today = date == now;
        day.spoken = CalendarRules::weekdayName(date.dayOfWeek()) + QStringLiteral(", ") +
                     CalendarRules::longDate(date) + (day.today ? QStringLiteral(", today") : QString());
        for (const MealSlotLook& look : MealSlotLooks::all())
            day.slotRows.append(
                WeekSlotRow{look.slot, look.shortLabelUpper(), look.sheetWord, look.color, mealsOf(date, look.slot)});
        days.append(day);
    }
    m_weekDays->sync(days);
    emit weekChanged();
}

void PlanningViewModel::refreshMonth() {
    if (!isStarted())
        return;
    // Colours are written into the cells, so they are only as current as the last refreshMonth().
    // Without a theme the linen palette is used.
    const AppPalette palette = m_theme ? m_theme->palette() : AppPalette::linen();
    const QDate now = today();
    const QList<int> cells = CalendarRules::monthCells(m_displayMonth);
    QList<MonthCellRow> rows;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        MonthCellRow cell;
        cell.key = QString::number(i);
        // An entry above zero is a day number in the displayed month; any other entry leaves the
        // cell at its blank defaults. Blanks are appended too, so that a row's index remains its
        // place in the grid.
        if (cells[i] > 0) {
            cell.blank = false;
            cell.day = cells[i];
            cell.date = QDate(m_displayMonth.year(), m_displayMonth.month(), cell.day);
            const PlanningRules::DayMark mark = PlanningRules::dayMark(cell.date, m_selected, now);
            cell.bold = mark != PlanningRules::DayMark::Other;
            switch (mark) {
            case PlanningRules::DayMark::Selected:
                cell.fill = palette.ink;
                cell.numberColor = palette.background;
                break;
            case PlanningRules::DayMark::Today:
                cell.fill = UiFunctions::withAlpha(palette.primary, 0.08);
                cell.numberColor = palette.primary;
                break;
            // An ordinary day keeps the transparent default fill.
            case PlanningRules::DayMark::Other:
                cell.numberColor = palette.ink;
                break;
            }
            // One dot per filled slot, however many meals it holds. On the selected day the dots
            // give up their slot colours for the background colour, because the cell is filled
            // with ink.
            for (const MealSlotLook& look : MealSlotLooks::all())
                if (slotFilled(cell.date, look.slot))
                    cell.dots.append(mark == PlanningRules::DayMark::Selected
                                         ? UiFunctions::withAlpha(palette.background, 0.7)
                                         : look.color);
            // Today is tested against the date, not the mark, since a day that is both today and
            // selected carries only the Selected mark. Such a day with meals ends in ", meals
            // planned, today, selected".
            cell.spoken = CalendarRules::longDate(cell.date) +
                          (cell.dots.isEmpty() ? QString() : QStringLiteral(", meals planned")) +
                          (cell.date == now ? QStringLiteral(", today") : QString()) +
                          (mark == PlanningRules::DayMark::Selected ? QStringLiteral(", selected") : QString());
        }
        rows.append(cell);
    }
    m_monthCells->sync(rows);
    emit monthChanged();
}
