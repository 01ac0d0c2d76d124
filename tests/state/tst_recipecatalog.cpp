// The catalog's search texts: made for the list the catalog holds now, however
// it changed (through the catalog state or behind it), folded, and made again
// only for the recipes that are new; an earlier copy keeps its own list.

#include "../screens/recipescreenfixture.h"
#include "data/preparedcatalog.h"

#include <QTest>

namespace {

Recipe recipe(const QString& id, const QString& name, const QString& tagline, const QStringList& ingredients) {
    Recipe r;
    r.id = id;
    r.name = name;
    r.tagline = tagline;
    for (const QString& n : ingredients) {
        Ingredient i;
        i.name = n;
        r.ingredients.append(i);
    }
    return r;
}

// Every text, one line per recipe.
QStringList dump(const PreparedCatalog& prepared) {
    QStringList lines;
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const PreparedCatalog::Texts& t = prepared.texts(i);
        lines.append(prepared.recipes().at(i).id + "|" + t.name + "|" + t.tagline + "|" + t.ingredients.join(","));
    }
    return lines;
}

QList<Recipe> three() {
    return {recipe("a", "Bean TACOS", "With Salsa", {"Black Beans"}), recipe("b", "Crème Brûlée", "", {"Cream"}),
            recipe("c", "ÄPFEL Cake", "Warm", {"Äpfel", "Flour"})};
}

} // namespace

class TestRecipeCatalog : public QObject {
    Q_OBJECT

private slots:
    void followsTheCatalogsList() {
        RecipeScreenFixture f;
        const PreparedCatalog before = f.recipes.prepared();
        QVERIFY(before.isFor(f.catalog.recipes()));
        QCOMPARE(before.size(), f.catalog.recipes().size());

        f.recipes.addImported(recipe("imported", "Crème BRÛLÉE", "Torched", {"Cream", "SUGAR"}));
        const PreparedCatalog imported = f.recipes.prepared();
        QVERIFY(imported.isFor(f.catalog.recipes()));
        QCOMPARE(dump(imported).last(), QStringLiteral("imported|crème brûlée|torched|cream,sugar"));
        QCOMPARE(before.size() + 1, imported.size()); // the earlier copy keeps its list

        // A change made to the catalog itself is found on the next read.
        f.catalog.addImported(recipe("behind", "Oat BOWL", "", {}));
        QVERIFY(f.recipes.prepared().isFor(f.catalog.recipes()));
        QCOMPARE(dump(f.recipes.prepared()).last(), QStringLiteral("behind|oat bowl||"));
        f.recipes.prepareSearchTexts(); // nothing left to make
        QVERIFY(f.recipes.prepared().isFor(f.catalog.recipes()));
    }

    // Texts made from earlier texts are the texts made afresh, whatever changed.
    void reusesEarlierTexts_data() {
        QTest::addColumn<QList<Recipe>>("earlier");
        QTest::addColumn<QList<Recipe>>("later");
        QList<Recipe> grown = three();
        grown.append(recipe("d", "Pho", "Slow BROTH", {"Rice Noodles"}));
        QList<Recipe> renamed = three();
        renamed[1].name = "Crème CARAMEL";
        QList<Recipe> newIngredient = three();
        newIngredient[0].ingredients[0].name = "Pinto BEANS";
        QTest::newRow("one more") << three() << grown;
        QTest::newRow("one fewer") << grown << three();
        QTest::newRow("a name changed") << three() << renamed;
        QTest::newRow("an ingredient changed") << three() << newIngredient;
        QTest::newRow("from nothing") << QList<Recipe>() << grown;
        QTest::newRow("to nothing") << grown << QList<Recipe>();
    }
    void reusesEarlierTexts() {
        QFETCH(QList<Recipe>, earlier);
        QFETCH(QList<Recipe>, later);
        const PreparedCatalog first(earlier);
        const PreparedCatalog next(later, first);
        QVERIFY(next.isFor(later));
        QCOMPARE(dump(next), dump(PreparedCatalog(later)));
        QCOMPARE(dump(first), dump(PreparedCatalog(earlier)));
    }
};

QTEST_GUILESS_MAIN(TestRecipeCatalog)
#include "tst_recipecatalog.moc"
