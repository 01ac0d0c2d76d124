// Calendar dates of the today and planning views: Monday-based weeks, calendar
// steps with carry, month grids and the date texts from the app's own tables.

#include "widgets/calendarrules.h"

#include <QTest>

using namespace CalendarRules;

// Checks the CalendarRules functions against fixed dates, so no result depends on the day the
// tests run. Qt Test pairs each slot with the _data slot of the same name and runs it once per
// row; the columns a row fills are fetched by name, so a column's name and type must match its
// QFETCH. The date slots call the rule on the fetched input, while the text rows already hold the
// rule's result when the table is built. The slots share no state and can run in any order.
class TestCalendarRules : public QObject {
    Q_OBJECT

private slots:
    void mondayOf_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("monday");
        QTest::newRow("a monday is its own") << QDate(2025, 3, 24) << QDate(2025, 3, 24);
        QTest::newRow("sunday goes six days back") << QDate(2025, 3, 30) << QDate(2025, 3, 24);
        QTest::newRow("across a month") << QDate(2025, 3, 1) << QDate(2025, 2, 24);
        QTest::newRow("across a year") << QDate(2026, 1, 2) << QDate(2025, 12, 29);
    }
    void mondayOf() {
        QFETCH(QDate, date);
        QFETCH(QDate, monday);
        // The namespace must be spelled out here: inside the class the plain name finds this slot,
        // which takes no arguments, and hides the function under test.
        QCOMPARE(CalendarRules::mondayOf(date), monday);
    }

    // The strip's cells: the days of the current week, by weekday.
    void dateOfWeekday_data() {
        // Weekdays count from 1 for Monday to 7 for Sunday, so the expected date is the week's
        // Monday plus weekday - 1 days. For Wednesday 31 Dec 2025 the Monday is 29 Dec, and
        // weekday 7 adds six days, giving 4 Jan 2026.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QDate>("date");
        QTest::newRow("sunday: first cell six days back") << QDate(2025, 3, 30) << 1 << QDate(2025, 3, 24);
        QTest::newRow("sunday: last cell is today") << QDate(2025, 3, 30) << 7 << QDate(2025, 3, 30);
        QTest::newRow("monday: last cell six days on") << QDate(2025, 3, 24) << 7 << QDate(2025, 3, 30);
        QTest::newRow("wed 1 Mar: monday in february") << QDate(2023, 3, 1) << 1 << QDate(2023, 2, 27);
        QTest::newRow("wed 1 Mar: sunday 5 Mar") << QDate(2023, 3, 1) << 7 << QDate(2023, 3, 5);
        QTest::newRow("new year's eve: sunday in january") << QDate(2025, 12, 31) << 7 << QDate(2026, 1, 4);
        QTest::newRow("new year's day: monday in december") << QDate(2026, 1, 1) << 1 << QDate(2025, 12, 29);
    }
    void dateOfWeekday() {
        QFETCH(QDate, today);
        QFETCH(int, weekday);
        QFETCH(QDate, date);
        QCOMPARE(CalendarRules::dateOfWeekday(today, weekday), date);
    }

    void monthStep_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("months");
        QTest::addColumn<QDate>("first");
        QTest::newRow("back from january") << QDate(2025, 1, 20) << -1 << QDate(2024, 12, 1);
        QTest::newRow("forward from december") << QDate(2025, 12, 31) << 1 << QDate(2026, 1, 1);
        // The step lands on the first of the target month, so the 31st needs no matching day in
        // February.
        QTest::newRow("from the 31st") << QDate(2025, 1, 31) << 1 << QDate(2025, 2, 1);
    }
    void monthStep() {
        QFETCH(QDate, date);
        QFETCH(int, months);
        QFETCH(QDate, first);
        QCOMPARE(CalendarRules::monthStep(date, months), first);
    }

    // Day steps: 1 Jan back, 28 Feb forward in leap and common years.
    void daySteps_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("result");
        QTest::newRow("1 Jan back") << QDate(2025, 1, 1) << -1 << QDate(2024, 12, 31);
        QTest::newRow("28 Feb forward, leap") << QDate(2024, 2, 28) << 1 << QDate(2024, 2, 29);
        QTest::newRow("28 Feb forward, common") << QDate(2025, 2, 28) << 1 << QDate(2025, 3, 1);
        QTest::newRow("31 Dec forward") << QDate(2025, 12, 31) << 1 << QDate(2026, 1, 1);
    }
    void daySteps() {
        QFETCH(QDate, date);
        QFETCH(int, days);
        QFETCH(QDate, result);
        // The step itself is QDate's own; from the rules, only longDate is exercised here, which
        // must have a text for each day reached, 29 February included.
        QCOMPARE(date.addDays(days), result);
        QCOMPARE(CalendarRules::longDate(result).isEmpty(), false);
    }

    void monthGrid_data() {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("days");
        QTest::newRow("starts monday: no blank") << QDate(2025, 9, 1) << 0 << 5 << 30;
        // Six blanks and 30 days take 36 cells, one more than five weeks hold, so the grid grows
        // to a sixth row.
        QTest::newRow("starts sunday: six blanks") << QDate(2025, 6, 1) << 6 << 6 << 30;
        QTest::newRow("common february from monday: 4 rows") << QDate(2027, 2, 1) << 0 << 4 << 28;
        QTest::newRow("leap february") << QDate(2024, 2, 1) << 3 << 5 << 29;
        QTest::newRow("31 days from saturday: 6 rows") << QDate(2025, 3, 1) << 5 << 6 << 31;
        QTest::newRow("31 days from sunday: 6 rows") << QDate(2024, 12, 1) << 6 << 6 << 31;
    }
    void monthGrid() {
        QFETCH(QDate, month);
        QFETCH(int, blanks);
        QFETCH(int, rows);
        QFETCH(int, days);
        QCOMPARE(CalendarRules::leadingBlanks(month), blanks);
        // The 11th is passed instead of the first, so the grid must come from the date's month and
        // not from its day.
        const QList<int> cells = CalendarRules::monthCells(month.addDays(10));
        // This comes before the lookups by index: a failed compare leaves the slot, so at() is not
        // reached with a grid of the wrong size.
        QCOMPARE(cells.size(), rows * 7);
        // A 0 marks a cell without a day, before the first or after the last. June 2025 has 42
        // cells and 30 days, which leaves 12 zeros.
        QCOMPARE(cells.count(0), rows * 7 - days);
        QCOMPARE(cells.at(blanks), 1);
        // For June 2025 the last day sits at index 6 + 30 - 1 = 35, the first cell of the sixth
        // row.
        QCOMPARE(cells.at(blanks + days - 1), days);
        for (int i = 0; i < blanks; ++i)
            QCOMPARE(cells.at(i), 0);
    }

    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short date") << shortDate(QDate(2025, 3, 3)) << "Mar 3";
        QTest::newRow("day and month") << dayAndMonth(QDate(2025, 1, 1)) << "1 Jan";
        QTest::newRow("long date") << longDate(QDate(2025, 3, 7)) << "March 7";
        QTest::newRow("month and year") << monthAndYear(QDate(2025, 3, 1)) << "March 2025";
        // The year is padded to four digits.
        QTest::newRow("month and an early year") << monthAndYear(QDate(812, 3, 1)) << "March 0812";
        QTest::newRow("week") << weekRange(QDate(2025, 3, 3)) << "Mar 3 \u2013 Mar 9";
        // The range takes its Monday and ends six days later, with no year shown even when the two
        // ends differ in it.
        QTest::newRow("week across the year") << weekRange(QDate(2024, 12, 30)) << "Dec 30 \u2013 Jan 5";
        QTest::newRow("weekday") << weekdayName(4) << "Thursday";
        QTest::newRow("weekday out of range") << weekdayName(8) << "";
        QTest::newRow("letter") << weekdayLetter(7) << "S";
        QTest::newRow("short weekday") << weekdayShortName(1) << "Mon";
        QTest::newRow("month") << monthName(12) << "December";
        QTest::newRow("month out of range") << monthAbbreviation(0) << "";
    }
    void texts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

// A run without a GUI application is enough, since the tests handle only dates, numbers and
// strings.
QTEST_GUILESS_MAIN(TestCalendarRules)
#include "tst_calendarrules.moc"
