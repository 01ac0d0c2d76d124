// Which recipes the Recipes tab shows: the profile's diets, allergies and
// excluded ingredients, saved only, tags combined with AND, and the search
// text, each keeping catalog order; the filter's own operations.

#include "data/allergens.h"
#include "data/userprofile.h"
#include "screens/recipes/recipefilterrules.h"

#include <QTest>

using namespace RecipeFilterRules;

namespace {

// Sets just the fields the filter tests need; the rest of the recipe stays at its defaults.
Recipe recipe(const QString& id, const QString& name, const QString& tagline, const QStringList& tags,
              const QStringList& ingredients) {
    Recipe r;
    r.id = id;
    r.name = name;
    r.tagline = tagline;
    r.tags = tags;
    for (const QString& n : ingredients) {
        Ingredient i;
        i.name = n;
        r.ingredients.append(i);
    }
    return r;
}

// A small catalog where each case below removes something different.
QList<Recipe> catalog() {
    // The order is part of the fixture: the expected lists follow it, and index 3 is read
    // elsewhere as the pancakes.
    return {
        recipe("salmon-bowl", "Salmon bowl", "Rice and greens", {"dinner", "high-protein"}, {"Salmon", "Rice"}),
        recipe("tacos", "Bean tacos", "With fresh salsa", {"vegan", "dinner"},
               {"Black beans", "Tortilla", "Red onion"}),
        recipe("parfait", "Yogurt parfait", "Berries on top", {"vegetarian", "breakfast"}, {"Greek yogurt", "Berries"}),
        recipe("pancakes", "Pancakes", "Sunday stack", {"vegetarian", "breakfast"}, {"Buttermilk", "Flour", "Egg"}),
        recipe("oats", "Overnight oats", "No cooking", {"vegan", "breakfast"}, {"Oats", "Oat milk", "Onion powder"}),
        recipe("curry", "Chickpea curry", "Mild and creamy", {"vegan", "dinner"}, {"Chickpeas", "Coconut milk"}),
    };
}

// Turns row numbers back into ids through the prepared catalog's own list, so a comparison checks
// the order of the rows as well as which ones are there.
QStringList ids(const PreparedCatalog& prepared, const QList<int>& rows) {
    QStringList out;
    for (int i : rows)
        out.append(prepared.recipes().at(i).id);
    return out;
}

} // namespace

// QtTest runs a slot once for each row of the slot with the same name plus "_data". The profile
// rows vary just the profile and the screen rows just the tab's own inputs, so a failing row
// points to one side of applyFilter.
class TestRecipeFilterRules : public QObject {
    Q_OBJECT

private slots:
    void filterOperations();
    void profile_data();
    void profile();
    void screen_data();
    void screen();
    void allergenKeywordsAreUsedAsGiven();
    void newCatalogListIsNotTheSameList();
};

void TestRecipeFilterRules::filterOperations() {
    RecipeFilter f;
    QVERIFY(f.isDefault());
    // The operations hand back the changed filter, so the result has to be assigned.
    f = f.withTag("vegan").withTag("breakfast");
    QCOMPARE(f.tags, (QStringList{"vegan", "breakfast"}));
    QVERIFY(!f.isDefault());
    // A second tap takes the tag away again; the order of the rest stays.
    f = f.withTag("vegan");
    QCOMPARE(f.tags, QStringList{"breakfast"});
    // "breakfast" was the last tag, so this tap empties the tags. The filter is still not the
    // default, because saved only counts too; both must be off.
    f = f.withTag("breakfast").withSaved(true);
    QVERIFY(f.tags.isEmpty());
    QVERIFY(!f.isDefault());
    QVERIFY(f.withSaved(false).isDefault());
}

void TestRecipeFilterRules::profile_data() {
    QTest::addColumn<QStringList>("diets");
    QTest::addColumn<QStringList>("allergies");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"salmon-bowl", "tacos", "parfait", "pancakes", "oats", "curry"};
    QTest::newRow("nothing set") << QStringList{} << QStringList{} << QStringList{} << all;
    // No recipe is tagged "keto". Were it required, nothing would be left, so the three vegan
    // recipes show that an unknown diet is passed over.
    QTest::newRow("vegan and an unknown diet")
        << QStringList{"vegan", "keto"} << QStringList{} << QStringList{} << QStringList{"tacos", "oats", "curry"};
    // Greek yogurt holds "yogurt"; Buttermilk holds "butter" and "milk";
    // Oat milk and Coconut milk hold "milk".
    QTest::newRow("dairy") << QStringList{} << QStringList{"dairy"} << QStringList{}
                           << QStringList{"salmon-bowl", "tacos"};
    QTest::newRow("unknown allergy is its own keyword")
        << QStringList{} << QStringList{"chickpea"} << QStringList{}
        << QStringList{"salmon-bowl", "tacos", "parfait", "pancakes", "oats"};
    // Ingredient names are compared in lower case but the id is used as written: "Chickpea" is not
    // found in "chickpeas", so the curry stays, while "chickpea" above removes it.
    QTest::newRow("unknown allergy is not lower-cased")
        << QStringList{} << QStringList{"Chickpea"} << QStringList{} << all;
    QTest::newRow("blank allergies narrow nothing") << QStringList{} << QStringList{"", "  "} << QStringList{} << all;
    // Unlike an unknown allergy id, an excluded ingredient matches in any case: "Onion" finds "Red
    // onion" in the tacos and "Onion powder" in the oats.
    QTest::newRow("excluded Onion") << QStringList{} << QStringList{} << QStringList{"Onion"}
                                    << QStringList{"salmon-bowl", "parfait", "pancakes", "curry"};
    // Taken as a keyword, a single blank would be found in "Black beans", "Greek yogurt", "Oat
    // milk" and "Coconut milk" and remove four recipes, so blank entries must be skipped.
    QTest::newRow("blank excluded narrows nothing") << QStringList{} << QStringList{} << QStringList{" "} << all;
    // Vegan leaves tacos, oats and curry; "coconut" then removes the curry by its coconut milk,
    // and "oats" the overnight oats.
    QTest::newRow("all three") << QStringList{"vegan"} << QStringList{"coconut"} << QStringList{"oats"}
                               << QStringList{"tacos"};
}

void TestRecipeFilterRules::profile() {
    // QFETCH finds a column by the variable's name and type, so both must agree with addColumn.
    QFETCH(QStringList, diets);
    QFETCH(QStringList, allergies);
    QFETCH(QStringList, excluded);
    QFETCH(QStringList, expected);
    UserProfile p;
    p.dietaryRestrictions = diets;
    p.allergies = allergies;
    p.excludedIngredients = excluded;
    const PreparedCatalog prepared(catalog());
    // Default filter, no saved ids and no search text: whatever is missing from the result was
    // removed by the profile.
    QCOMPARE(ids(prepared, applyFilter(prepared, RecipeFilter(), {}, QString(), p)), expected);
}

void TestRecipeFilterRules::screen_data() {
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("savedOnly");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("vegan and breakfast") << QStringList{"vegan", "breakfast"} << false << QString()
                                         << QStringList{"oats"};
    // The saved ids are set in screen(). The result comes in catalog order, tacos before curry,
    // and the saved id without a recipe adds nothing.
    QTest::newRow("saved only") << QStringList{} << true << QString() << QStringList{"tacos", "curry"};
    // Neither saved recipe is tagged "breakfast", so both conditions together leave nothing.
    QTest::newRow("saved and a tag") << QStringList{"breakfast"} << true << QString() << QStringList{};
    // "sal" finds the name Salmon bowl and the tagline with salsa.
    QTest::newRow("sal") << QStringList{} << false << "sal" << QStringList{"salmon-bowl", "tacos"};
    QTest::newRow("case of the search") << QStringList{} << false << "SAL" << QStringList{"salmon-bowl", "tacos"};
    // A blank is searched as typed: names or taglines with a blank.
    QTest::newRow("one blank") << QStringList{} << false << " "
                               << QStringList{"salmon-bowl", "tacos", "parfait", "pancakes", "oats", "curry"};
    // The blank at the end is kept, and name and tagline are searched apart: joined by a blank,
    // "Pancakes Sunday stack" would match.
    QTest::newRow("no blank in Pancakes") << QStringList{} << false << "cakes " << QStringList{};
    // "mild" comes from the curry's tagline, and the curry also has the tag.
    QTest::newRow("search and tag") << QStringList{"dinner"} << false << "mild" << QStringList{"curry"};
}

void TestRecipeFilterRules::screen() {
    QFETCH(QStringList, tags);
    QFETCH(bool, savedOnly);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    const PreparedCatalog prepared(catalog());
    const RecipeFilter filter{tags, savedOnly};
    // Passed for every row, but it narrows the result just where savedOnly is true.
    const QSet<QString> saved{"curry", "tacos", "not-in-catalog"};
    QCOMPARE(ids(prepared, applyFilter(prepared, filter, saved, search, UserProfile())), expected);
}

void TestRecipeFilterRules::allergenKeywordsAreUsedAsGiven() {
    QCOMPARE(Allergens::keywords("eggs"), QStringList{"egg"});
    QCOMPARE(Allergens::keywords("Eggs"), QStringList{"Eggs"}); // keys are case-sensitive
    const Recipe pancakes = catalog().at(3);
    QVERIFY(Allergens::recipeContains(pancakes, "eggs"));
    // None of the ingredient names says "wheat", so this match has to come from the keywords the
    // table gives for that id.
    QVERIFY(Allergens::recipeContains(pancakes, "wheat"));
    // "Eggs" is not a key, so it becomes its own keyword, and its capital is not found in the
    // lower-cased "egg".
    QVERIFY(!Allergens::recipeContains(pancakes, "Eggs"));
    // One matching id is enough; the blank and the absent peanuts before it do not end the search.
    QVERIFY(Allergens::recipeContainsAny(pancakes, {" ", "peanuts", "eggs"}));
    QVERIFY(!Allergens::recipeContainsAny(pancakes, {"", " ", "peanuts"})); // blank ids reveal nothing
}

// The prepared texts belong to one list; a catalog that got a recipe is a new list.
void TestRecipeFilterRules::newCatalogListIsNotTheSameList() {
    QList<Recipe> list = catalog();
    const PreparedCatalog prepared(list);
    QVERIFY(prepared.isFor(list));
    // QList shares its data between copies, so grown gets data of its own at the append, and list
    // stays as it was prepared.
    QList<Recipe> grown = list;
    grown.append(recipe("new", "New", "", {}, {}));
    QVERIFY(!prepared.isFor(grown));
}

// No application object is created, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestRecipeFilterRules)
#include "tst_recipefilterrules.moc"
