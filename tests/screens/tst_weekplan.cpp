// The week planner: the first spread over seven days, the tap cycle with its
// haptics, the texts and the days from the clock's today, for the recipes the
// cook hands it.

#include "screens/weekplan/weekplanrules.h"
#include "screens/weekplan/weekplanviewmodel.h"

#include "../state/cookfixture.h"
#include "recordinghaptics.h"
#include "viewmodelinputs.h"

#include <QSignalSpy>
#include <QTest>

using namespace WeekPlanRules;

namespace {

// Writes a week as seven digits with nothing between them and puts a space between weeks, so
// {2,2,1,0,0,0,0} reads "2210000". This stays readable because the expected days hold 0, 1 or 2
// portions. An empty list gives an empty string.
QString describe(const QList<Week>& weeks) {
    QStringList out;
    for (const Week& week : weeks) {
        QString days;
        for (const int portions : week)
            days += QString::number(portions);
        out.append(days);
    }
    return out.join(u' ');
}

// Gives each count its own recipe id by position (r0, r1, ...), so {10, 8} becomes two separate
// recipes in plan order. Zero and negative counts are passed on unchanged, for the rules to deal
// with.
QList<CartEntry> entries(const QList<int>& portions) {
    QList<CartEntry> out;
    for (qsizetype i = 0; i < portions.size(); ++i)
        out.append({QStringLiteral("r%1").arg(i), portions.at(i)});
    return out;
}

} // namespace

// Tests the planner at two levels: the first slots call the free functions of WeekPlanRules with
// plain numbers, and tappingDays() then drives the same rules through the view model, with a fixed
// clock and recorded haptics.
class TestWeekPlan : public QObject {
    Q_OBJECT

private slots:
    void autoFilling_data() {
        QTest::addColumn<QList<int>>("portions");
        QTest::addColumn<QString>("expectedWeeks");
        QTest::addColumn<QString>("expectedSummary");
        // Days are filled from the first one, two portions at a time, and the remainder gets a day
        // of its own: 5 = 2 + 2 + 1.
        QTest::newRow("one of 5") << QList<int>{5} << "2210000"
                                  << "All 5 portions placed · tap any day to adjust";
        // The second recipe starts on the first day without portions. Day 1 holds only one portion
        // of the first recipe, yet it is not shared.
        QTest::newRow("3 and 4") << QList<int>{3, 4} << "2100000 0022000"
                                 << "All 7 portions placed · tap any day to adjust";
        // The 10 take days 0 to 4, which leaves two days for the 8. Only 4 of those fit, so 10 + 4
        // = 14 of 18 are placed and the text drops its "All".
        QTest::newRow("10 and 8: the week is full") << QList<int>{10, 8} << "2222200 0000022"
                                                    << "14 of 18 portions placed";
        QTest::newRow("one portion") << QList<int>{1} << "1000000"
                                     << "All 1 portion placed · tap any day to adjust";
        // Such recipes still get a week, so weeks and plan entries keep the same indices. The
        // total of 2 also shows that portionsOf() counts -3 as 0, since a plain sum would be -1.
        QTest::newRow("0 and negative use no day") << QList<int>{0, -3, 2} << "0000000 0000000 2000000"
                                                   << "All 2 portions placed · tap any day to adjust";
        QTest::newRow("nothing") << QList<int>{} << ""
                                 << "All 0 portions placed · tap any day to adjust";
    }
    void autoFilling() {
        QFETCH(QList<int>, portions);
        const QList<CartEntry> plan = entries(portions);
        QFETCH(QString, expectedWeeks);
        QFETCH(QString, expectedSummary);
        const QList<Week> weeks = autoFill(plan);
        // Must come before the loop: a failed compare leaves the test, so weeks.at(i) is reached
        // only with one week per plan entry.
        QCOMPARE(describe(weeks), expectedWeeks);
        int placedTotal = 0;
        int total = 0;
        for (qsizetype i = 0; i < plan.size(); ++i) {
            placedTotal += placed(weeks.at(i));
            total += portionsOf(plan.at(i));
        }
        QCOMPARE(summary(placedTotal, total), expectedSummary);
    }

    void statusTexts() {
        QCOMPARE(status(5, 5), QStringLiteral("All 5 placed"));
        QCOMPARE(status(4, 8), QStringLiteral("4 of 8 to place"));
        // The first number is what is still to place, not what is placed. The 4 of 8 above reads
        // the same either way, while 3 placed of 5 must give 2.
        QCOMPARE(status(3, 5), QStringLiteral("2 of 5 to place"));
    }

    void tapCycle_data() {
        QTest::addColumn<int>("onDay");
        QTest::addColumn<int>("unplaced");
        QTest::addColumn<int>("outcome");
        QTest::newRow("empty, portions left") << 0 << 2 << int(Tap::Add);
        QTest::newRow("one, portions left") << 1 << 1 << int(Tap::Add);
        // A day with two portions is full, so the tap clears it even though 3 portions are still
        // waiting.
        QTest::newRow("two: taken off") << 2 << 3 << int(Tap::Remove);
        // With nothing left to add, a tap on a day with one portion clears it instead of being
        // refused. Refusal is kept for empty days.
        QTest::newRow("one, nothing left: taken off") << 1 << 0 << int(Tap::Remove);
        QTest::newRow("empty, nothing left: refused") << 0 << 0 << int(Tap::Refused);
    }
    void tapCycle() {
        QFETCH(int, onDay);
        QFETCH(int, unplaced);
        QFETCH(int, outcome);
        QCOMPARE(int(tapOutcome(onDay, unplaced)), outcome);
    }

    // Through the page's view model: the five-portion recipe's day 0 cycles
    // 2 → 0 → 1 → 2 → 0, each tap a selection click and its impact.
    void tappingDays() {
        FakeClock fakeClock{QDateTime(QDate(2026, 12, 14), QTime(20, 0))}; // a Monday
        AppClock clock{fakeClock};
        RecordingHaptics haptics;
        HapticFeedback feedback{haptics};
        // Declared after the clock and the haptics it is given, so it is destroyed before them.
        WeekPlanViewModel vm;
        // The planner shows the recipe it is handed; no catalog is asked.
        CookedPlan cooked;
        cooked.meals.append({testRecipe(QStringLiteral("t-curry"), QStringLiteral("Chicken Curry"), 30, 3), 5});
        vm.setProperty("plan", QVariant::fromValue(cooked));
        // Plan, haptics and clock are all set before start(), which the checks below rely on for
        // the finished strips.
        setInput(&vm, "haptics", &feedback);
        setInput(&vm, "clock", &clock);
        vm.start();

        QCOMPARE(vm.strips()->rowCount(), 1);
        // Reads the row anew at each call and returns a copy, so checks after a tap see the
        // current state. A strip kept in a variable would go stale.
        const auto strip = [&] { return vm.strips()->rows().at(0); };
        QCOMPARE(strip().name, QStringLiteral("Chicken Curry"));
        QCOMPARE(strip().status, QStringLiteral("All 5 placed"));
        QVERIFY(strip().allPlaced);
        QCOMPARE(vm.summary(), QStringLiteral("All 5 portions placed · tap any day to adjust"));
        QCOMPARE(strip().days.size(), 7);
        QCOMPARE(strip().days.at(0).letter, QStringLiteral("M"));
        QVERIFY(strip().days.at(0).today);
        QCOMPARE(strip().days.at(0).accessibleName, QStringLiteral("Mon 14, 2 portions"));
        QCOMPARE(strip().days.at(0).portionsText, QStringLiteral("×2"));
        QCOMPARE(strip().days.at(2).accessibleName, QStringLiteral("Wed 16, 1 portion"));
        QCOMPARE(strip().days.at(6).accessibleName, QStringLiteral("Sun 20, no portions"));
        QCOMPARE(strip().days.at(6).letter, QStringLiteral("S"));

        // Starting from 2, 2, 1, the first tap clears day 0 and leaves 3 of 5 placed, so 2 are to
        // place. Two more taps put them back one by one, and the fourth clears the day again.
        const QList<std::tuple<int, QString, QString>> taps{
            {0, "medium", "2 of 5 to place"},
            {1, "light", "1 of 5 to place"},
            {2, "light", "All 5 placed"},
            {0, "medium", "2 of 5 to place"},
        };
        for (const auto& [portions, impact, status] : taps) {
            haptics.clear();
            vm.tapDay(0, 0);
            QCOMPARE(haptics.events(), (QStringList{QStringLiteral("selection"), impact}));
            QCOMPARE(strip().days.at(0).portions, portions);
            QCOMPARE(strip().status, status);
        }
        // All placed again, then an empty cell is refused.
        vm.tapDay(0, 0);
        vm.tapDay(0, 0);
        haptics.clear();
        // Day 5 is empty and all five portions are placed, so this is the refused case: the
        // selection click still comes first, then a heavy impact.
        vm.tapDay(0, 5);
        QCOMPARE(haptics.events(), (QStringList{QStringLiteral("selection"), QStringLiteral("heavy")}));
        QCOMPARE(strip().days.at(5).portions, 0);
        // Out of range: nothing.
        vm.tapDay(3, 0);
        // With one strip and seven days, the valid indices are row 0 and days 0 to 6.
        vm.tapDay(0, 7);

        QSignalSpy closed(&vm, &WeekPlanViewModel::closeRequested);
        haptics.clear();
        vm.close();
        vm.done();
        // Both controls ask to close through the same signal. Only their haptics differ: light for
        // close(), selection for done().
        QCOMPARE(closed.count(), 2);
        QCOMPARE(haptics.events(), (QStringList{QStringLiteral("light"), QStringLiteral("selection")}));
    }
};

QTEST_GUILESS_MAIN(TestWeekPlan)
#include "tst_weekplan.moc"
