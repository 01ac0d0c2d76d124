// PantryItem and Prep: copies that keep what is not given, and the quantity text.

#include "data/ingredientimage.h"
#include "data/pantryitem.h"
#include "data/prep.h"

#include <QTest>

// Checks that copyWith changes only the fields it is given, and how a pantry item writes its
// quantity and finds its picture. Both types are plain values filled in field order, so a test
// builds the expected result and compares it as a whole. The original is never changed by a copy.
class TestPantryAndPrep : public QObject {
    Q_OBJECT

private slots:
    void pantryCopyWith() {
        const PantryItem onList{0, "cup", "Rice", "rice", 5, QStringLiteral("2 cups")};
        QCOMPARE(onList.copyWith(), onList);

        const PantryItem bought = onList.copyWith(3);
        QCOMPARE(bought.count, 3);
        QCOMPARE(bought.neededQty, std::optional<QString>("2 cups")); // never removed by a copy
        QCOMPARE(bought.copyWith(0).neededQty, std::optional<QString>("2 cups"));

        // nullopt keeps the count, here 0, so that the second argument, neededQty, can be changed
        // alone.
        const PantryItem changed = onList.copyWith(std::nullopt, QStringLiteral("1 cup"));
        QCOMPARE(changed, (PantryItem{0, "cup", "Rice", "rice", 5, QStringLiteral("1 cup")}));
    }

    void qtyDisplay_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("pieces") << 12 << ""
                                << "12";
        QTest::newRow("unit") << 1 << "bottle"
                              << "1 bottle";
        QTest::newRow("never plural") << 4 << "cup"
                                      << "4 cup";
        QTest::newRow("zero") << 0 << ""
                              << "0";
    }
    void qtyDisplay() {
        QFETCH(int, count);
        QFETCH(QString, unit);
        // The extra brackets keep the commas between the braces from being read as separators of
        // the macro's arguments.
        QTEST((PantryItem{count, unit, "X", "x", 1, std::nullopt}.qtyDisplay()), "text");
    }

    void imageAddressesUseOwnSlug() {
        // No name matching: "Olive oil" under its own slug.
        const PantryItem item{1, "", "Olive oil", "my-oil", 1, std::nullopt};
        QCOMPARE(item.imageUrl(), ingredientImageAddress("my-oil"));
    }

    void prepCopyWith() {
        const Prep prep{"chicken-curry", 4, 3, 2};
        // 0 is a given value and not a missing one.
        QCOMPARE(prep.copyWith(0), (Prep{"chicken-curry", 4, 0, 2}));
        // The arguments do not follow the field order: the first, 5, goes to the third field and
        // the second, 6, to the second field.
        QCOMPARE(prep.copyWith(5, 6), (Prep{"chicken-curry", 6, 5, 2}));
    }
};

QTEST_GUILESS_MAIN(TestPantryAndPrep)
#include "tst_pantryandprep.moc"
