#pragma once
// Calendar dates as the planning views and the today view show them: local
// calendar days (QDate, no time of day), weeks from Monday (1) to Sunday (7),
// and day and month names from the app's own tables, never the locale's, so
// the texts are the same on every device. Every step is a calendar step
// (QDate::addDays, addMonths), so none is off by one across a change of
// daylight-saving time.

#include <QDate>
#include <QList>
#include <QString>

namespace CalendarRules {

// "Monday" … "Sunday" for weekday 1 … 7; empty outside.
[[nodiscard]] QString weekdayName(int weekday);
// "M", "T", "W", "T", "F", "S", "S".
[[nodiscard]] QString weekdayLetter(int weekday);
// "Mon" … "Sun".
[[nodiscard]] QString weekdayShortName(int weekday);
// "January" … "December" for month 1 … 12; empty outside.
[[nodiscard]] QString monthName(int month);
// "Jan" … "Dec".
[[nodiscard]] QString monthAbbreviation(int month);

// The Monday of the date's week: a Monday maps to itself, a Sunday to the
// Monday six days before.
[[nodiscard]] QDate mondayOf(const QDate& date);
// The day of weekday `weekday` (1 … 7) in the week of `today`.
[[nodiscard]] QDate dateOfWeekday(const QDate& today, int weekday);
[[nodiscard]] QDate firstOfMonth(const QDate& date);
// The first day of the month `months` away from the date's month, the year carried.
[[nodiscard]] QDate monthStep(const QDate& date, int months);
// Blanks before day 1 in a grid whose rows start on Monday: 0 … 6.
[[nodiscard]] int leadingBlanks(const QDate& firstOfMonth);
// The cells of a month grid: the leading blanks (0), the day numbers, then
// blanks until the count is a multiple of 7 (4, 5 or 6 rows).
[[nodiscard]] QList<int> monthCells(const QDate& month);

// "Mar 3".
[[nodiscard]] QString shortDate(const QDate& date);
// "3 Mar".
[[nodiscard]] QString dayAndMonth(const QDate& date);
// "March 7".
[[nodiscard]] QString longDate(const QDate& date);
// "March 2025", the year in four digits.
[[nodiscard]] QString monthAndYear(const QDate& date);
// "Dec 30 – Jan 5": the week from `monday` to six days later, no year.
[[nodiscard]] QString weekRange(const QDate& monday);

} // namespace CalendarRules
