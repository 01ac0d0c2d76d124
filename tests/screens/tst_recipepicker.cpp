// The preview recipe picker over a small fixture catalog: diet narrowing and
// its fallbacks, ranking by goal, cuisine and meal type, one recipe per primary
// cuisine before repeats, stable order among equal scores, determinism.

#include "screens/onboarding/recipepicker.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using DraftChange = std::function<void(OnboardingDraft&)>;
// Lets QtTest keep a DraftChange in a data column; it has to come before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(DraftChange)

namespace {

// Leaves the ingredients empty, so in fixture() an allergy can act through the required tags but
// not through an ingredient name.
Recipe recipe(const QString& id, const QStringList& tags) {
    Recipe r;
    r.id = id;
    r.name = id;
    r.tags = tags;
    return r;
}

QStringList ids(const QList<Recipe>& recipes) {
    QStringList out;
    for (const Recipe& r : recipes)
        out.append(r.id);
    return out;
}

// Under the default goal a "meal-prep" tag is worth 3 + 1: pasta, lasagne and
// bulgogi score 4, everything else 0. Two recipes share the primary cuisine
// "italian"; "korean" has no dish-picker card but is a cuisine of its own.
QList<Recipe> fixture() {
    // Equal scores keep this order, so moving a recipe here changes the expected picks.
    return {
        recipe("pasta", {"italian", "meal-prep", "vegetarian"}),
        recipe("lasagne", {"italian", "meal-prep"}),
        recipe("curry", {"indian", "high-protein"}),
        recipe("tofu", {"asian", "vegan", "vegetarian", "high-protein", "dinner"}),
        recipe("salad", {"vegan", "vegetarian", "lunch", "gluten-free"}),
        recipe("bulgogi", {"korean", "meal-prep", "high-protein"}),
        recipe("chili", {"american", "high-protein", "dairy-free", "gluten-free"}),
        recipe("plain", {}),
    };
}

} // namespace

// Each data row describes an answer draft, and the test compares the ids of pickRecipes in order,
// since rank matters as much as membership. The picks run over the tag-only fixture; the allergy
// test builds its own catalog because it needs ingredients.
class TstRecipePicker : public QObject {
    Q_OBJECT

private slots:
    void picks_data() {
        QTest::addColumn<DraftChange>("change");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        // Typed as DraftChange because a data row accepts just the exact type of its column; a
        // bare lambda has a type of its own. The lambdas below are wrapped for the same reason.
        const DraftChange none = [](OnboardingDraft&) {};

        // meal-prep recipes 4, then the rest at 0 in catalog order; the second
        // italian waits for the fill pass.
        QTest::newRow("defaults: one per cuisine first")
            << none << 4 << QStringList{"pasta", "bulgogi", "curry", "tofu"};
        // Lasagne scores 4 but comes last, as pasta already took "italian". Salad and plain have
        // no cuisine tag and still go before it, so having none does not count as a repeat.
        QTest::newRow("fill pass adds the repeated cuisine")
            << none << 8 << QStringList{"pasta", "bulgogi", "curry", "tofu", "salad", "chili", "plain", "lasagne"};
        // The four picks are the four "high-protein" recipes. Bulgogi leads, although it is later
        // in the fixture than curry and tofu, because it has "meal-prep" as well.
        QTest::newRow("muscle gain") << DraftChange([](auto& d) { d.goal = u"muscle-gain"_s; }) << 4
                                     << QStringList{"bulgogi", "curry", "tofu", "chili"};
        // Chili gets 2 for its cuisine and salad 2 for lunch. Both pass curry and tofu at 0 but
        // stay behind pasta and bulgogi at 4; between the two, catalog order puts salad first.
        QTest::newRow("cuisine and meal type add 2 each") << DraftChange([](auto& d) {
            d.cuisinePreferences = {u"american"_s};
            d.mealTypes = {u"lunch"_s};
        }) << 4 << QStringList{"pasta", "bulgogi", "salad", "chili"};
        QTest::newRow("vegan pool ranked")
            << DraftChange([](auto& d) { d.dietaryRestrictions = {u"vegan"_s}; }) << 2 << QStringList{"tofu", "salad"};
        // The vegan pool holds two recipes, so the third place goes to the best of the whole
        // catalog, pasta with 4.
        QTest::newRow("vegan and vegetarian: only vegan required") << DraftChange([](auto& d) {
            d.dietaryRestrictions = {u"vegetarian"_s, u"vegan"_s};
        }) << 3 << QStringList{"tofu", "salad", "pasta"};
        // Vegan and gluten-free together fit just the salad. The other places are filled by score,
        // and here the repeated cuisine is not held back: lasagne comes right after pasta.
        QTest::newRow("short pool completed from the whole catalog") << DraftChange([](auto& d) {
            d.dietaryRestrictions = {u"vegan"_s};
            d.allergies = {u"wheat"_s};
        }) << 4 << QStringList{"salad", "pasta", "lasagne", "bulgogi"};
        // With an empty pool the whole catalog is picked from as if no diet were set, one per
        // cuisine again: bulgogi comes second, not lasagne.
        QTest::newRow("no recipe fits: diet ignored")
            << DraftChange([](auto& d) { d.dietaryRestrictions = {u"paleo"_s}; }) << 2
            << QStringList{"pasta", "bulgogi"};
        // Chili is tagged "dairy-free" but not "pescatarian", so nothing has both tags. The
        // requirements are then dropped together, not one by one, and pasta wins by score.
        QTest::newRow("pescatarian and dairy allergy, none fit") << DraftChange([](auto& d) {
            d.dietaryRestrictions = {u"pescatarian"_s};
            d.allergies = {u"dairy"_s};
        }) << 1 << QStringList{"pasta"};
        QTest::newRow("unknown answers ignored") << DraftChange([](auto& d) {
            d.dietaryRestrictions = {u"halal"_s};
            d.allergies = {u"sesame"_s};
        }) << 2 << QStringList{"pasta", "bulgogi"};
        QTest::newRow("zero") << none << 0 << QStringList{};
        QTest::newRow("negative") << none << -3 << QStringList{};
        // A count above the catalog size gives each of the eight recipes once, without repeats to
        // make up the number.
        QTest::newRow("more than the catalog")
            << none << 20 << QStringList{"pasta", "bulgogi", "curry", "tofu", "salad", "chili", "plain", "lasagne"};
    }
    void picks() {
        QFETCH(DraftChange, change);
        OnboardingDraft draft;
        // Each row starts from a fresh default draft, so a change names just the answers that
        // differ.
        change(draft);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        QCOMPARE(ids(pickRecipes(draft, fixture(), count)), expected);
    }

    void requiredTags_data() {
        QTest::addColumn<QStringList>("dietary");
        QTest::addColumn<QStringList>("allergies");
        QTest::addColumn<QStringList>("required");
        // Vegan replaces the two looser diets instead of being added to them.
        QTest::newRow("vegan wins") << QStringList{"vegetarian", "vegan", "pescatarian"} << QStringList{}
                                    << QStringList{"vegan"};
        // An allergy can add a required tag of its own, placed after the one from the diet.
        QTest::newRow("pescatarian, dairy allergy")
            << QStringList{"pescatarian"} << QStringList{"dairy"} << QStringList{"pescatarian", "dairy-free"};
        QTest::newRow("wheat allergy") << QStringList{} << QStringList{"wheat"} << QStringList{"gluten-free"};
        // The answers are given in reverse, so the result shows an order that does not depend on
        // how the user tapped.
        QTest::newRow("fixed order") << QStringList{"whole30", "paleo", "low-carb", "gluten-free"} << QStringList{}
                                     << QStringList{"gluten-free", "low-carb", "paleo", "whole30"};
        // The diet and the allergy lead to the same tag, which must be listed once.
        QTest::newRow("no repeats") << QStringList{"dairy-free"} << QStringList{"dairy"} << QStringList{"dairy-free"};
    }
    void requiredTags() {
        OnboardingDraft draft;
        QFETCH(QStringList, dietary);
        draft.dietaryRestrictions = dietary;
        QFETCH(QStringList, allergies);
        draft.allergies = allergies;
        QFETCH(QStringList, required);
        QCOMPARE(RecipePicker::requiredTags(draft), required);
    }

    // A declared allergen (the Recipes tab's table) keeps a recipe out of every
    // pass, the fill from the whole catalog too: fewer picks instead.
    void allergiesLeaveRecipesOut_data() {
        QTest::addColumn<QStringList>("allergies");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        // Satay, noodles and pesto score 4 by "meal-prep"; stew is the first at 0, so salad is the
        // one cut by the count.
        QTest::newRow("none") << QStringList{} << 4 << QStringList{"satay", "noodles", "pesto", "stew"};
        // Both "Peanut butter" and "Crushed peanuts" are found, which leaves three recipes for
        // four places.
        QTest::newRow("peanuts, fewer than asked")
            << QStringList{"peanuts"} << 4 << QStringList{"pesto", "stew", "salad"};
        // "Pine nuts" removes the pesto on top of the two peanut recipes.
        QTest::newRow("two allergies") << QStringList{"peanuts", "tree-nuts"} << 2 << QStringList{"stew", "salad"};
        // "Peanut butter" holds butter. Pass 3 would fill from the whole
        // catalog; it finds nothing safe either.
        QTest::newRow("dairy with its required tag") << QStringList{"dairy"} << 4 << QStringList{"noodles", "salad"};
        // "Kiwi" finds nothing because of its capital; "kiwi" removes the salad, so five places
        // get four recipes.
        QTest::newRow("an id the table lacks is its own keyword")
            << QStringList{"Kiwi", "kiwi"} << 5 << QStringList{"satay", "noodles", "pesto", "stew"};
        // As a keyword, a blank would be found in "Peanut butter" and "Rice noodles" and remove
        // both expected picks.
        QTest::newRow("blank ids narrow nothing") << QStringList{"", " "} << 2 << QStringList{"satay", "noodles"};
    }
    void allergiesLeaveRecipesOut() {
        const auto withIngredients = [](const QString& id, const QStringList& tags, const QStringList& names) {
            Recipe r = recipe(id, tags);
            for (const QString& name : names) {
                Ingredient i;
                i.name = name;
                r.ingredients.append(i);
            }
            return r;
        };
        const QList<Recipe> catalog{
            withIngredients("satay", {"meal-prep", "dairy-free"}, {"Chicken", "Peanut butter"}),
            withIngredients("noodles", {"meal-prep", "dairy-free"}, {"Rice noodles", "Crushed peanuts"}),
            withIngredients("pesto", {"meal-prep"}, {"Basil", "Pine nuts", "Parmesan"}),
            withIngredients("stew", {}, {"Beef", "Butter", "Carrots"}),
            withIngredients("salad", {"dairy-free"}, {"Lettuce", "kiwi"}),
        };
        QFETCH(QStringList, allergies);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        OnboardingDraft draft;
        draft.allergies = allergies;
        QCOMPARE(ids(pickRecipes(draft, catalog, count)), expected);
    }

    void equalScoresKeepCatalogOrderInLongLists() {
        // Long enough that an unstable sort would reorder ties.
        QList<Recipe> catalog;
        // Gives 100 recipes with score 4 (r0, r3 and so on to r297) and 200 with score 0, none
        // with a cuisine that could hold one back.
        for (int i = 0; i < 300; ++i)
            catalog.append(recipe(u"r%1"_s.arg(i), i % 3 == 0 ? QStringList{"meal-prep"} : QStringList{}));
        OnboardingDraft draft;
        const QStringList picked = ids(pickRecipes(draft, catalog, 200));
        QStringList expected;
        for (int i = 0; i < 300; i += 3)
            expected.append(u"r%1"_s.arg(i));
        // Adds the first 100 of the untagged recipes, r1 to r149, after the 100 tagged ones. The
        // size ends the loop, well before i reaches 300.
        for (int i = 0; expected.size() < 200; ++i)
            if (i % 3 != 0)
                expected.append(u"r%1"_s.arg(i));
        QCOMPARE(picked, expected);
    }

    void sameDraftSameList() {
        OnboardingDraft draft;
        draft.goal = u"weight-loss"_s;
        draft.cuisinePreferences = {u"asian"_s, u"indian"_s};
        const QList<Recipe> first = pickRecipes(draft, fixture());
        // Compares whole recipes, not just ids, and leaves the count at its default.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(pickRecipes(draft, fixture()), first);
    }

    void emptyCatalog() { QVERIFY(pickRecipes(OnboardingDraft{}, {}).isEmpty()); }
};

// Creates a core application without a GUI, so nothing here may need a window or a font.
QTEST_GUILESS_MAIN(TstRecipePicker)
#include "tst_recipepicker.moc"
