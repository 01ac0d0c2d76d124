// The plan cart: one entry per recipe in adding order, portions set (not added),
// and notifications only where something changed.

#include "state/cartcontroller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// "add|id|n", "set|id|n", "remove|id", "clear".
void run(CartController& cart, const QString& action) {
    // The verb comes first and its fields follow, so "add|a|3" gives "add", "a" and "3". Fields
    // are read by index without a length check, so an action must carry every field its verb
    // needs.
    const QStringList parts = action.split(QLatin1Char('|'));
    if (parts[0] == QLatin1String("add"))
        cart.add(parts[1], parts[2].toInt());
    else if (parts[0] == QLatin1String("set"))
        cart.setMealPreps(parts[1], parts[2].toInt());
    else if (parts[0] == QLatin1String("remove"))
        cart.remove(parts[1]);
    else if (parts[0] == QLatin1String("clear"))
        cart.clear();
    else
        QFAIL(qPrintable(action));
}

// Writes the entries in list order, so comparing the text checks the order along with ids and
// portions. An empty list gives an empty text.
QString describe(const QList<CartEntry>& entries) {
    QStringList parts;
    for (const CartEntry& entry : entries)
        parts.append(entry.recipeId + QLatin1Char(':') + QString::number(entry.mealPreps));
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestCartController : public QObject {
    Q_OBJECT

private slots:
    void rules_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<int>("totalPortions");
        // Each of the three adds notifies. The last one turns a from 3 to 1 without moving it
        // behind b, so the total is 1 + 2 = 3.
        QTest::newRow("adding again sets the portions in place")
            << QStringList{"add|a|3", "add|b|2", "add|a|1"} << "a:1,b:2" << 3 << 3;
        QTest::newRow("adding order; removing the middle keeps the rest")
            << QStringList{"add|a|2", "add|b|4", "add|c|1", "remove|b"} << "a:2,c:1" << 4 << 3;
        QTest::newRow("totals") << QStringList{"add|a|2", "add|b|4", "add|c|1"} << "a:2,b:4,c:1" << 3 << 7;
        QTest::newRow("add stores any count") << QStringList{"add|a|0", "add|b|-2"} << "a:0,b:-2" << 2 << -2;
        // The add and the first set notify. The second set is raised to 1 as well, which a already
        // has, so it stays silent.
        QTest::newRow("setMealPreps raises 0 and below to 1")
            << QStringList{"add|a|3", "set|a|0", "set|a|-4"} << "a:1" << 2 << 1;
        QTest::newRow("setMealPreps to the same count notifies nobody")
            << QStringList{"add|a|3", "set|a|3"} << "a:3" << 1 << 3;
        QTest::newRow("setMealPreps has no upper bound") << QStringList{"add|a|3", "set|a|250"} << "a:250" << 2 << 250;
        QTest::newRow("setMealPreps of an absent recipe creates nothing") << QStringList{"set|a|2"} << "" << 0 << 0;
        QTest::newRow("removing an absent recipe, clearing an empty cart")
            << QStringList{"remove|a", "clear"} << "" << 0 << 0;
        QTest::newRow("clear notifies once") << QStringList{"add|a|1", "clear", "clear"} << "" << 2 << 0;
    }

    void rules() {
        QFETCH(QStringList, actions);
        QFETCH(QString, entries);
        QFETCH(int, notifications);
        QFETCH(int, totalPortions);
        CartController cart;
        // The tester is attached before the first action, so the model's signals are checked for
        // each insert, change and removal. In this mode a violation fails the test.
        QAbstractItemModelTester tester(cart.entryModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&cart, &CartController::entriesChanged);
        for (const QString& action : actions)
            run(cart, action);
        QCOMPARE(describe(cart.entries()), entries);
        // The model is a second view of the same cart and must hold the same entries in the same
        // order.
        QCOMPARE(cart.entryModel()->rows(), cart.entries());
        QCOMPARE(changed.count(), notifications);
        QCOMPARE(cart.totalPortions(), totalPortions);
        // The expected count comes from the commas: "a:1,b:2" has one, so 2 entries. Empty text is
        // handled apart, as it would otherwise count as 1.
        QCOMPARE(cart.count(), entries.isEmpty() ? 0 : entries.count(QLatin1Char(',')) + 1);
    }

    void entriesAreACopy() {
        CartController cart;
        cart.add(QStringLiteral("a"), 2);
        cart.add(QStringLiteral("b"), 4);
        // This list is taken before the changes and must still read a:2,b:4 after a is set to 5
        // and the cart is cleared.
        const QList<CartEntry> before = cart.entries();
        cart.setMealPreps(QStringLiteral("a"), 5);
        cart.clear();
        QCOMPARE(describe(before), QStringLiteral("a:2,b:4"));
        QVERIFY(!cart.contains(QStringLiteral("a")));
        QVERIFY(!cart.entryFor(QStringLiteral("a")));
    }

    void lookups() {
        CartController cart;
        cart.add(QStringLiteral("a"), 2);
        QVERIFY(cart.contains(QStringLiteral("a")));
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(cart.entryFor(QStringLiteral("a")), (CartEntry{QStringLiteral("a"), 2}));
        QCOMPARE(cart.portionsFor(QStringLiteral("a")), 2);
        QCOMPARE(cart.portionsFor(QStringLiteral("b")), 0);
        const CartEntryModel* rows = cart.entryModel();
        // Roles are looked up by name, so the test does not depend on their numbers.
        QCOMPARE(rows->index(0).data(rows->roleOf("recipeId")).toString(), QStringLiteral("a"));
        QCOMPARE(rows->index(0).data(rows->roleOf("mealPreps")).toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCartController)
#include "tst_cartcontroller.moc"
