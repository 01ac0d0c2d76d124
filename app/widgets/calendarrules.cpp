/*
 * Works out the days a calendar shows and the English texts for them from plain QDate values. The
 * date functions are offsets from Qt's weekday numbers, and `monthCells` lays out a month from
 * `firstOfMonth` and `leadingBlanks`. The text functions take their names from the constant tables
 * through `pick` and add the day or year. Nothing is stored between calls, so they can come in any
 * order.
 */
#include "widgets/calendarrules.h"

#include <array>

namespace CalendarRules {

namespace {

// The range is checked before the index is formed, so month or weekday 0, which an invalid QDate
// reports, gives an empty string and not a read outside the table.
template <size_t N>
QString pick(const std::array<const char*, N>& table, int oneBased) {
    return oneBased >= 1 && oneBased <= int(N) ? QString::fromLatin1(table[size_t(oneBased - 1)]) : QString();
}

constexpr std::array<const char*, 7> weekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                 "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 7> weekdayLetters = {"M", "T", "W", "T", "F", "S", "S"};
constexpr std::array<const char*, 7> weekdayShort = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 12> months = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> monthShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

QString weekdayName(int weekday) { return pick(weekdays, weekday); }
QString weekdayLetter(int weekday) { return pick(weekdayLetters, weekday); }
QString weekdayShortName(int weekday) { return pick(weekdayShort, weekday); }
QString monthName(int month) { return pick(months, month); }
QString monthAbbreviation(int month) { return pick(monthShort, month); }

QDate mondayOf(const QDate& date) { return date.addDays(1 - date.dayOfWeek()); }

// From a Thursday (4), weekday 2 is 2 - 4 = -2 days away and weekday 7 is +3: both stay in the
// same Monday to Sunday week.
QDate dateOfWeekday(const QDate& today, int weekday) { return today.addDays(weekday - today.dayOfWeek()); }

QDate firstOfMonth(const QDate& date) { return QDate(date.year(), date.month(), 1); }

// Goes to day 1 before stepping, so a short month cannot clamp the day: January 31 and one month
// give February 1.
QDate monthStep(const QDate& date, int months) { return firstOfMonth(date).addMonths(months); }

int leadingBlanks(const QDate& firstOfMonth) { return (firstOfMonth.dayOfWeek() - 1) % 7; }

QList<int> monthCells(const QDate& month) {
    const QDate first = firstOfMonth(month);
    // A 31-day month that starts on a Saturday gets 5 blanks, reaches 36 cells with its days and
    // is padded to 42.
    QList<int> cells(leadingBlanks(first), 0);
    for (int day = 1; day <= first.daysInMonth(); ++day)
        cells.append(day);
    while (cells.size() % 7 != 0)
        cells.append(0);
    return cells;
}

QString shortDate(const QDate& date) {
    return QStringLiteral("%1 %2").arg(monthAbbreviation(date.month())).arg(date.day());
}

QString dayAndMonth(const QDate& date) {
    return QStringLiteral("%1 %2").arg(date.day()).arg(monthAbbreviation(date.month()));
}

QString longDate(const QDate& date) { return QStringLiteral("%1 %2").arg(monthName(date.month())).arg(date.day()); }

QString monthAndYear(const QDate& date) {
    return QStringLiteral("%1 %2").arg(monthName(date.month())).arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString weekRange(const QDate& monday) {
    return shortDate(monday) + QStringLiteral(" \u2013 ") + shortDate(monday.addDays(6));
}

} // namespace CalendarRules
