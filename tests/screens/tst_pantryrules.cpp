// The pantry tab's rules: the product list's order and filter, the urgent item
// and prep, the header's figures, the TODAY card, a prep's cooked date and what
// a step does. Grocery-list items never count as at home.

#include "screens/pantry/pantryrules.h"

#include <QTest>

using namespace PantryRules;

namespace {
// The slug here is just the lowered name, so "Greek Yogurt" keeps its blank; the rules under test
// are handed lists and look nothing up by slug. Fields not set keep the defaults of PantryItem.
PantryItem item(const QString& name, int count, int daysLeft, const QString& unit = {}) {
    PantryItem i;
    i.name = name;
    i.slug = name.toLower();
    i.count = count;
    i.daysLeft = daysLeft;
    i.unit = unit;
    return i;
}
// The order of arguments differs from that of Prep, which takes the total before the remaining
// portions. prep("a", 3, 1) is 3 portions left of 4, with one day to go.
Prep prep(const QString& id, int remaining, int daysLeft, int total = 4) {
    return Prep{id, total, remaining, daysLeft};
}

// The rows are indexes into the sorted list, not items, so they mean something only with the very
// list that was filtered. Turning them into names checks both the choice and the order.
QStringList names(const QList<PantryItem>& sorted, const QList<int>& rows) {
    QStringList out;
    for (const int row : rows)
        out << sorted[row].name;
    return out;
}
} // namespace

// Each slot with a _data twin runs once per row of that twin, and QTEST compares with the row's
// column of the given name. The rules are plain functions over values, so no controller or
// database is set up here.
class TestPantryRules : public QObject {
    Q_OBJECT

private slots:
    void filter_data() {
        QTest::addColumn<bool>("inHome");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("at home, by days left, ties in order") << true << "" << QStringList{"Milk", "Eggs", "Rice"};
        QTest::newRow("to buy") << false << "" << QStringList{"Bread", "Butter"};
        // The query is trimmed and lowered before it is matched: "  RI " becomes "ri", which is
        // found in "rice".
        QTest::newRow("case and blanks") << true << "  RI " << QStringList{"Rice"};
        QTest::newRow("substring") << true << "g" << QStringList{"Eggs"};
        QTest::newRow("only blanks: no filter") << false << "   " << QStringList{"Bread", "Butter"};
        // Rice is given the unit "kg" below, so this row would find it if the search looked beyond
        // the names.
        QTest::newRow("units are not searched") << true << "kg" << QStringList{};
    }
    void filter() {
        QFETCH(bool, inHome);
        QFETCH(QString, query);
        // The input is deliberately out of order. Sorted by days it reads Milk 2, Bread 3, Butter
        // 3, Eggs 5, Rice 30, and the filter then only drops rows, never reorders them.
        const QList<PantryItem> sorted =
            sortedByDaysLeft({item("Rice", 1, 30, "kg"), item("Bread", 0, 3), item("Eggs", 6, 5), item("Milk", 1, 2),
                              item("Butter", 0, 3)});
        // Equal days keep the controller's order: Bread before Butter.
        QStringList lowered;
        // The lowered names run parallel to the sorted items, index by index, so they must be
        // built after sorting; built from the unsorted list they would match the wrong rows.
        for (const PantryItem& i : sorted)
            lowered << i.name.toLower();
        QTEST(names(sorted, filtered(sorted, lowered, inHome, query)), "expected");
    }

    void urgentItemIsAtHome() {
        QVERIFY(!urgentItem({}));
        // Milk is past its date but has a count of 0, so it is skipped, and Eggs with 3 days left
        // is not yet urgent. The result is empty, not the least fresh item.
        QVERIFY(!urgentItem({item("Milk", 0, -2), item("Eggs", 2, 3)}));
        // Milk would win on days alone if the grocery list counted. Of the two at home, Fish with
        // 0 days comes before Eggs with 1.
        QCOMPARE(urgentItem({item("Milk", 0, -2), item("Eggs", 2, 1), item("Fish", 1, 0)})->name,
                 QStringLiteral("Fish"));
        // Ties: the first.
        QCOMPARE(urgentItem({item("A", 1, 1), item("B", 1, 1)})->name, QStringLiteral("A"));
    }

    void urgentPrep_data() {
        QTest::addColumn<QList<Prep>>("active");
        QTest::addColumn<QString>("expected");
        // Two days left is not urgent while one day is, as the rows below show, so this row pins
        // the limit between them.
        QTest::newRow("none urgent") << QList<Prep>{prep("a", 2, 2)} << "";
        QTest::newRow("fewest days") << QList<Prep>{prep("a", 1, 1), prep("b", 3, 0)} << "b";
        QTest::newRow("then fewest portions") << QList<Prep>{prep("a", 3, 1), prep("b", 1, 1)} << "b";
        // A prep with no portions left is passed over even on its last day, since there is nothing
        // to eat.
        QTest::newRow("nothing left") << QList<Prep>{prep("a", 0, 0)} << "";
    }
    void urgentPrep() {
        QFETCH(QList<Prep>, active);
        // The slot has the same name as the rule, and inside the class the bare name would find
        // the slot. The namespace must be spelled out, here and in the other slots named after
        // their rule.
        const std::optional<Prep> found = PantryRules::urgentPrep(active);
        QTEST(found ? found->recipeId : QString(), "expected");
    }

    void header_data() {
        QTest::addColumn<QList<PantryItem>>("items");
        QTest::addColumn<QList<Prep>>("preps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        QTest::newRow("empty") << QList<PantryItem>{} << QList<Prep>{} << "0 portions ready · 0 ingredients" << false;
        QTest::newRow("fresh") << QList<PantryItem>{item("Rice", 1, 30), item("Bread", 0, 3)}
                               << QList<Prep>{prep("a", 3, 4)} << "3 portions ready · 2 ingredients" << false;
        // Milk and prep a are the two that expire soon. Prep b, with 5 days, still adds its
        // portion: 2 + 1 = 3. With a warning the ingredient count gives way to the expiring count.
        QTest::newRow("expiring") << QList<PantryItem>{item("Milk", 1, 1)}
                                  << QList<Prep>{prep("a", 2, 0), prep("b", 1, 5)}
                                  << "2 expiring soon · 3 portions ready" << true;
        QTest::newRow("grocery list never expiring")
            << QList<PantryItem>{item("Milk", 0, -4)} << QList<Prep>{} << "0 portions ready · 1 ingredient" << false;
        QTest::newRow("one portion") << QList<PantryItem>{} << QList<Prep>{prep("a", 1, 4)}
                                     << "1 portion ready · 0 ingredients" << false;
        QTest::newRow("one portion, expiring")
            << QList<PantryItem>{} << QList<Prep>{prep("a", 1, 1)} << "1 expiring soon · 1 portion ready" << true;
    }
    void header() {
        QFETCH(QList<PantryItem>, items);
        QFETCH(QList<Prep>, preps);
        const Header h = PantryRules::header(items, preps);
        QTEST(h.text, "text");
        QTEST(h.warning, "warning");
    }

    void today_data() {
        QTest::addColumn<std::optional<Prep>>("prep");
        QTest::addColumn<std::optional<PantryItem>>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("pill");
        // A prep takes the card before an item, even when the item has fewer days left: here the
        // soup has 1 and the milk 0.
        QTest::newRow("prep tomorrow") << std::optional(prep("soup", 2, 1)) << std::optional(item("Milk", 1, 0))
                                       << "Soup"
                                       << "Best eaten today — expires tomorrow"
                                       << "Log a portion";
        QTest::newRow("prep last day, one")
            << std::optional(prep("soup", 1, 0)) << std::optional<PantryItem>() << "Soup"
            << "Last day · 1 portion left"
            << "Log a portion";
        // Days below zero read as the last day too; the card has no separate text for a prep past
        // its date.
        QTest::newRow("prep last day, two")
            << std::optional(prep("soup", 2, -1)) << std::optional<PantryItem>() << "Soup"
            << "Last day · 2 portions left"
            << "Log a portion";
        QTest::newRow("item tomorrow") << std::optional<Prep>() << std::optional(item("Greek Yogurt", 2, 1, "cup"))
                                       << "2 cup greek yogurt"
                                       << "Best used tomorrow"
                                       << "Mark used";
        QTest::newRow("item today") << std::optional<Prep>() << std::optional(item("Milk", 1, 0)) << "1 milk"
                                    << "Use it today"
                                    << "Mark used";
        QTest::newRow("fresh") << std::optional<Prep>() << std::optional<PantryItem>() << "Everything is fresh"
                               << "Nothing urgent — eat in any order."
                               << "";
    }
    void today() {
        QFETCH(std::optional<Prep>, prep);
        QFETCH(std::optional<PantryItem>, item);
        // The recipe name comes in separately because a Prep carries only a recipe id. It is
        // passed for every row and must not show when the prep is empty.
        const TodayCard card = todayCard(prep, QStringLiteral("Soup"), item);
        QTEST(card.title, "title");
        QTEST(card.subtitle, "subtitle");
        QTEST(card.pill, "pill");
        QCOMPARE(card.urgent, prep.has_value() || item.has_value());
    }

    // The days since cooking are the fridge days less the days left, held between 0 and the fridge
    // days. 4 - 2 goes back 2 days to 3 Mar; 4 - 9 is held at 0, today; 4 + 3 = 7 is held at 4,
    // giving 1 Mar.
    void cookedDate_data() {
        QTest::addColumn<int>("fridgeDays");
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<QString>("date");
        QTest::newRow("two days ago") << 4 << 2 << "3 Mar";
        QTest::newRow("more left than it keeps: today") << 4 << 9 << "5 Mar";
        QTest::newRow("past: at most fridge days back") << 4 << -3 << "1 Mar";
        QTest::newRow("across a month") << 6 << 0 << "27 Feb";
        QTest::newRow("no fridge days") << 0 << -2 << "5 Mar";
    }
    void cookedDate() {
        QFETCH(int, fridgeDays);
        QFETCH(int, daysLeft);
        const QDateTime now(QDate(2025, 3, 5), QTime(12, 0));
        QTEST(PantryRules::cookedDate(fridgeDays, daysLeft, now), "date");
    }

    void step_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("next");
        QTest::newRow("plus") << 1 << 1 << int(Step::SetCount) << 2;
        QTest::newRow("minus") << 3 << -1 << int(Step::SetCount) << 2;
        QTest::newRow("minus at 1 removes") << 1 << -1 << int(Step::Remove) << 0;
        // At 0 the item is on the grocery list, so a minus must not be taken for a removal, or it
        // would delete something still to be bought.
        QTest::newRow("minus at 0: nothing") << 0 << -1 << int(Step::Nothing) << 0;
    }
    void step() {
        QFETCH(int, count);
        QFETCH(int, delta);
        const Step s = PantryRules::step(count, delta);
        QTEST(int(s.kind), "kind");
        QTEST(s.count, "next");
    }

    // Before the name: at home the amount and one blank, to buy the needed
    // amount and two, nothing without an amount.
    void rowLead_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("toBuy");
        QTest::addColumn<QString>("lead");
        QTest::newRow("at home") << "6" << false << "6 ";
        QTest::newRow("at home, a unit") << "4 cup" << false << "4 cup ";
        QTest::newRow("to buy") << "2 cans" << true << "2 cans  ";
        QTest::newRow("to buy, none needed") << "" << true << "";
    }
    void rowLead() {
        QFETCH(QString, amount);
        QFETCH(bool, toBuy);
        QTEST(PantryRules::rowLead(amount, toBuy), "lead");
    }

    void layoutFigures() {
        QCOMPARE(productRowDelay(0), 0);
        QCOMPARE(productRowDelay(3), 60);
        // Only the rows before staggeredRows wait for their turn, 20 per row as the line above
        // shows; from that index on a row appears without delay.
        QCOMPARE(productRowDelay(staggeredRows), 0);
        QCOMPARE(prepRowDelay(2), 260);
        // The first argument is an upper limit: 4 dots need 4 * 10 + 3 * 5 = 55, and the room left
        // over adds no more.
        QCOMPARE(dotsThatFit(4, 200), 4);
        QCOMPARE(dotsThatFit(40, 100), 7); // 7 dots: 7 * 10 + 6 * 5 = 100
        QCOMPARE(dotsThatFit(3, 0), 0);
        // The message quotes the query as typed, blanks included, although the filter trims it.
        QCOMPARE(noMatchText("  "), QStringLiteral("No ingredient matches “  ”."));
    }
};

QTEST_GUILESS_MAIN(TestPantryRules)
#include "tst_pantryrules.moc"
