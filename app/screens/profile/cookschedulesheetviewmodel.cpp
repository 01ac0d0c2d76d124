/*
 * Edits a private copy of the cook schedule. Each change, from the chips, the time picker or the
 * initial load, goes through setSchedule(), which stores the new list and rebuilds both models
 * from it, so chips and rows cannot disagree. The profile is read once in started() and written
 * only in done().
 */
#include "cookschedulesheetviewmodel.h"

#include "profilerules.h"
#include "widgets/uifunctions.h"

// Starting from an empty schedule fills in the seven day chips before any profile is read.
CookScheduleSheetViewModel::CookScheduleSheetViewModel(QObject* parent) : ViewModel(parent) { setSchedule({}); }

void CookScheduleSheetViewModel::started() {
    if (m_profile)
        setSchedule(m_profile->profile().cookSchedule);
}

void CookScheduleSheetViewModel::setSchedule(const QList<CookScheduleEntry>& schedule) {
    m_schedule = schedule;
    QList<DayChip> days;
    // Weekdays run from 1 to 7, and each gets a chip whether or not the schedule has an entry for
    // it.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const bool has = std::any_of(schedule.cbegin(), schedule.cend(),
                                     [weekday](const CookScheduleEntry& e) { return e.weekday == weekday; });
        days.append({weekday, ProfileRules::dayName(weekday), has});
    }
    m_days.sync(days);
    QList<ScheduleRow> rows;
    for (const CookScheduleEntry& e : schedule)
        rows.append(
            {e.weekday, ProfileRules::dayName(e.weekday), UiFunctions::formatTime(e.hour, e.minute), e.hour, e.minute});
    m_rows.sync(rows);
    emit scheduleChanged();
}

void CookScheduleSheetViewModel::toggleDay(int weekday) {
    if (weekday < 1 || weekday > 7)
        return;
    if (m_haptics)
        m_haptics->selectionClick();
    setSchedule(ProfileRules::toggleDay(m_schedule, weekday));
}

void CookScheduleSheetViewModel::pickTime(int weekday) {
    // Emits for the first entry of that weekday; a day without an entry opens no picker.
    for (const CookScheduleEntry& e : std::as_const(m_schedule)) {
        if (e.weekday == weekday) {
            emit openTimePicker(weekday, e.hour, e.minute);
            return;
        }
    }
}

void CookScheduleSheetViewModel::setTime(int weekday, int hour, int minute) {
    // Accepts 0:00 to 23:59; anything else leaves the working copy as it was.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return;
    setSchedule(ProfileRules::setTime(m_schedule, weekday, hour, minute));
}

void CookScheduleSheetViewModel::done() {
    if (m_profile)
        m_profile->setCookSchedule(m_schedule);
    emit closeRequested();
}
