// The meal plan: day keys are calendar dates (no time of day, no zone
// conversion), slot lists keep adding order and repeats, removals by position.

#include "state/planningcontroller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

// Checks the meal plan, which is kept in memory by day and slot and needs no fixture or waiting.
// Meals are added under a date or a date-time, and both are reduced to a calendar day before
// lookup. The same content is then read back as slot lists, as counts per recipe and as rows of
// the meal model. Spies check that a real change is signalled and that a removal without effect is
// silent.
class TestPlanningController : public QObject {
    Q_OBJECT

private slots:
    void dayKeys_data() {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("second");
        QTest::addColumn<QString>("firstKey");
        QTest::addColumn<bool>("sameDay");
        const QDate day(2026, 3, 5);
        QTest::newRow("00:00 and 23:59 of one day")
            << QDateTime(day, QTime(0, 0)) << QDateTime(day, QTime(23, 59, 59)) << "2026-03-05" << true;
        // One millisecond apart, yet two different days.
        QTest::newRow("23:59 and the next midnight") << QDateTime(day, QTime(23, 59, 59, 999))
                                                     << QDateTime(day.addDays(1), QTime(0, 0)) << "2026-03-05" << false;
        // 23:30 at UTC-10 is already 09:30 UTC on 6 March, but the key stays 2026-03-05 because
        // the date is read as it stands.
        QTest::newRow("the date carried, not converted to local time")
            << QDateTime(day, QTime(23, 30), QTimeZone(-10 * 3600)) << QDateTime(day, QTime(12, 0)) << "2026-03-05"
            << true;
        // Clocks in the European Union go forward on this date. Both values use the machine's own
        // zone, so the change lies between them only where that zone has it.
        QTest::newRow("across a daylight-saving change")
            << QDateTime(QDate(2026, 3, 29), QTime(1, 30)) << QDateTime(QDate(2026, 3, 29), QTime(23, 30))
            << "2026-03-29" << true;
        // Year 999 becomes "0999", which keeps all keys the same length.
        QTest::newRow("a short year is zero-filled")
            << QDateTime(QDate(999, 1, 9), QTime(8, 0)) << QDateTime(QDate(999, 1, 10), QTime(8, 0)) << "0999-01-09"
            << false;
    }

    void dayKeys() {
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, second);
        QFETCH(QString, firstKey);
        QFETCH(bool, sameDay);
        PlanningController planning;
        QCOMPARE(PlanningController::dayKey(first), firstKey);
        planning.add(first, int(MealSlot::lunch), QStringLiteral("curry"));
        QCOMPARE(planning.entriesFor(second, int(MealSlot::lunch)).size(), sameDay ? 1 : 0);
        // Removing through the second value deletes the meal only if both values mean the same
        // day; otherwise it must leave the first day's meal alone.
        planning.remove(second, int(MealSlot::lunch), 0);
        QCOMPARE(planning.entriesFor(first, int(MealSlot::lunch)).size(), sameDay ? 0 : 1);
    }

    // The meals list runs by day, slot and position; a meal keeps its row (and id)
    // while others come and go around it, and only its position role moves.
    void mealRows() {
        PlanningController planning;
        PlannedMealModel* meals = planning.mealModel();
        QAbstractItemModelTester tester(meals, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QDate monday(2026, 3, 2);
        // Reads the model afresh on each call, so the same lambda serves before and after the
        // removal.
        const auto rows = [&] {
            QStringList lines;
            for (const PlannedMeal& meal : meals->rows())
                lines.append(QStringLiteral("%1 %2 %3 %4")
                                 .arg(meal.date.toString(Qt::ISODate))
                                 .arg(meal.slot)
                                 .arg(meal.position)
                                 .arg(meal.recipeId));
            return lines;
        };
        // Added out of order on purpose, with the later day first and breakfast last, so the
        // sorted rows below cannot come from the order of adding.
        planning.add(monday.addDays(1), MealSlot::lunch, QStringLiteral("x"));
        planning.add(monday, MealSlot::dinner, QStringLiteral("y"));
        planning.add(monday, MealSlot::dinner, QStringLiteral("z"));
        planning.add(monday, MealSlot::breakfast, QStringLiteral("w"));
        QCOMPARE(rows(), (QStringList{"2026-03-02 0 0 w", "2026-03-02 2 0 y", "2026-03-02 2 1 z", "2026-03-03 1 0 x"}));

        // Taken while z is still in row 2, to be compared after it has moved up to row 1.
        const QString zId = meals->rows().at(2).id;
        QSignalSpy removed(meals, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changedRows(meals, &QAbstractItemModel::dataChanged);
        // Removes y, so z goes from position 1 to 0. One removed row and one changed row are
        // expected; a model reset would show neither.
        planning.remove(monday, MealSlot::dinner, 0);
        QCOMPARE(rows(), (QStringList{"2026-03-02 0 0 w", "2026-03-02 2 0 z", "2026-03-03 1 0 x"}));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(changedRows.count(), 1); // z's position
        QCOMPARE(meals->rows().at(1).id, zId);
    }

    void slotLists() {
        PlanningController planning;
        QSignalSpy changed(&planning, &PlanningController::planChanged);
        const QDate monday(2026, 3, 2);
        planning.add(monday, MealSlot::dinner, QStringLiteral("curry"));
        planning.add(monday, MealSlot::dinner, QStringLiteral("curry"));
        planning.add(monday, MealSlot::dinner, QStringLiteral("stew"));
        QCOMPARE(planning.entriesFor(monday, MealSlot::dinner), (QStringList{"curry", "curry", "stew"}));
        QVERIFY(planning.entriesFor(monday, MealSlot::lunch).isEmpty());
        // Repeats count separately, so two curries in one slot give 2.
        QCOMPARE(planning.allocatedCount(QStringLiteral("curry")), 2);

        const QStringList copy = planning.entriesFor(monday, MealSlot::dinner);
        // Takes out the first curry only. Removing by recipe instead of position would lose both.
        planning.remove(monday, MealSlot::dinner, 0);
        QCOMPARE(planning.entriesFor(monday, MealSlot::dinner), (QStringList{"curry", "stew"}));
        QCOMPARE(copy.size(), 3);
        // Three adds and one removal; reading the lists signals nothing.
        QCOMPARE(changed.count(), 4);
    }

    // The plan holds one curry, at position 0 of dinner on 2 March. Each row misses it in a single
    // respect: day, slot or position.
    void removalsThatChangeNothing_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("dayOffset");
        QTest::newRow("a day without plan") << int(MealSlot::dinner) << 0 << 1;
        QTest::newRow("a slot without entries") << int(MealSlot::snack) << 0 << 0;
        // With one entry the only valid position is 0, so 1 is just past the end.
        QTest::newRow("position equal to the length") << int(MealSlot::dinner) << 1 << 0;
        QTest::newRow("negative position") << int(MealSlot::dinner) << -1 << 0;
        QTest::newRow("no such slot") << 7 << 0 << 0;
    }

    void removalsThatChangeNothing() {
        QFETCH(int, slot);
        QFETCH(int, position);
        QFETCH(int, dayOffset);
        PlanningController planning;
        const QDateTime day(QDate(2026, 3, 2), QTime(12, 0));
        planning.add(day, int(MealSlot::dinner), QStringLiteral("curry"));
        // Created after the add, whose own signal would otherwise be counted.
        QSignalSpy changed(&planning, &PlanningController::planChanged);
        planning.remove(day.addDays(dayOffset), slot, position);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(planning.allocatedCount(QStringLiteral("curry")), 1);
    }

    void allocatedAcrossDaysAndSlots() {
        PlanningController planning;
        // A recipe that was never planned counts as 0.
        QCOMPARE(planning.allocatedCount(QStringLiteral("curry")), 0);
        planning.add(QDate(2026, 3, 2), MealSlot::lunch, QStringLiteral("curry"));
        planning.add(QDate(2026, 3, 6), MealSlot::snack, QStringLiteral("curry"));
        planning.add(QDate(2026, 3, 6), MealSlot::snack, QStringLiteral("stew"));
        // One lunch on 2 March and one snack on 6 March add up to 2, and the stew sharing the
        // snack slot is not mixed in.
        QCOMPARE(planning.allocatedCount(QStringLiteral("curry")), 2);
        QCOMPARE(planning.allocatedCount(QStringLiteral("stew")), 1);
    }
};

// A core application is enough, since the tests touch only signals and an item model.
QTEST_GUILESS_MAIN(TestPlanningController)
#include "tst_planningcontroller.moc"
