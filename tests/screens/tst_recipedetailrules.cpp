// The recipe detail's small decisions: pantry coverage, start portions, the
// collapse threshold, the step fade bands, the button label scale, the texts
// of the card and the page, and the styled runs made from escaped data.

#include "screens/recipedetail/recipedetailrules.h"

#include <QTest>

using namespace RecipeDetailRules;

namespace {
// The quantity and note default to empty because the coverage rows match on names alone. The
// markup test passes all three.
Ingredient ingredient(const QString& name, const QString& qty = {}, const QString& note = {}) {
    Ingredient i;
    i.name = name;
    i.qtyDisplay = qty;
    i.note = note;
    return i;
}
// The default count of 1 makes an item held. The slug is the lowercased name, with no trimming, so
// blank or padded names reach the code under test as they are.
PantryItem item(const QString& name, int count = 1) {
    PantryItem p;
    p.name = name;
    p.count = count;
    p.slug = name.toLower();
    return p;
}
} // namespace

// Qt Test runs the private slots in declaration order and pairs a test with its table by name:
// coverage() runs once for each row of coverage_data(). A table whose name does not match its test
// is not used, so rename both together.
class TestRecipeDetailRules : public QObject {
    Q_OBJECT

private slots:
    void coverage_data();
    void coverage();
    void startPortions_data();
    void startPortions();
    void collapse_data();
    void collapse();
    void stepFade_data();
    void stepFade();
    void clearBand();
    void buttonScale_data();
    void buttonScale();
    void cells_data();
    void cells();
    void texts();
    void runsEscapeData();
};

void TestRecipeDetailRules::coverage_data() {
    // The column types must match the types in QFETCH exactly, and each row streams its values in
    // the order of these columns. A row holds parallel lists: counts pairs with pantry by index,
    // expected with ingredients.
    QTest::addColumn<QStringList>("ingredients");
    QTest::addColumn<QStringList>("pantry");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<bool>>("expected");
    // Both sides are compared without case or outer spaces, so "Chicken " and "chicken breast" are
    // both covered by one "Chicken". The answer keeps one flag per ingredient line, in order.
    QTest::newRow("case and space") << QStringList{"chicken breast", "Chicken ", "rice"} << QStringList{"Chicken"}
                                    << QList<int>{1} << QList<bool>{true, true, false};
    // A match counts when either name contains the other: "oil" lies inside "olive oil", and
    // "extra virgin olive oil" contains it.
    QTest::newRow("both ways") << QStringList{"oil", "extra virgin olive oil"} << QStringList{"olive oil"}
                               << QList<int>{2} << QList<bool>{true, true};
    // A grocery-list item (count 0) is still to buy.
    QTest::newRow("grocery list is not held")
        << QStringList{"Milk"} << QStringList{"milk"} << QList<int>{0} << QList<bool>{false};
    QTest::newRow("blank ingredient matches nothing")
        << QStringList{"", "  "} << QStringList{"salt"} << QList<int>{1} << QList<bool>{false, false};
    // Every string contains the empty string, so a blank name left in the containment check would
    // cover everything. Here the blank item has count 3 and still covers neither line, while
    // "pepper" is found through the second item.
    QTest::newRow("blank item matches nothing")
        << QStringList{"salt", "pepper"} << QStringList{" ", "pepper"} << QList<int>{3, 1} << QList<bool>{false, true};
    QTest::newRow("empty pantry") << QStringList{"salt"} << QStringList{} << QList<int>{} << QList<bool>{false};
    // No ingredient lines give an empty list, not a list with a false in it.
    QTest::newRow("no ingredients") << QStringList{} << QStringList{"salt"} << QList<int>{1} << QList<bool>{};
}

void TestRecipeDetailRules::coverage() {
    QFETCH(QStringList, ingredients);
    QFETCH(QStringList, pantry);
    QFETCH(QList<int>, counts);
    QFETCH(QList<bool>, expected);
    QList<Ingredient> lines;
    for (const QString& n : ingredients)
        lines.append(ingredient(n));
    QList<PantryItem> items;
    // A row needs at least as many counts as pantry names, because at() requires a valid index.
    for (qsizetype i = 0; i < pantry.size(); ++i)
        items.append(item(pantry.at(i), counts.at(i)));
    // The namespace is spelled out because the slot of the same name hides the free function
    // inside this class. The other tests that share a name with their rule do the same.
    QCOMPARE(RecipeDetailRules::coverage(lines, items), expected);
}

void TestRecipeDetailRules::startPortions_data() {
    QTest::addColumn<int>("servings");
    QTest::addColumn<int>("planPortions"); // -1: not in the plan
    QTest::addColumn<int>("expected");
    QTest::newRow("not in plan") << 4 << -1 << 4;
    QTest::newRow("in plan with more") << 4 << 6 << 6;
    QTest::newRow("servings 0") << 0 << -1 << 1;
    QTest::newRow("servings negative") << -2 << -1 << 1;
    // A planned 0 is raised to 1 and does not fall back to the 4 servings: the plan entry wins
    // first, then the minimum of 1 applies.
    QTest::newRow("plan entry 0") << 4 << 0 << 1;
}

void TestRecipeDetailRules::startPortions() {
    QFETCH(int, servings);
    QFETCH(int, planPortions);
    QFETCH(int, expected);
    Recipe r;
    r.servings = servings;
    // The table has no optional type, so a negative number stands for "no entry" and becomes
    // nullopt here. Zero stays a real entry, which the last row relies on.
    QCOMPARE(RecipeDetailRules::startPortions(r, planPortions < 0 ? std::nullopt : std::optional<int>(planPortions)),
             expected);
}

void TestRecipeDetailRules::collapse_data() {
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("collapsed");
    QTest::newRow("top") << 0.0 << false;
    // The threshold itself still counts as expanded. The next row, half a pixel further, is the
    // first collapsed one.
    QTest::newRow("exactly 180") << 180.0 << false;
    QTest::newRow("180.5") << 180.5 << true;
    QTest::newRow("far") << 2000.0 << true;
}

void TestRecipeDetailRules::collapse() {
    QFETCH(double, offset);
    QFETCH(bool, collapsed);
    QCOMPARE(isCollapsed(offset), collapsed);
}

void TestRecipeDetailRules::stepFade_data() {
    // Viewport 844 high, no inset: the top band ends at 56 + 90 = 146, the
    // bottom band starts at 844 − 220 − 90 = 534.
    QTest::addColumn<double>("centre");
    QTest::addColumn<double>("inset");
    QTest::addColumn<double>("expected");
    QTest::newRow("middle") << 300.0 << 0.0 << 0.0;
    QTest::newRow("top band edge") << 146.0 << 0.0 << 0.0;
    // The fade grows linearly over the 90 px band: (146 − 101) / 90 = 0.5.
    QTest::newRow("inside top band") << 101.0 << 0.0 << 0.5;
    QTest::newRow("under the bar") << 56.0 << 0.0 << 1.0;
    // Past the band the value stays at 1. Without the limit this row would give (146 + 40) / 90,
    // about 2.07.
    QTest::newRow("above the screen") << -40.0 << 0.0 << 1.0;
    // An inset of 47 moves the band's end to 47 + 146 = 193, so a centre at 146 is now 47 px into
    // it: 47 / 90.
    QTest::newRow("inset moves the band") << 146.0 << 47.0 << 47.0 / 90.0;
    QTest::newRow("bottom band edge") << 534.0 << 0.0 << 0.0;
    // The bottom band mirrors the top one: (579 − 534) / 90 = 0.5. It is full at 534 + 90 = 624,
    // so the next row at 700 is held at 1.
    QTest::newRow("inside bottom band") << 579.0 << 0.0 << 0.5;
    QTest::newRow("behind the card") << 700.0 << 0.0 << 1.0;
}

void TestRecipeDetailRules::stepFade() {
    QFETCH(double, centre);
    QFETCH(double, inset);
    QFETCH(double, expected);
    // qFuzzyCompare works relative to the smaller value and is useless when one side is 0, which
    // many rows expect. Adding 1 to both sides keeps the tolerance meaningful.
    QVERIFY(qFuzzyCompare(1 + RecipeDetailRules::stepFade(centre, inset, 844), 1 + expected));
}

// The band between the fades: below the top one and above the bottom one.
void TestRecipeDetailRules::clearBand() {
    QCOMPARE(RecipeDetailRules::clearTop(47), 47.0 + 56 + 90);
    QCOMPARE(RecipeDetailRules::clearBottom(844), 534.0);
    // Ties the two helpers to the fade: a step centred exactly on either edge is not faded at all.
    // If a band size changes in one place only, these two checks fail.
    QCOMPARE(RecipeDetailRules::stepFade(RecipeDetailRules::clearTop(47), 47, 844), 0.0);
    QCOMPARE(RecipeDetailRules::stepFade(RecipeDetailRules::clearBottom(844), 0, 844), 0.0);
}

void TestRecipeDetailRules::buttonScale_data() {
    QTest::addColumn<double>("rowWidth");
    QTest::addColumn<double>("expected");
    QTest::newRow("wide") << 318.0 << 1.0;
    // Two buttons share the row with 10 px between them, so 270 gives (270 − 10) / 2 = 130 each,
    // the narrowest width at full scale. Wider rows stay at 1.
    QTest::newRow("130 each") << 270.0 << 1.0;
    // Below 130 the scale is the button width over 130: (210 − 10) / 2 = 100, so 100 / 130.
    QTest::newRow("100 each") << 210.0 << 100.0 / 130.0;
    QTest::newRow("84.5 each") << 179.0 << 0.65;
    // The scale stops at 0.65, which is reached at 84.5 each. This row gives 70 each, which would
    // be about 0.54 without the floor.
    QTest::newRow("below 84.5") << 150.0 << 0.65;
}

void TestRecipeDetailRules::buttonScale() {
    QFETCH(double, rowWidth);
    QFETCH(double, expected);
    QVERIFY(qFuzzyCompare(buttonTextScale(rowWidth), expected));
}

void TestRecipeDetailRules::cells_data() {
    QTest::addColumn<int>("calories"); // -1: none
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QStringList>("macros");
    QTest::addColumn<QStringList>("meta");
    // The third macro is a dash in every row because cells() leaves that value of the recipe
    // unset. The calories show up twice, bare in the macros and with "cal" in the meta cells.
    QTest::newRow("all values") << 520 << int(RecipeDifficulty::medium) << QStringList{"520", "32g", "—", "12g"}
                                << QStringList{"Medium", "35m", "520 cal"};
    QTest::newRow("no calories") << -1 << int(RecipeDifficulty::hard) << QStringList{"—", "32g", "—", "12g"}
                                 << QStringList{"Hard", "35m", "—"};
    // Zero calories is a known value and shows as 0. Just a missing value turns into a dash.
    QTest::newRow("easy") << 0 << int(RecipeDifficulty::easy) << QStringList{"0", "32g", "—", "12g"}
                          << QStringList{"Easy", "35m", "0 cal"};
}

void TestRecipeDetailRules::cells() {
    QFETCH(int, calories);
    QFETCH(int, difficulty);
    QFETCH(QStringList, macros);
    QFETCH(QStringList, meta);
    Recipe r;
    r.minutes = 35;
    // The difficulty travels through the table as an int and is cast back here.
    r.difficulty = RecipeDifficulty(difficulty);
    r.calories = calories < 0 ? std::nullopt : std::optional<int>(calories);
    r.proteinG = 32;
    r.fatG = 12;
    QStringList gotMacros, gotMeta;
    for (const FigureCell& c : macroCells(r))
        gotMacros.append(c.value);
    for (const FigureCell& c : metaCells(r))
        gotMeta.append(c.value);
    QCOMPARE(gotMacros, macros);
    QCOMPARE(gotMeta, meta);
    QCOMPARE(macroCells(r).at(0).label, QStringLiteral("Cal"));
}

void TestRecipeDetailRules::texts() {
    // The arguments are the held count and the total; the needed count is the difference, 7 − 2 =
    // 5. A part that would be zero is left out, as the next two lines show.
    QCOMPARE(shoppingHeaderName(2, 7), QStringLiteral("Shopping list, 7 items, 2 have, 5 need"));
    QCOMPARE(shoppingHeaderName(0, 3), QStringLiteral("Shopping list, 3 items, 3 need"));
    QCOMPARE(shoppingHeaderName(4, 4), QStringLiteral("Shopping list, 4 items, 4 have"));
    // One portion takes the singular, and an empty list still reads "0 of 0".
    QCOMPARE(summaryText(1, 35, 0, 0), QStringLiteral("1 portion · 35m · 0 of 0 in pantry"));
    QCOMPARE(shoppingHeaderName(1, 1), QStringLiteral("Shopping list, 1 item, 1 have"));
    QCOMPARE(summaryText(4, 20, 2, 7), QStringLiteral("4 portions · 20m · 2 of 7 in pantry"));
    QCOMPARE(portionsText(1), QStringLiteral("1 portion"));
    QCOMPARE(portionsText(6), QStringLiteral("6 portions"));
    QCOMPARE(planCountText(0), QStringLiteral("No recipes in plan"));
    QCOMPARE(planCountText(1), QStringLiteral("1 recipe in plan"));
    QCOMPARE(planCountText(3), QStringLiteral("3 recipes in plan"));
}

// Data never becomes markup: tags and entities in a name or note come out as text.
void TestRecipeDetailRules::runsEscapeData() {
    // The "%1" in the name guards the way the text is put together: with chained QString::arg()
    // calls, a placeholder inside the data would be replaced by a later argument.
    const QString runs = ingredientRuns(ingredient("<b>Salt</b> & %1", "1 <i>tsp", "a \"pinch\""), QColor("#5a5f4f"));
    QVERIFY(runs.contains("&lt;b&gt;Salt&lt;/b&gt; &amp; %1"));
    // The trailing space belongs to the check, since it separates the quantity from the name. The
    // note below is set off by two leading spaces in the same way.
    QVERIFY(runs.contains("1 &lt;i&gt;tsp "));
    QVERIFY(runs.contains("  a &quot;pinch&quot;"));
    QVERIFY(!runs.contains("<b>"));
    QVERIFY(runs.contains("color:#5a5f4f"));
    const QString shopping = shoppingRuns("2 <cups>", "<img src=x>", QColor("#5a5f4f"));
    QVERIFY(shopping.contains("2 &lt;cups&gt; "));
    QVERIFY(shopping.contains("&lt;img src=x&gt;"));
    QVERIFY(!shopping.contains("<img"));
}

// The rules are plain functions, so no application object is created. The moc include after it is
// needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_APPLESS_MAIN(TestRecipeDetailRules)
#include "tst_recipedetailrules.moc"
