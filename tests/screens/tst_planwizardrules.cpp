// The plan wizard's pure rules: the frame's badge, the recipe cards (scaling,
// coverage, meta line), pantry and grocery-list matching, the pantry check's
// rows, counts and grocery items, the strategy estimates and equipment, the
// mixing overlay's cards, headline and countdown, and a launch's texts.

#include "screens/planwizard/mixingoverlayrules.h"
#include "screens/planwizard/planpantry.h"
#include "screens/planwizard/planwizardrules.h"

#include "data/ingredientimage.h"
#include "services/mixevents.h"
#include "utils/quantityscaling.h"

#include <QTest>

namespace {

// The number and the text are independent: qty stays 1 whatever the text says, unless a test
// passes its own. The overlay test passes 0 to mark an amount that must not show.
Ingredient line(const QString& qtyDisplay, const QString& name, double qty = 1) {
    Ingredient i;
    i.qtyDisplay = qtyDisplay;
    i.name = name;
    i.qty = qty;
    return i;
}

// With the default of 4 servings, planning 4 portions leaves quantities unscaled. Calories and
// protein keep their defaults, which the cards treat as unknown.
Recipe recipe(const QString& id, const QString& name, QList<Ingredient> ingredients, int servings = 4,
              int minutes = 30) {
    Recipe r;
    r.id = id;
    r.name = name;
    r.servings = servings;
    r.minutes = minutes;
    r.ingredients = std::move(ingredients);
    return r;
}

// Makes one step per inner list, so a test can spread equipment keys over steps and repeat them.
Recipe withEquipment(const QList<QStringList>& steps) {
    Recipe r = recipe("e", "E", {});
    for (const QStringList& keys : steps) {
        RecipeStep step;
        step.equipment = keys;
        r.steps.append(step);
    }
    return r;
}

// The count decides the place: 0 is an item on the grocery list, 1 or more is one at home. The
// slug follows from the name unless a test needs the two to disagree.
PantryItem item(const QString& name, int count, const QString& slug = {}) {
    PantryItem i;
    i.name = name;
    i.count = count;
    i.slug = slug.isEmpty() ? slugify(name) : slug;
    return i;
}

// Ties each row's name to its badge, such as "Onion|IN LIST", so comparing the lists checks
// sorting and status together.
QStringList names(const QList<PantryCheckRow>& rows) {
    QStringList out;
    for (const PantryCheckRow& row : rows)
        out.append(row.name + u'|' + row.badge);
    return out;
}

} // namespace

// The rules are called as plain functions on values built in each test, so the tests need no
// clock, storage or services and can run in any order.
class TestPlanWizardRules : public QObject {
    Q_OBJECT

private slots:
    // What is left is limit less made, held between 0 and the limit: 3 - 5 gives 0, and a made
    // count of -7 still gives 3. One left or fewer counts as low.
    void badge_data() {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("made");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<bool>("low");
        QTest::newRow("3/1") << qint64(3) << qint64(1) << qint64(2) << false;
        QTest::newRow("3/2") << qint64(3) << qint64(2) << qint64(1) << true;
        QTest::newRow("3/5 (over the limit)") << qint64(3) << qint64(5) << qint64(0) << true;
        QTest::newRow("3/0") << qint64(3) << qint64(0) << qint64(3) << false;
        QTest::newRow("limit 0") << qint64(0) << qint64(0) << qint64(0) << true;
        QTest::newRow("limit -1") << qint64(-1) << qint64(0) << qint64(0) << true;
        QTest::newRow("negative made keeps the limit") << qint64(3) << qint64(-7) << qint64(3) << false;
        // The largest limit less the smallest made count does not fit in 64 bits. The negative
        // count has to be dealt with before subtracting, and the result is then the limit itself.
        QTest::newRow("no overflow") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::min()
                                     << std::numeric_limits<qint64>::max() << false;
    }
    void badge() {
        QFETCH(qint64, limit);
        QFETCH(qint64, made);
        QFETCH(qint64, left);
        QFETCH(bool, low);
        QCOMPARE(PlanWizardRules::mixesLeft(limit, made), left);
        // The low flag is computed from the clamped figure, so a limit of 0 or -1 comes out as 0
        // left and low.
        QCOMPARE(PlanWizardRules::mixesLow(PlanWizardRules::mixesLeft(limit, made)), low);
    }

    void frame() {
        // Steps are counted from 0 in code and from 1 on screen, so step 2 is the last one and
        // carries the launch label.
        QCOMPARE(PlanWizardRules::stepCounter(0), "1 / 3");
        QCOMPARE(PlanWizardRules::stepCounter(2), "3 / 3");
        QCOMPARE(PlanWizardRules::continueLabel(1), "Continue");
        QCOMPARE(PlanWizardRules::continueLabel(2), "Start cooking");
        // The third argument matters on the last step: false passes at step 0 but blocks at step
        // 2.
        QVERIFY(PlanWizardRules::canContinue(false, 0, false));
        QVERIFY(!PlanWizardRules::canContinue(false, 2, false));
        QVERIFY(PlanWizardRules::canContinue(false, 2, true));
        // A true first argument blocks the button on all three steps, even when the last condition
        // is met.
        for (int step = 0; step < 3; ++step)
            QVERIFY(!PlanWizardRules::canContinue(true, step, true));
    }

    // The worked examples of the wizard's scaling, through the shared parser.
    void scaling_data() {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<int>("servings");
        QTest::addColumn<int>("portions");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2 cups 4→6") << "2 cups" << 4 << 6 << "3 cups";
        QTest::newRow("200 g 4→3") << "200 g" << 4 << 3 << "150 g";
        // 1 × 2 / 3 is 0.667, shown to one decimal as 0.7. The unit keeps the form it was written
        // in.
        QTest::newRow("1 cup 3→2") << "1 cup" << 3 << 2 << "0.7 cup";
        QTest::newRow("½ tsp 2→4") << "½ tsp" << 2 << 4 << "1 tsp";
        // The amount is found without a space before its unit, and the scaled text is written with
        // one.
        QTest::newRow("12oz 2→1") << "12oz" << 2 << 1 << "6 oz";
        // 1.02 × 2 is 2.04, which rounds to 2.0 and is shown without its zero decimal.
        QTest::newRow("1.02 l 1→2") << "1.02 l" << 1 << 2 << "2 l";
        QTest::newRow("pinch of salt") << "pinch of salt" << 4 << 6 << "pinch of salt";
        // Equal servings and portions return the text untouched; going through the number would
        // turn 1½ into 1.5.
        QTest::newRow("equal keeps the text") << "1½ cups" << 4 << 4 << "1½ cups";
        QTest::newRow("1 cup 3→1") << "1 cup" << 3 << 1 << "0.3 cup";
        QTest::newRow("3 eggs 2→1") << "3 eggs" << 2 << 1 << "1.5 eggs";
        // Exact halves of a tenth go up: 0.25 becomes 0.3, and 1.25 in the next row becomes 1.3.
        QTest::newRow("0.25 goes up") << "1 cup" << 4 << 1 << "0.3 cup";
        QTest::newRow("5 cups 4→1") << "5 cups" << 4 << 1 << "1.3 cups";
        QTest::newRow("a pinch") << "a pinch" << 2 << 5 << "a pinch";
        QTest::newRow("½ alone") << "½" << 2 << 4 << "1";
        // Scaling divides by the servings, so 0 servings must leave the text as it is. The zero
        // denominator in the next row is treated the same way.
        QTest::newRow("servings 0 unchanged") << "2 cups" << 0 << 3 << "2 cups";
        QTest::newRow("1/0 unchanged") << "1/0 cup" << 2 << 4 << "1/0 cup";
    }
    void scaling() {
        QFETCH(QString, qty);
        QFETCH(int, servings);
        QFETCH(int, portions);
        QFETCH(QString, expected);
        QCOMPARE(QuantityScaling::scaleForPlan(qty, servings, portions), expected);
    }

    // Home and grocery list, by name both ways and by the catalog's slugs.
    void matching_data() {
        QTest::addColumn<QList<PantryItem>>("items");
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<QStringList>("catalogSlugs");
        QTest::addColumn<bool>("home");
        QTest::addColumn<bool>("list");
        // The two flags are separate answers for the two places. Here "Olive oil" contains "oil",
        // which has count 1, so it is held at home and is not on the list.
        QTest::newRow("ingredient contains item")
            << QList{item("oil", 1)} << "Olive oil" << QStringList() << true << false;
        QTest::newRow("item contains ingredient")
            << QList{item("extra virgin olive oil", 2)} << "Olive oil" << QStringList() << true << false;
        QTest::newRow("grocery-only") << QList{item("olive oil", 0)} << "Olive oil" << QStringList() << false << true;
        // The places do not exclude each other: two items with the same name in different case,
        // one with count 0 and one with count 1, set both flags.
        QTest::newRow("both") << QList{item("olive oil", 0), item("Olive Oil", 1)} << "olive oil" << QStringList()
                              << true << true;
        QTest::newRow("blank ingredient")
            << QList{item("oil", 1), item("salt", 0)} << "  " << QStringList() << false << false;
        // An empty text is contained in every text, so without this rule one blank item would make
        // each ingredient count as held.
        QTest::newRow("blank item never matches")
            << QList{item("", 1), item(" ", 0)} << "Garlic" << QStringList() << false << false;
        // Neither name contains the other; the match comes from the item's slug being among the
        // slugs the catalog gave for the ingredient.
        QTest::newRow("by catalog slug") << QList{item("Long grain", 3, "rice")} << "Basmati" << QStringList{"rice"}
                                         << true << false;
        QTest::newRow("no match") << QList{item("flour", 1)} << "Garlic" << QStringList{"rice"} << false << false;
    }
    void matching() {
        QFETCH(QList<PantryItem>, items);
        QFETCH(QString, ingredient);
        QFETCH(QStringList, catalogSlugs);
        QFETCH(bool, home);
        QFETCH(bool, list);
        const QSet<QString> slugs(catalogSlugs.cbegin(), catalogSlugs.cend());
        QCOMPARE(PantryMatch(items, PantryMatch::Place::Home).holdsByNameOrCatalog(ingredient, slugs), home);
        QCOMPARE(PantryMatch(items, PantryMatch::Place::GroceryList).holdsByNameOrCatalog(ingredient, slugs), list);
        // PlanPantry gets no catalog here and can match by name only, so rows that depend on slugs
        // are left to the PantryMatch checks above.
        if (catalogSlugs.isEmpty()) {
            const PlanPantry pantry(items, nullptr);
            QCOMPARE(pantry.matchesPantry(ingredient), home);
            QCOMPARE(pantry.inGroceryList(ingredient), list);
        }
    }

    void recipeCard_data() {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<int>("portions");
        QTest::addColumn<QString>("meta");
        QTest::addColumn<QString>("have");
        QTest::addColumn<QString>("need");
        QTest::addColumn<QStringList>("quantities");
        QTest::addColumn<bool>("canDecrement");
        // Against the pantry in recipeCard, "Olive oil" holds the oil at home. Stock is merely on
        // the grocery list and salt is nowhere, so the card counts 1 as had and 2 as needed.
        Recipe soup =
            recipe("soup", "Soup", {line("2 cups", "Olive oil"), line("1½ cups", "Stock"), line("", "Salt")}, 4, 35);
        soup.calories = 520;
        QTest::newRow("equal portions keep text") << soup << 4 << "35m · 520 cal"
                                                  << "1 HAVE"
                                                  << "2 NEED" << QStringList{"2 cups", "1½ cups", ""} << true;
        // Repeated ingredients are not merged on a card: both lines count, and each scales to 200
        // × 1 / 4 = 50 g. One portion is the minimum, so decrementing is off.
        Recipe plain = recipe("p", "Plain", {line("200 g", "Oil"), line("200 g", "oil")}, 4, 35);
        QTest::newRow("lines as they stand, no calories") << plain << 1 << "35m · —"
                                                          << "2 HAVE"
                                                          << "" << QStringList{"50 g", "50 g"} << false;
        // A count of 0 gives an empty text, not "0 HAVE".
        QTest::newRow("no ingredients") << recipe("n", "None", {}) << 2 << "30m · —"
                                        << ""
                                        << "" << QStringList() << true;
        // A blank name matches nothing in the pantry, yet the line still counts and keeps its
        // quantity.
        QTest::newRow("blank name is NEED") << recipe("b", "Blank", {line("1", " ")}) << 4 << "30m · —"
                                            << ""
                                            << "1 NEED" << QStringList{"1"} << true;
    }
    void recipeCard() {
        QFETCH(Recipe, recipe);
        QFETCH(int, portions);
        QFETCH(QString, meta);
        QFETCH(QString, have);
        QFETCH(QString, need);
        QFETCH(QStringList, quantities);
        QFETCH(bool, canDecrement);
        // Oil has count 1 and is at home; stock has count 0 and is on the list, which does not
        // make it something the cook has.
        const PlanPantry pantry({item("oil", 1), item("stock", 0)}, nullptr);
        const PlanRecipeCard card = PlanWizardRules::recipeCard(recipe, portions, pantry);
        QCOMPARE(card.meta, meta);
        QCOMPARE(card.haveText, have);
        QCOMPARE(card.needText, need);
        QCOMPARE(card.canDecrement, canDecrement);
        QStringList qtys;
        for (const PlanIngredientLine& l : card.lines)
            qtys.append(l.qty);
        QCOMPARE(qtys, quantities);
    }

    void subtitles() {
        QCOMPARE(PlanWizardRules::recipesSubtitle(1, 2), "1 recipe · 2 portions");
        // Recipes and portions take their plural separately, each from its own number.
        QCOMPARE(PlanWizardRules::recipesSubtitle(2, 2), "2 recipes · 2 portions");
        QCOMPARE(PlanWizardRules::recipesSubtitle(1, 1), "1 recipe · 1 portion");
        // A row is neither at home nor on the list until a flag is set, so this one flag is enough
        // for the "You have all" text.
        PantryCheckRow atHome;
        atHome.inPantry = true;
        QCOMPARE(PlanWizardRules::pantrySubtitle({atHome}), "You have all 1 ingredient in your pantry");
        QCOMPARE(PlanWizardRules::strategySubtitle(1), "How you want to cook 1 recipe");
        QCOMPARE(PlanWizardRules::nudgeText(1), "1 item not in your pantry");
        QCOMPARE(PlanWizardRules::nudgeText(3), "3 items not in your pantry");
        QCOMPARE(PlanWizardRules::groceryAddedText(1), "1 item added to your grocery list");
    }

    // Aggregation across recipes, rank order, the recipe names line and the counts.
    void pantryRows_data() {
        QTest::addColumn<QList<PantryItem>>("items");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("subtitle");
        // With equal badges the rows follow their names, and capitals sort before small letters,
        // which puts "basil leaves" after "Onion".
        QTest::newRow("nothing at home") << QList<PantryItem>()
                                         << QStringList{"Basil|TO BUY", "Garlic|TO BUY", "Onion|TO BUY",
                                                        "basil leaves|TO BUY"}
                                         << "4 to buy · 0 in list · 0 in pantry";
        // One item called basil covers two rows, "Basil" and "basil leaves", because the longer
        // name contains the shorter.
        QTest::newRow("all at home") << QList{item("garlic", 1), item("onion", 1), item("basil", 1)}
                                     << QStringList{"Basil|IN PANTRY", "Garlic|IN PANTRY", "Onion|IN PANTRY",
                                                    "basil leaves|IN PANTRY"}
                                     << "You have all 4 ingredients in your pantry";
        // Garlic is in both places: its badge says pantry, but the subtitle counts it with the
        // list. That gives garlic and onion on the list, and the two basil rows in the pantry.
        QTest::newRow("list and pantry, both counts as list")
            << QList{item("garlic", 0), item("garlic", 1), item("onion", 0), item("basil", 1)}
            << QStringList{"Onion|IN LIST", "Basil|IN PANTRY", "Garlic|IN PANTRY", "basil leaves|IN PANTRY"}
            << "2 in grocery list · 2 in pantry";
        // One grocery item holds two rows: the list's figure counts it once.
        QTest::newRow("two rows, one item on the list")
            << QList{item("Basil leaves", 0)}
            << QStringList{"Garlic|TO BUY", "Onion|TO BUY", "Basil|IN LIST", "basil leaves|IN LIST"}
            << "2 to buy · 1 in list · 0 in pantry";
        // "Basil leaves" on the list matches both basil rows, which are at home as well. They
        // count for the list, where the one item makes 1, and leave garlic and onion as 2 in the
        // pantry.
        QTest::newRow("two rows on the list, one at home too")
            << QList{item("Basil leaves", 0), item("basil", 1), item("garlic", 1), item("onion", 1)}
            << QStringList{"Basil|IN PANTRY", "Garlic|IN PANTRY", "Onion|IN PANTRY", "basil leaves|IN PANTRY"}
            << "1 in grocery list · 2 in pantry";
        // Groups run from to buy through list to pantry, with names sorted inside each. Once
        // something is left to buy, the subtitle switches to its three-part form.
        QTest::newRow("mixed") << QList{item("onion", 0), item("basil", 1)}
                               << QStringList{"Garlic|TO BUY", "Onion|IN LIST", "Basil|IN PANTRY",
                                              "basil leaves|IN PANTRY"}
                               << "1 to buy · 1 in list · 2 in pantry";
    }
    void pantryRows() {
        QFETCH(QList<PantryItem>, items);
        QFETCH(QStringList, rows);
        QFETCH(QString, subtitle);
        // Garlic appears three times in two spellings, and 2 + 1 + 1 cloves must end in one row
        // named as first written. The nameless line must not become a row at all.
        const QList<PlanWizardRules::PlannedRecipe> plan{
            {recipe("a", "Pasta",
                    {line("2 cloves", "Garlic"), line("1", "Onion"), line("1 cloves", "garlic"), line("", "  ")}),
             4},
            {recipe("b", "Stew", {line("1 clove", "garlic"), line("1 bunch", "basil leaves"), line("2", "Basil")}), 4},
        };
        const QList<PantryCheckRow> out = PlanWizardRules::pantryRows(plan, PlanPantry(items, nullptr));
        QCOMPARE(names(out), rows);
        QCOMPARE(PlanWizardRules::pantrySubtitle(out), subtitle);
        const auto garlic =
            std::find_if(out.cbegin(), out.cend(), [](const PantryCheckRow& r) { return r.key == "garlic"; });
        // Checked before the dereference, so a row that was not found fails the test and does not
        // read past the end of the list.
        QVERIFY(garlic != out.cend());
        // Recipes are named once each in plan order, although Pasta lists garlic twice.
        QCOMPARE(garlic->usedBy, "For Pasta, Stew");
        QCOMPARE(garlic->qty, "4 cloves");
        const auto onion =
            std::find_if(out.cbegin(), out.cend(), [](const PantryCheckRow& r) { return r.key == "onion"; });
        // Onion belongs to one recipe, and the names line is left empty in that case.
        QCOMPARE(onion->usedBy, QString());
    }

    void planQuantity_data() {
        // A quantity line is its text, the servings it was written for and the portions planned.
        // Each text is scaled by portions over servings before anything is added up.
        QTest::addColumn<QList<PlanWizardRules::QuantityLine>>("lines");
        QTest::addColumn<QString>("expected");
        using L = PlanWizardRules::QuantityLine;
        QTest::newRow("one line, equal portions keeps text") << QList{L{"1½ cups", 4, 4}} << "1½ cups";
        QTest::newRow("scaled") << QList{L{"200 g", 4, 2}} << "100 g";
        // 200 × 2 / 4 gives 100 g and the second line adds 50. Units are compared without regard
        // to case, and the first spelling is kept.
        QTest::newRow("same unit summed") << QList{L{"200 g", 4, 2}, L{"50 G", 2, 2}} << "150 g";
        // Units are not converted into each other: 2 × 4 / 2 = 4 tbsp stands beside the cup,
        // joined by a plus sign.
        QTest::newRow("units differ") << QList{L{"1 cup", 4, 4}, L{"2 tbsp", 2, 4}} << "1 cup + 4 tbsp";
        // A text without an amount cannot be added up, so repeating it would say nothing new. Its
        // portions play no part either.
        QTest::newRow("texts kept once") << QList{L{"to taste", 4, 4}, L{"to taste", 2, 1}} << "to taste";
        QTest::newRow("empty adds nothing") << QList{L{"", 4, 4}, L{"  ", 2, 4}} << "";
        QTest::newRow("bare numbers") << QList{L{"2", 4, 4}, L{"1", 2, 4}} << "4";
        QTest::newRow("plural and singular agree") << QList{L{"2 cloves", 4, 4}, L{"1 clove", 2, 2}} << "3 cloves";
        // Doubling the first line gives 2 cup + 4 tbsp, and the other line brings the spoons to 5.
        // The cup amount comes from one line alone and keeps its written singular.
        QTest::newRow("a line's own sum adds up with the others")
            << QList{L{"1 cup + 2 tbsp", 2, 4}, L{"1 tbsp", 4, 4}} << "2 cup + 5 tbsp";
        // A range has no single value to add, so it is neither summed nor dropped as a repeat: two
        // lines stay two amounts.
        QTest::newRow("a range is kept each time") << QList{L{"1-2", 4, 4}, L{"1-2", 4, 4}} << "1-2 + 1-2";
        // A total above 1 takes its unit's plural; amounts that restate it follow it.
        QTest::newRow("sum takes the plural") << QList{L{"1 cup", 4, 4}, L{"1 cup", 2, 2}} << "2 cups";
        // ½ × 4 / 2 is 1, and the other ½ makes 1.5, which is above 1 and so takes the plural.
        QTest::newRow("scaled sum takes the plural") << QList{L{"½ cup", 2, 4}, L{"½ cup", 1, 1}} << "1.5 cups";
        // Two halves make exactly 1, which is not above 1, so the unit stays singular in its first
        // spelling.
        QTest::newRow("sum of one stays singular") << QList{L{"½ cup", 4, 4}, L{"½ Cup", 4, 4}} << "1 cup";
        QTest::newRow("no plural known") << QList{L{"1 tbsp", 4, 4}, L{"1 tbsp", 4, 4}} << "2 tbsp";
        // The number in brackets is the size of one can. It is kept at 15 while the count goes
        // from 1 to 2, and the plural goes on the word after the brackets.
        QTest::newRow("container after its size")
            << QList{L{"1 (15 oz) can", 2, 2}, L{"1 (15 oz) can", 1, 1}} << "2 (15 oz) cans";
        // The first line doubles to 2 cups and the second adds 1. The metric figure says the same
        // amount again, so it grows in step: 250 × 3 = 750.
        QTest::newRow("restated with the sum")
            << QList{L{"1 cup (250 ml)", 1, 2}, L{"1 cup (250 ml)", 4, 4}} << "3 cups (750 ml)";
        // The restated weight is found behind the ingredient's name too, and doubles along with
        // the pounds.
        QTest::newRow("one line restated")
            << QList{L{"1 lb chicken (about 450 g)", 2, 4}} << "2 lb chicken (about 900 g)";
        // Numbers that are no amount stay, in one line and in a total.
        QTest::newRow("percentage") << QList{L{"1 cup 2% milk", 2, 4}} << "2 cup 2% milk";
        // Two measures inside the brackets describe the package, so both stay while the number of
        // cans doubles.
        QTest::newRow("package in two units") << QList{L{"1 can (400 g / 14 oz)", 2, 4}} << "2 can (400 g / 14 oz)";
        QTest::newRow("total keeps a package in two units")
            << QList{L{"1 can (400 g / 14 oz)", 1, 1}, L{"1 can (400 g / 14 oz)", 2, 2}} << "2 cans (400 g / 14 oz)";
        // The 405 belongs to the flour's name. It must neither scale nor be added, while the cups
        // go from 1 to 2.
        QTest::newRow("total keeps a type")
            << QList{L{"1 cup flour (type 405)", 2, 2}, L{"1 cup flour (type 405)", 1, 1}} << "2 cups flour (type 405)";
    }
    void planQuantity() {
        QFETCH(QList<PlanWizardRules::QuantityLine>, lines);
        QFETCH(QString, expected);
        QCOMPARE(PlanWizardRules::planQuantity(lines), expected);
    }

    void groceryItem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("known");
        QTest::addColumn<PantryItem>("expected");
        CatalogEntry rice;
        rice.slug = "rice";
        rice.name = "Rice";
        rice.unit = "g";
        rice.daysFresh = 365;
        // With a catalog entry the item takes its name, unit, slug and freshness from there, so a
        // row called "Basmati" becomes "Rice". The quantity text comes from the row.
        PantryItem known;
        known.name = "Rice";
        known.unit = "g";
        known.slug = "rice";
        known.daysLeft = 365;
        known.neededQty = "2 cups";
        QTest::newRow("known") << "Basmati"
                               << "2 cups" << true << known;
        // Without an entry the name is kept as written, the slug is made from it, the unit stays
        // empty and freshness falls back to 7 days.
        PantryItem unknown;
        unknown.name = "Red Bell Pepper (large)";
        unknown.slug = "red-bell-pepper-large";
        unknown.daysLeft = 7;
        unknown.neededQty = "1";
        QTest::newRow("unknown") << "Red Bell Pepper (large)"
                                 << "1" << false << unknown;
        PantryItem empty;
        empty.name = "Salt";
        empty.slug = "salt";
        empty.daysLeft = 7;
        QTest::newRow("no quantity") << "Salt"
                                     << "" << false << empty;
        // Cyrillic letters give no slug of their own, so the item's key stands in and the slug is
        // still not empty.
        PantryItem unslugged;
        unslugged.name = "Яблоко";
        unslugged.slug = itemKey("Яблоко");
        unslugged.daysLeft = 7;
        QTest::newRow("name without slug") << "Яблоко"
                                           << "" << false << unslugged;
    }
    void groceryItem() {
        QFETCH(QString, name);
        QFETCH(QString, qty);
        QFETCH(bool, known);
        QFETCH(PantryItem, expected);
        // Has to agree with the entry in groceryItem_data, from which the expected values of the
        // known row were written.
        CatalogEntry rice;
        rice.slug = "rice";
        rice.name = "Rice";
        rice.unit = "g";
        rice.daysFresh = 365;
        PantryCheckRow row;
        row.name = name;
        row.qty = qty;
        const PantryItem out = PlanWizardRules::groceryItem(row, known ? std::optional(rice) : std::nullopt);
        // A count of 0 is what places an item on the grocery list; any other value would make it
        // count as being at home.
        QCOMPARE(out.count, 0);
        QCOMPARE(out.name, expected.name);
        QCOMPARE(out.unit, expected.unit);
        QCOMPARE(out.slug, expected.slug);
        QVERIFY(!out.slug.isEmpty());
        QCOMPARE(out.daysLeft, expected.daysLeft);
        QCOMPARE(out.neededQty, expected.neededQty);
    }

    void estimates_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("classic");
        QTest::addColumn<QString>("optimized");
        QTest::addColumn<QString>("saving");
        // The classic figure is 65% of the total minutes, here 39. The optimized range is 45% to
        // 55%, so 27 to 33, and the saving is 15%, so 9.
        QTest::newRow("60") << qint64(60) << "~39m"
                            << "~27m–33m"
                            << "Save ~9m";
        QTest::newRow("180") << qint64(180) << "~117m"
                             << "~81m–99m"
                             << "Save ~27m";
        // 65% of 200 is 130 minutes, which is shown in hours as 2, while 90 and 110 stay in
        // minutes. Each figure picks its unit by its own size.
        QTest::newRow("200") << qint64(200) << "~2h"
                             << "~90m–110m"
                             << "Save ~30m";
        QTest::newRow("300") << qint64(300) << "~3h"
                             << "~2h–3h"
                             << "Save ~45m";
        // 650 minutes round to 11 hours. The range is widened outwards: 450 minutes, or 7.5 hours,
        // goes down to 7, and 550, or 9.2 hours, goes up to 10.
        QTest::newRow("1000") << qint64(1000) << "~11h"
                              << "~7h–10h"
                              << "Save ~3h";
        QTest::newRow("0") << qint64(0) << "~0m"
                           << "~0m–0m"
                           << "Save ~0m";
    }
    void estimates() {
        QFETCH(qint64, total);
        QFETCH(QString, classic);
        QFETCH(QString, optimized);
        QFETCH(QString, saving);
        QCOMPARE(PlanWizardRules::classicTime(total), classic);
        QCOMPARE(PlanWizardRules::optimizedTime(total), optimized);
        QCOMPARE(PlanWizardRules::savingDetail(total), saving + " vs. cooking in sequence. Heavier load at peak.");
    }

    void strategyOptions() {
        const QList<Recipe> one{recipe("a", "A", {}, 4, 60)};
        // No strategy chosen yet, which must leave both options unselected; there is no silent
        // default.
        auto options = PlanWizardRules::strategyOptions(one, std::nullopt, {});
        QCOMPARE(options.size(), 2);
        QCOMPARE(options[1].subtitle, "Single recipe — same flow as Classic.");
        QCOMPARE(options[1].time, "~27m–33m");
        // With a single recipe there is nothing to overlap, so the saving is left out although the
        // time range is still shown.
        QCOMPARE(options[1].detail, QString());
        QVERIFY(!options[0].selected && !options[1].selected);
        // 120 + 80 gives the 200 minutes of the estimates table, so the times below match that
        // row.
        const QList<Recipe> two{recipe("a", "A", {}, 4, 120), recipe("b", "B", {}, 4, 80)};
        // The last argument names the options whose details are open, and it works apart from the
        // selection. Here both point at the second option.
        options = PlanWizardRules::strategyOptions(two, CookStrategy::optimized, {"optimized"});
        QCOMPARE(options[0].time, "~2h");
        QCOMPARE(options[1].time, "~90m–110m");
        QCOMPARE(options[1].subtitle, "Overlap prep and cook time across recipes.");
        QCOMPARE(options[1].detail, "Save ~30m vs. cooking in sequence. Heavier load at peak.");
        QVERIFY(!options[0].selected && options[1].selected);
        QCOMPARE(options[0].detailsLabel, "Show details");
        QCOMPARE(options[1].detailsLabel, "Hide details");
    }

    void chips_data() {
        QTest::addColumn<QList<QStringList>>("steps");
        QTest::addColumn<QStringList>("chips");
        // Stovetop appears in two steps and gives one chip. Chips are sorted by their label, not
        // by when they first occur.
        QTest::newRow("each once, text order") << QList<QStringList>{{"stovetop", "oven"}, {"sheet_pan", "stovetop"}}
                                               << QStringList{"Oven", "Sheet pan", "Stovetop"};
        // Knife, bowl and pan get no chip, although the overlay's headline below does name them.
        QTest::newRow("unknown keys dropped") << QList<QStringList>{{"knife", "bowl"}, {"pan"}} << QStringList();
        QTest::newRow("containers") << QList<QStringList>{{"containers", "air_fryer"}}
                                    << QStringList{"Air fryer", "Glass containers"};
    }
    void chips() {
        QFETCH(QList<QStringList>, steps);
        QFETCH(QStringList, chips);
        QCOMPARE(PlanWizardRules::equipmentChips({withEquipment(steps)}), chips);
    }

    void headline_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("headline");
        // The headline follows its own priority, not the order of the keys, and stops at three, so
        // stovetop falls away.
        QTest::newRow("priority, three") << QStringList{"stovetop", "oven", "pan", "knife"} << "Knife, pan, and oven.";
        QTest::newRow("two") << QStringList{"whisk", "spatula"} << "Whisk and spatula.";
        // A single piece of equipment gets a sentence of its own, in lower case and without a
        // list.
        QTest::newRow("one") << QStringList{"cutting_board"} << "Get your cutting board out.";
        // A key with no label is turned into words by replacing its underscore, so it still reads
        // as a name.
        QTest::newRow("unknown key spelled out") << QStringList{"rice_cooker"} << "Get your rice cooker out.";
        QTest::newRow("bowl label") << QStringList{"bowl", "grill_pan"} << "Mixing bowl and grill pan.";
        QTest::newRow("none") << QStringList() << "";
    }
    void headline() {
        QFETCH(QStringList, keys);
        QFETCH(QString, headline);
        QCOMPARE(MixingOverlayRules::equipmentHeadline(keys), headline);
    }

    void waitCards() {
        QList<Ingredient> first;
        for (int i = 0; i < 8; ++i)
            first.append(line(QStringLiteral("%1 g").arg(i + 1), QStringLiteral("Item %1").arg(i)));
        // The quantity of 0 keeps salt off the prep cards, whatever its text says.
        first.append(line("to taste", "Salt", 0));
        // Eight items from the first recipe and eight from the second, less the two repeated ones,
        // make 14. At six to a card that is 6 + 6 + 2, hence three prep cards.
        QList<Ingredient> second;
        for (int i = 6; i < 14; ++i) // 6 and 7 repeat the first recipe's, in other case
            second.append(line("1", QStringLiteral("ITEM %1").arg(i)));
        Recipe a = recipe("a", "Curry", first, 4, 30);
        Recipe b = recipe("b", "Stew", second, 4, 45);
        // Protein and calories are set on the first recipe only, and that is enough for the
        // portion card to appear.
        a.proteinG = 30;
        a.calories = 500;
        RecipeStep step;
        step.equipment = {"pot", "knife"};
        b.steps.append(step);
        const QList<WaitCard> cards = MixingOverlayRules::cards({a, b});
        QStringList labels;
        for (const WaitCard& c : cards)
            labels.append(c.label);
        QCOMPARE(labels, (QStringList{"TODAY'S COOK", "PREP NOW  1 / 3", "PREP NOW  2 / 3", "PREP NOW  3 / 3",
                                      "GET READY", "PER PORTION"}));
        QCOMPARE(cards[0].title, "Curry\n+ Stew");
        QCOMPARE(cards[0].body, "2 recipes · ~75m");
        QCOMPARE(cards[1].ingredients.size(), 6);
        QCOMPARE(cards[2].ingredients.size(), 6);
        QCOMPARE(cards[3].ingredients.size(), 2);
        QCOMPARE(cards[1].title, "Get your ingredients\nready.");
        // The heading stands on the first prep card alone; the cards that continue it have an
        // empty title.
        QCOMPARE(cards[2].title, QString());
        for (const WaitCard& c : cards)
            for (const WaitIngredient& i : c.ingredients)
                QVERIFY2(i.name != "Salt", "a quantity of 0 never shows");
        // The step lists the pot first, but the headline's priority puts the knife in front.
        QCOMPARE(cards[4].title, "Knife and pot.");
        QCOMPARE(cards[5].title, "30 g protein\n500 cal.");
        QCOMPARE(cards[5].body, "Across all 2 recipes.");
        // Read out, a title or body that ends its sentence gets no second full stop.
        QCOMPARE(cards[0].spokenName, "TODAY'S COOK. Curry + Stew. 2 recipes · ~75m");
        // An empty title is skipped, and the label's double space and a title's line break are
        // read as one space.
        QCOMPARE(cards[2].spokenName, "PREP NOW 2 / 3");
        QCOMPARE(cards[4].spokenName, "GET READY. Knife and pot. Pull these out now.");
        QCOMPARE(cards[5].spokenName, "PER PORTION. 30 g protein 500 cal. Across all 2 recipes.");
        QCOMPARE(cards[1].tilt, 0.018);
        QCOMPARE(cards[4].tilt, -0.025);

        // One recipe, nothing to prep, no equipment, no protein: today's cook alone.
        const QList<WaitCard> lone = MixingOverlayRules::cards({recipe("c", "Toast", {line("", "Butter", 0)}, 1, 5)});
        // Butter has a quantity of 0, so no prep card is made for it, and a card with nothing to
        // show is dropped, not left blank.
        QCOMPARE(lone.size(), 1);
        QCOMPARE(lone[0].title, "Toast");
        QCOMPARE(lone[0].body, "1 recipe · ~5m");
        // One chunk: no numbering.
        QCOMPARE(MixingOverlayRules::cards({recipe("d", "D", {line("1", "Egg")})}).at(1).label, "PREP NOW");
    }

    void reveals() {
        const QList<int> waits = MixingOverlayRules::revealWaits(4);
        // Four cards need three waits, one between each pair of neighbours, and together they last
        // 13.5 seconds. A single card has nothing to wait for.
        QCOMPARE(waits.size(), 3);
        QCOMPARE(std::accumulate(waits.cbegin(), waits.cend(), 0), 13500);
        QVERIFY(MixingOverlayRules::revealWaits(1).isEmpty());
    }

    void countdown() {
        QCOMPARE(MixingOverlayRules::countdownText(0), "Ready in 30 seconds");
        QCOMPARE(MixingOverlayRules::progressAt(0), 0.0);
        QCOMPARE(MixingOverlayRules::progressAt(30000), 1.0);
        QCOMPARE(MixingOverlayRules::countdownText(60000), "Almost ready…");
        // Walk the 30 s: the count only falls, its last figure is 6, and it
        // turns to "Almost ready…" once the eased progress passes 0.8167.
        QString last;
        // Starts one above the highest figure, so the first comparison in the loop passes with 30.
        qint64 lastSeconds = 31;
        double turnedAt = -1;
        // Steps of 5 ms are fine enough to pin down the moment of the turn; the checks after the
        // loop look at the sample on either side of it.
        for (int ms = 0; ms <= 30000; ms += 5) {
            const QString text = MixingOverlayRules::countdownText(ms);
            if (text == "Almost ready…") {
                if (turnedAt < 0)
                    turnedAt = ms;
                // The walk goes on after the turn, so that a return to a number of seconds would
                // be caught below.
                continue;
            }
            QVERIFY2(turnedAt < 0, "the countdown never comes back");
            // The figure is the third word of "Ready in 6 seconds", which is section 2 when
            // counting from 0.
            const qint64 seconds = text.section(' ', 2, 2).toLongLong();
            QVERIFY(seconds <= lastSeconds);
            lastSeconds = seconds;
            last = text;
        }
        QCOMPARE(last, "Ready in 6 seconds");
        // At progress 0.8167 there are 30 × 0.1833 = 5.5 seconds left, which fits 6 being the last
        // figure shown. The two bounds differ slightly to allow for floating-point error.
        QVERIFY(MixingOverlayRules::progressAt(turnedAt) > 0.81666);
        QVERIFY(MixingOverlayRules::progressAt(turnedAt - 5) <= 0.81667);
        // The easing brings the turn forward: even progress would reach 0.8167 after 24.5 seconds,
        // not between 17 and 21.
        QVERIFY(turnedAt > 17000 && turnedAt < 21000);
    }

    void launchTexts() {
        QCOMPARE(PlanWizardRules::limitReachedText(3), "Daily cook session limit reached (3/day). Try again tomorrow.");
        // A limit of 0 says as little as no limit at all, so both leave out the figure in
        // brackets.
        QCOMPARE(PlanWizardRules::limitReachedText(0), "Daily cook session limit reached. Try again tomorrow.");
        QCOMPARE(PlanWizardRules::limitReachedText(std::nullopt),
                 "Daily cook session limit reached. Try again tomorrow.");
        QCOMPARE(PlanWizardRules::idList({"a", "b"}), "[a, b]");
        // The timeline is logged by its length, here 2, not by its contents.
        QCOMPARE(PlanWizardRules::mixSuccessLine(strictjson::parse(R"({"mix_id":"m1","timeline":[1,2]})")),
                 "[mix] success — mix_id: m1, timeline steps: 2");
        // An answer without the two fields still gives a log line, with null in their places.
        QCOMPARE(PlanWizardRules::mixSuccessLine(strictjson::parse("{}")),
                 "[mix] success — mix_id: null, timeline steps: null");
        // The message itself contains %1 and must come through unchanged. Filling a template one
        // argument at a time could replace it with the next value.
        QCOMPARE(PlanWizardRules::mixApiErrorLine(MixServiceException("LIMIT", "Too many %1", false, 429)),
                 "[mix] API error 429 LIMIT: Too many %1 (retryable: false)");
    }
};

// Runs the tests under a QCoreApplication, without a GUI application: the rules return texts,
// numbers and plain records, and no window is opened.
QTEST_GUILESS_MAIN(TestPlanWizardRules)
#include "tst_planwizardrules.moc"
