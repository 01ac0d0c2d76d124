// The pantry match: which items count (at home and named), how names compare
// (case, blanks, either containing the other), blank names on either side, and
// where the three rules part: by name, by the catalog's slugs, by a slug that
// spells the name.

#include "data/pantrymatch.h"

#include <QTest>

namespace {
// Makes an item with just the fields that matter to the match. Without a slug it takes the trimmed
// name in small letters, so inner blanks stay: "Olive oil" gets "olive oil", not a slug with a
// hyphen.
PantryItem item(const QString& name, int count = 1, const QString& slug = {}) {
    PantryItem p;
    p.name = name;
    p.count = count;
    p.slug = slug.isEmpty() ? name.trimmed().toLower() : slug;
    return p;
}
} // namespace

// Tries the same questions on PantryMatch by name alone, by name or the catalog's slugs, and by
// name or own slug, so that each row shows where the answers differ.
class TestPantryMatch : public QObject {
    Q_OBJECT

private slots:
    void holds_data() {
        QTest::addColumn<QList<PantryItem>>("pantry");
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<bool>("held");
        using P = QList<PantryItem>;
        QTest::newRow("same name") << P{item("Rice")} << "Rice" << true;
        QTest::newRow("case and surrounding blanks") << P{item(" CHICKEN ")} << "chicken  " << true;
        QTest::newRow("item name inside the ingredient's") << P{item("Chicken")} << "Chicken breast" << true;
        QTest::newRow("ingredient name inside the item's") << P{item("Extra virgin olive oil")} << "olive oil" << true;
        // Blanks are trimmed at the ends only. Two blanks inside a name are not the same as one,
        // so neither text contains the other.
        QTest::newRow("inner blanks are kept") << P{item("olive  oil")} << "olive oil" << false;
        QTest::newRow("unrelated") << P{item("Rice")} << "Chicken" << false;
        QTest::newRow("grocery-list item is still to buy") << P{item("Milk", 0)} << "Milk" << false;
        QTest::newRow("negative count is not at home") << P{item("Milk", -1)} << "Milk" << false;
        // Each item is judged by itself: the one with count 0 does not cancel the one at home.
        QTest::newRow("held beside a grocery-list item") << P{item("Milk", 0), item("milk", 2)} << "Milk" << true;
        // An empty text is contained in every name, so without this rule one blank item would hold
        // every ingredient.
        QTest::newRow("blank item name matches nothing") << P{item("  ", 3)} << "Chicken" << false;
        QTest::newRow("blank ingredient is held by nothing") << P{item("Salt")} << " " << false;
        QTest::newRow("empty ingredient is held by nothing") << P{item("Salt")} << "" << false;
        QTest::newRow("empty pantry") << P{} << "Salt" << false;
    }
    void holds() {
        QFETCH(QList<PantryItem>, pantry);
        QFETCH(QString, ingredient);
        QFETCH(bool, held);
        QCOMPARE(PantryMatch(pantry).holdsByName(ingredient), held);
        // The free function has to give the same answer as the class.
        QCOMPARE(pantryHolds(pantry, ingredient), held);
    }

    void threeRules_data() {
        QTest::addColumn<PantryItem>("held");
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<QSet<QString>>("catalogSlugs");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<bool>("byCatalog");
        QTest::addColumn<bool>("bySlug");
        using S = QSet<QString>;
        // A match by name is enough for all three rules, even with no catalog slugs.
        QTest::newRow("name") << item("Rice") << "Brown rice" << S{} << true << true << true;
        // The two names share nothing. Only the slug set given for the ingredient links them, so
        // the other two rules fail.
        QTest::newRow("catalog names the item's slug")
            << item("Green onion", 1, "green-onion") << "Scallions" << S{"green-onion"} << false << true << false;
        // The set is empty, so the catalog rule has nothing to go by, but the slug red-onion reads
        // as "Red onion".
        QTest::newRow("slug spells the name")
            << item("Shallots", 1, "red-onion") << "Red onion" << S{} << false << false << true;
        // The catalog rule passes over an item with a blank name even when its slug is in the set.
        // The slug rule still accepts it.
        QTest::newRow("blank-named item: its slug alone")
            << item(" ", 1, "red-onion") << "Red onion" << S{"red-onion"} << false << false << true;
        // Both slug and set would fit, but a count of 0 rules the item out under every rule.
        QTest::newRow("grocery-list item")
            << item("Shallots", 0, "red-onion") << "Red onion" << S{"red-onion"} << false << false << false;
        // The slug "-" is in the set and spells nothing but a blank, so only the check for a blank
        // ingredient keeps the answers false.
        QTest::newRow("blank ingredient") << item("Salt", 1, "-") << " " << S{"-"} << false << false << false;
    }
    void threeRules() {
        QFETCH(PantryItem, held);
        QFETCH(QString, ingredient);
        QFETCH(QSet<QString>, catalogSlugs);
        // The match is built from a list holding this one item, so every answer depends on it
        // alone.
        const PantryMatch match({held});
        QTEST(match.holdsByName(ingredient), "byName");
        QTEST(match.holdsByNameOrCatalog(ingredient, catalogSlugs), "byCatalog");
        QTEST(match.holdsByNameOrSlug(ingredient), "bySlug");
    }

    void counts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("counts");
        QTest::newRow("at home") << "Rice" << 1 << true;
        QTest::newRow("on the grocery list") << "Rice" << 0 << false;
        // A tab is blank too, and a count of 4 does not make up for a missing name.
        QTest::newRow("blank name") << " \t" << 4 << false;
    }
    void counts() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QTEST(PantryMatch::counts(item(name, count)), "counts");
    }
};

QTEST_GUILESS_MAIN(TestPantryMatch)
#include "tst_pantrymatch.moc"
