// The meal plan: day keys are calendar dates (no time of day, no zone
// conversion), slot lists keep adding order and repeats, removals by position.

#include "state/planningcontroller.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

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
        QTest::newRow("23:59 and the next midnight")
            << QDateTime(day, QTime(23, 59, 59, 999)) << QDateTime(day.addDays(1), QTime(0, 0)) << "2026-03-05"
            << false;
        QTest::newRow("the date carried, not converted to local time")
            << QDateTime(day, QTime(23, 30), QTimeZone(-10 * 3600)) << QDateTime(day, QTime(12, 0)) << "2026-03-05"
            << true;
        QTest::newRow("across a daylight-saving change")
            << QDateTime(QDate(2026, 3, 29), QTime(1, 30)) << QDateTime(QDate(2026, 3, 29), QTime(23, 30))
            << "2026-03-29" << true;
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
        planning.remove(second, int(MealSlot::lunch), 0);
        QCOMPARE(planning.entriesFor(first, int(MealSlot::lunch)).size(), sameDay ? 0 : 1);
    }

    void slotLists() {
        PlanningController planning;
        QSignalSpy changed(&planning, &PlanningController::changed);
        const QDate monday(2026, 3, 2);
        planning.add(monday, MealSlot::dinner, QStringLiteral("curry"));
        planning.add(monday, MealSlot::dinner, QStringLiteral("curry"));
        planning.add(monday, MealSlot::dinner, QStringLiteral("stew"));
        QCOMPARE(planning.entriesFor(monday, MealSlot::dinner), (QStringList{"curry", "curry", "stew"}));
        QVERIFY(planning.entriesFor(monday, MealSlot::lunch).isEmpty());
        QCOMPARE(planning.allocatedCount(QStringLiteral("curry")), 2);

        const QStringList copy = planning.entriesFor(monday, MealSlot::dinner);
        planning.remove(monday, MealSlot::dinner, 0);
        QCOMPARE(planning.entriesFor(monday, MealSlot::dinner), (QStringList{"curry", "stew"}));
        QCOMPARE(copy.size(), 3);
        QCOMPARE(changed.count(), 4);
    }

    void removalsThatChangeNothing_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("dayOffset");
        QTest::newRow("a day without plan") << int(MealSlot::dinner) << 0 << 1;
        QTest::newRow("a slot without entries") << int(MealSlot::snack) << 0 << 0;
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
        QSignalSpy changed(&planning, &PlanningController::changed);
        planning.remove(day.addDays(dayOffset), slot, position);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(planning.allocatedCount(QStringLiteral("curry")), 1);
    }

    void allocatedAcrossDaysAndSlots() {
        PlanningController planning;
        QCOMPARE(planning.allocatedCount(QStringLiteral("curry")), 0);
        planning.add(QDate(2026, 3, 2), MealSlot::lunch, QStringLiteral("curry"));
        planning.add(QDate(2026, 3, 6), MealSlot::snack, QStringLiteral("curry"));
        planning.add(QDate(2026, 3, 6), MealSlot::snack, QStringLiteral("stew"));
        QCOMPARE(planning.allocatedCount(QStringLiteral("curry")), 2);
        QCOMPARE(planning.allocatedCount(QStringLiteral("stew")), 1);
    }
};

QTEST_GUILESS_MAIN(TestPlanningController)
#include "tst_planningcontroller.moc"
