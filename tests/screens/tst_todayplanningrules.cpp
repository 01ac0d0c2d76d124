// The small decisions of the today view, the planning calendar and the prep
// sheet: greeting, counts, cook-card texts, meta and free lines, which preps
// can be planned, marks of the month grid, prep dates, pill and dots.

#include "screens/planning/planningrules.h"
#include "screens/prep/preprules.h"
#include "screens/today/todayrules.h"

#include <QTest>

#include <climits>

namespace {
// The id and name are fixed, because the meta lines checked with it are made from the minutes,
// calories and protein. A nullopt stands for a figure that is not known.
Recipe recipe(int minutes, std::optional<int> calories, std::optional<int> protein) {
    Recipe r;
    r.id = QStringLiteral("r");
    r.name = QStringLiteral("Chili");
    r.minutes = minutes;
    r.calories = calories;
    r.proteinG = protein;
    return r;
}
// The three numbers are all ints, so mind their order: total portions, portions remaining, days
// left.
Prep prep(const QString& id, int total, int remaining, int daysLeft) {
    Prep p;
    p.recipeId = id;
    p.totalPortions = total;
    p.remaining = remaining;
    p.daysLeft = daysLeft;
    return p;
}
} // namespace

// Tests functions that take plain values and return plain values, so no controller, clock or event
// loop is involved. Where a rule depends on today, the test passes the date in. Several tables
// call the rule while the row is being built and leave the test body to compare two strings, which
// lets one body cover many different functions.
class TestTodayPlanningRules : public QObject {
    Q_OBJECT

private slots:
    void salutation_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("salutation");
        // The rows come in pairs around each change: 4:59 and 5:00, 11:59 and 12:00, 16:59 and
        // 17:00, 21:59 and 22:00. "Up late" spans midnight, from 22:00 until 4:59, so it cannot be
        // tested as one simple range of hours.
        QTest::newRow("4:59") << QTime(4, 59) << "Up late";
        QTest::newRow("5:00") << QTime(5, 0) << "Good morning";
        QTest::newRow("11:59") << QTime(11, 59) << "Good morning";
        QTest::newRow("12:00") << QTime(12, 0) << "Good afternoon";
        QTest::newRow("16:59") << QTime(16, 59) << "Good afternoon";
        QTest::newRow("17:00") << QTime(17, 0) << "Good evening";
        QTest::newRow("21:59") << QTime(21, 59) << "Good evening";
        QTest::newRow("22:00") << QTime(22, 0) << "Up late";
        QTest::newRow("0:00") << QTime(0, 0) << "Up late";
    }
    void salutation() {
        QFETCH(QTime, time);
        QFETCH(QString, salutation);
        // Just the hour goes in, so 4:59 is judged as 4 and the minutes have no effect.
        QCOMPARE(TodayRules::salutation(time.hour()), salutation);
        QCOMPARE(TodayRules::greetingLine(time.hour()), salutation + QStringLiteral(" \u2014 here\u2019s your day."));
    }

    void counts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one scan") << TodayRules::scansText(1) << "1 scan to confirm";
        QTest::newRow("two scans") << TodayRules::scansText(2) << "2 scans to confirm";
        // Weekdays are numbered as in QDate, with Monday as 1, so 4 is Thursday.
        QTest::newRow("greeting") << TodayRules::greetingTitle(4) << "Thursday.";
        // Part minutes are cut off and not rounded: 3599 seconds give 59 minutes, one second short
        // of 60.
        QTest::newRow("59:59") << TodayRules::elapsedMinutes(std::chrono::seconds(59 * 60 + 59)) << "59m elapsed";
        // Minutes run on past the hour, so 61 minutes read "61m" and not as an hour and a minute.
        QTest::newRow("an hour") << TodayRules::elapsedMinutes(std::chrono::minutes(61)) << "61m elapsed";
        // If the clock is set back during a session the elapsed time is negative. The text stops
        // at 0 instead of showing -1 or -2 minutes.
        QTest::newRow("clock behind the start")
            << TodayRules::elapsedMinutes(std::chrono::seconds(-90)) << "0m elapsed";
    }
    void counts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void cookTitle_data() {
        QTest::addColumn<QStringList>("names");
        // The strategy travels through the table as an int and is turned back into a CookStrategy
        // in the test body.
        QTest::addColumn<int>("strategy");
        QTest::addColumn<QString>("title");
        // A single recipe is shown by its name alone. The strategy says how several recipes are
        // combined, so it appears from more than one on.
        QTest::newRow("one recipe") << QStringList{"Chili"} << int(CookStrategy::optimized) << "Chili";
        QTest::newRow("three, optimized")
            << QStringList{"a", "b", "c"} << int(CookStrategy::optimized) << "3 recipes \u00b7 Optimized";
        QTest::newRow("three, classic") << QStringList{"a", "b", "c"} << int(CookStrategy::classic)
                                        << "3 recipes \u00b7 One by one";
        // With no name to show, the title falls back to a fixed word, whatever the strategy.
        QTest::newRow("none known") << QStringList{} << int(CookStrategy::classic) << "Cooking";
    }
    void cookTitle() {
        QFETCH(QStringList, names);
        QFETCH(int, strategy);
        QFETCH(QString, title);
        QCOMPARE(TodayRules::cookTitle(names, CookStrategy(strategy)), title);
    }

    void timerPill_data() {
        QTest::addColumn<int>("ready");
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // A finished timer outranks running ones: with 1 ready and 2 running, the pill says "1
        // ready" and leaves the other two out.
        QTest::newRow("1 finished, 2 running") << 1 << 2 << int(TodayRules::PillKind::Ready) << "1 ready";
        QTest::newRow("2 finished") << 2 << 0 << int(TodayRules::PillKind::Ready) << "2 ready";
        QTest::newRow("1 running") << 0 << 1 << int(TodayRules::PillKind::Running) << "1 timer";
        // "timer" takes a plural from two on, while "ready" above stays the same for any count.
        QTest::newRow("2 running") << 0 << 2 << int(TodayRules::PillKind::Running) << "2 timers";
        QTest::newRow("none") << 0 << 0 << int(TodayRules::PillKind::None) << "";
    }
    void timerPill() {
        QFETCH(int, ready);
        QFETCH(int, running);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const TodayRules::TimerPill pill = TodayRules::timerPill(ready, running);
        QCOMPARE(int(pill.kind), kind);
        QCOMPARE(pill.text, text);
    }

    void metaLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("meal: calories and protein")
            << PlanningRules::mealMeta(recipe(35, 420, 32)) << "420 cal \u00b7 32g protein";
        QTest::newRow("meal: calories only") << PlanningRules::mealMeta(recipe(35, 420, std::nullopt)) << "420 cal";
        // Protein is shown only beside calories. Without calories the line falls back to the
        // cooking time, although the protein, 32 g, is known here.
        QTest::newRow("meal: no calories") << PlanningRules::mealMeta(recipe(35, std::nullopt, 32)) << "35m";
        QTest::newRow("explore") << TodayRules::exploreMeta(recipe(35, 420, 32)) << "35m \u00b7 420 cal";
        // This line keeps both places: a missing calorie figure becomes a dash, where mealMeta
        // would change to another text.
        QTest::newRow("explore: no calories")
            << TodayRules::exploreMeta(recipe(35, std::nullopt, std::nullopt)) << "35m \u00b7 \u2014";
        QTest::newRow("free line") << PlanningRules::freeLine(3, 4, 2) << "3 of 4 free \u00b7 2d left";
        QTest::newRow("sheet title") << PlanningRules::sheetTitle(3) << "Add to Snacks";
        // The slots are numbered from 0, so 3 is the last one and 4 lies outside. A number outside
        // gives an empty title rather than a wrong one.
        QTest::newRow("sheet title, no slot") << PlanningRules::sheetTitle(4) << "";
        QTest::newRow("prep subtitle") << TodayRules::prepSubtitle(QDate(2025, 3, 12), 1)
                                       << "12 Mar  \u2022  Expires tomorrow";
        // Days left below zero read the same as the last day, so a prep three days past its date
        // still says "Eat today".
        QTest::newRow("prep subtitle, past")
            << TodayRules::prepSubtitle(QDate(2025, 1, 1), -3) << "1 Jan  \u2022  Eat today";
    }
    void metaLines() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Offered: active preps with free portions whose recipe is known, in order.
    void candidates_data() {
        QTest::addColumn<QList<Prep>>("active");
        QTest::addColumn<QStringList>("planned");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QList<int>>("free");
        // Two preps with 4 and 2 portions, nothing eaten yet. The free count in each row is the
        // remaining portions less the meals already planned from that prep.
        const QList<Prep> two = {prep("a", 4, 4, 1), prep("b", 2, 2, 3)};
        QTest::newRow("nothing planned") << two << QStringList{} << QStringList{"a", "b"} << QList<int>{4, 2};
        // One meal planned from a leaves 4 - 1 = 3, and b keeps its 2.
        QTest::newRow("one planned") << two << QStringList{"a"} << QStringList{"a", "b"} << QList<int>{3, 2};
        // Two meals planned from b leave 2 - 2 = 0, and a prep with nothing free is not offered.
        QTest::newRow("fully planned") << two << QStringList{"b", "b"} << QStringList{"a"} << QList<int>{4};
        // 2 - 3 = -1 must be dropped just like 0. A check for exactly zero would offer b with a
        // negative count.
        QTest::newRow("over-planned") << two << QStringList{"b", "b", "b"} << QStringList{"a"} << QList<int>{4};
        QTest::newRow("unknown recipe") << QList<Prep>{prep("gone", 4, 4, 1)} << QStringList{} << QStringList{}
                                        << QList<int>{};
        QTest::newRow("no preps") << QList<Prep>{} << QStringList{} << QStringList{} << QList<int>{};
    }
    void candidates() {
        QFETCH(QList<Prep>, active);
        QFETCH(QStringList, planned);
        QFETCH(QStringList, offered);
        QFETCH(QList<int>, free);
        // The rule does not look up plans or recipes itself but asks two callbacks: how many meals
        // are planned from an id, and whether its recipe is known. Counting repeats in the list
        // gives 2 for {"b", "b"}, and "gone" plays the recipe that is not known.
        const auto result = PlanningRules::candidates(
            active, [&](const QString& id) { return int(planned.count(id)); },
            [](const QString& id) { return id != QStringLiteral("gone"); });
        QStringList ids;
        QList<int> frees;
        for (const auto& c : result) {
            ids.append(c.prep.recipeId);
            frees.append(c.free);
        }
        QCOMPARE(ids, offered);
        QCOMPARE(frees, free);
    }

    void dayMark_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("mark");
        const QDate selected(2025, 3, 10);
        const QDate today(2025, 3, 12);
        QTest::newRow("selected") << selected << int(PlanningRules::DayMark::Selected);
        QTest::newRow("today") << today << int(PlanningRules::DayMark::Today);
        QTest::newRow("other") << QDate(2025, 3, 11) << int(PlanningRules::DayMark::Other);
    }
    void dayMark() {
        QFETCH(QDate, day);
        QFETCH(int, mark);
        // The arguments are the day, the selected day and today, all of the same type. The two
        // dates repeat those of the table and have to change together with them.
        QCOMPARE(int(PlanningRules::dayMark(day, QDate(2025, 3, 10), QDate(2025, 3, 12))), mark);
        // Today selected: the selected mark wins.
        QCOMPARE(PlanningRules::dayMark(QDate(2025, 3, 12), QDate(2025, 3, 12), QDate(2025, 3, 12)),
                 PlanningRules::DayMark::Selected);
    }

    // Prep dates as calendar days from today (here 20 March 2025), fridge days 4.
    void prepDates_data() {
        QTest::addColumn<int>("fridgeDays");
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<QDate>("cooked");
        QTest::addColumn<QDate>("expires");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<bool>("urgent");
        // The cooking day is today less the fridge days already used, 4 - 0 = 4, which gives 16
        // March. The expiry day is today plus the days left, so it is 20 March itself.
        QTest::newRow("0 left") << 4 << 0 << QDate(2025, 3, 16) << QDate(2025, 3, 20) << "today" << true;
        QTest::newRow("1 left") << 4 << 1 << QDate(2025, 3, 17) << QDate(2025, 3, 21) << "1 day" << true;
        // The first row that is not urgent: the limit lies between 1 and 2 days left. The pill
        // also changes from the word "day" to a short "d" here.
        QTest::newRow("2 left") << 4 << 2 << QDate(2025, 3, 18) << QDate(2025, 3, 22) << "2d" << false;
        // 4 - (-3) = 7 days used would put the cooking on 13 March. The days used stop at the
        // fridge days, 4, which gives 16 March, while the expiry date is not limited and lies in
        // the past, on 17 March.
        QTest::newRow("-3: cooked clamped to fridge days")
            << 4 << -3 << QDate(2025, 3, 16) << QDate(2025, 3, 17) << "today" << true;
        // 4 - 6 = -2 days used would put the cooking in the future, on 22 March. The days used
        // stop at 0, so the prep counts as cooked today.
        QTest::newRow("6: cooked today") << 4 << 6 << QDate(2025, 3, 20) << QDate(2025, 3, 26) << "6d" << false;
        // Fridge days below zero must not turn the limits around: the days used come out as 0 and
        // the cooking day is today.
        QTest::newRow("negative fridge days") << -2 << 1 << QDate(2025, 3, 20) << QDate(2025, 3, 21) << "1 day" << true;
        // INT_MAX - INT_MIN does not fit an int, so the difference has to be taken in a wider type
        // before it is limited to the fridge days. The expected date widens its value in the same
        // way before it is passed to addDays.
        QTest::newRow("huge fridge days") << INT_MAX << INT_MIN << QDate(2025, 3, 20).addDays(-qint64(INT_MAX))
                                          << QDate(2025, 3, 20).addDays(INT_MIN) << "today" << true;
    }
    void prepDates() {
        QFETCH(int, fridgeDays);
        QFETCH(int, daysLeft);
        QFETCH(QDate, cooked);
        QFETCH(QDate, expires);
        QFETCH(QString, pill);
        QFETCH(bool, urgent);
        const QDate today(2025, 3, 20);
        QCOMPARE(PrepRules::cookedDate(today, fridgeDays, daysLeft), cooked);
        QCOMPARE(PrepRules::expiryDate(today, daysLeft), expires);
        QCOMPARE(PrepRules::daysPill(daysLeft), pill);
        QCOMPARE(PrepRules::isUrgent(daysLeft), urgent);
    }

    void dots_data() {
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<bool>>("dots");
        // One dot per portion of the whole batch, with the filled ones for what is left first: 2
        // of 6 gives two filled and four empty.
        QTest::newRow("6 total, 2 left") << 2 << 6 << QList<bool>{true, true, false, false, false, false};
        QTest::newRow("4 total, 1 left") << 1 << 4 << QList<bool>{true, false, false, false};
        QTest::newRow("none left") << 0 << 2 << QList<bool>{false, false};
        // The row has as many dots as the total, so 3 left of 2 fills both dots and adds no third.
        QTest::newRow("more left than total") << 3 << 2 << QList<bool>{true, true};
        QTest::newRow("no portions") << 0 << 0 << QList<bool>{};
    }
    void dots() {
        QFETCH(int, remaining);
        QFETCH(int, total);
        QFETCH(QList<bool>, dots);
        QCOMPARE(PrepRules::portionDots(remaining, total), dots);
    }
};

// Starts a QCoreApplication without a GUI, which is enough for functions that return texts, dates
// and flags.
QTEST_GUILESS_MAIN(TestTodayPlanningRules)
#include "tst_todayplanningrules.moc"
