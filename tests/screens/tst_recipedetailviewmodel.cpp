// The recipe detail's view model over the real cart, saved set and pantry:
// the portions it starts with and how they reach the plan, what each button
// does to the plan, the saved set and analytics, the haptics given, an id the
// catalog lacks, and the shopping rows scaled to the portions (also as golden
// files under tests/data/golden/).

#include "screens/recipedetail/recipedetailviewmodel.h"

#include "../state/dbfixture.h"
#include "data/catalog.h"
#include "golden.h"
#include "recordinganalyticssdk.h"
#include "recordinghaptics.h"
#include "services/config.h"
#include "state/pantrycontroller.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// The three quantities cover the cases of scaling: a number with a unit, a fraction sign, and
// words without a number. With 4 servings, one portion is 50 g of tomato, which gives the amounts
// expected below.
Recipe soup() {
    Recipe r;
    r.id = "soup";
    r.name = "Tomato soup";
    r.servings = 4;
    r.minutes = 30;
    for (const auto& [qty, name] :
         QList<std::pair<QString, QString>>{{"200 g", "Tomato"}, {"¾ cup", "Cream"}, {"salt to taste", "Salt"}}) {
        Ingredient i;
        i.qtyDisplay = qty;
        i.name = name;
        r.ingredients.append(i);
    }
    return r;
}

// One ingredient, one step: every count on the page and the card at 1.
Recipe toast() {
    Recipe r;
    r.id = "toast";
    r.name = "Toast";
    r.servings = 1;
    r.minutes = 5;
    Ingredient bread;
    bread.qtyDisplay = "1 slice";
    bread.name = "Bread";
    r.ingredients.append(bread);
    RecipeStep step;
    step.id = "step_0";
    step.instruction = "Toast the bread.";
    r.steps.append(step);
    return r;
}

// The real parts a page needs, new for each test so that no plan, saved recipe or event carries
// over. Members are built in this order and destroyed in reverse: later ones take references to
// earlier ones, such as catalog to db and assets, or analytics to config and sdk, so the order
// must stay.
struct Rig {
    DbFixture db;
    FakeAssetBundle assets;
    Catalog catalog{*db.database, assets};
    RecipeCatalog recipes{catalog};
    CartController cart;
    SavedController saved{*db.database};
    PantryController pantry{*db.database};
    Config config;
    RecordingAnalyticsSdk sdk;
    Analytics analytics{config, sdk};
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};

    // Both recipes enter the catalog before a page can look them up, and the token is loaded
    // before analytics.init() runs. The saved set and the pantry report their loading separately,
    // so the constructor waits for both; a test that started sooner could see them still empty.
    Rig() {
        catalog.addImported(soup());
        catalog.addImported(toast());
        config.loadText("MIXPANEL_TOKEN=token\n");
        awaitTask(analytics.init());
        QVERIFY(waitUntil([this] { return saved.isLoaded() && pantry.isLoaded(); }));
    }

    // A page as QML makes it: inputs first, then complete.
    std::unique_ptr<RecipeDetailViewModel> open(const QString& id) {
        // The page gets plain pointers to the rig's members, so the rig has to outlive it. The
        // tests declare the rig first, which destroys the page first.
        auto vm = std::make_unique<RecipeDetailViewModel>();
        vm->setRecipeId(id);
        setInput(vm.get(), "recipes", &recipes);
        vm->setCart(&cart);
        vm->setSaved(&saved);
        vm->setPantry(&pantry);
        setInput(vm.get(), "analytics", &analytics);
        setInput(vm.get(), "haptics", &feedback);
        // start() comes last, when the id and all inputs are in place.
        vm->start();
        return vm;
    }

    // Names in the order they were recorded, with repeats kept so that tests can count them.
    [[nodiscard]] QStringList events() const {
        QStringList names;
        for (const auto& e : sdk.events)
            names.append(e.name);
        return names;
    }
};

} // namespace

// Qt Test pairs tests with their tables by name, so it does not matter that shoppingListGolden()
// stands apart from its table.
class TestRecipeDetailViewModel : public QObject {
    Q_OBJECT

private slots:
    void portionsStartFromThePlanOrTheServings_data();
    void portionsStartFromThePlanOrTheServings();
    void stepperChangesThePlanOnlyWhileInIt();
    void oneNoticePerChange_data();
    void oneNoticePerChange();
    void minusAtOneDoesNothing();
    void buttons();
    void planButtonFollowsThePlan();
    void savingRecordsOnlySaves();
    void unknownIdIsUnavailable();
    void shoppingRowsFollowPortionsAndPantry();
    void viewIsRecordedOncePerOpening();
    void shoppingListGolden_data();
    void countsInWords_data();
    void countsInWords();
    void shoppingListGolden();
};

void TestRecipeDetailViewModel::portionsStartFromThePlanOrTheServings_data() {
    QTest::addColumn<int>("inPlan"); // 0: not in the plan
    QTest::addColumn<int>("expected");
    QTest::newRow("servings") << 0 << 4;
    QTest::newRow("plan beats servings") << 6 << 6;
}

void TestRecipeDetailViewModel::portionsStartFromThePlanOrTheServings() {
    QFETCH(int, inPlan);
    QFETCH(int, expected);
    Rig rig;
    // The plan is filled before the page opens, because the starting portions are taken at that
    // moment.
    if (inPlan)
        rig.cart.add("soup", inPlan);
    auto vm = rig.open("soup");
    QCOMPARE(vm->portions(), expected);
    QCOMPARE(vm->inPlan(), inPlan > 0);
    // A later change of the plan does not move the page's portions.
    rig.cart.add("soup", 9);
    QCOMPARE(vm->portions(), expected);
}

void TestRecipeDetailViewModel::stepperChangesThePlanOnlyWhileInIt() {
    Rig rig;
    auto vm = rig.open("soup");
    // From 4 servings to 5, on the page alone. Adding then carries the 5 into the plan, and from
    // there each step writes through: 5 − 2 = 3.
    vm->increment();
    QCOMPARE(vm->portions(), 5);
    QVERIFY(!rig.cart.contains("soup"));
    vm->addToPlan();
    QCOMPARE(rig.cart.portionsFor("soup"), 5);
    vm->decrement();
    vm->decrement();
    QCOMPARE(rig.cart.portionsFor("soup"), 3);
    // In order: plus, add to plan, minus, minus. A portion step feels the same whether or not the
    // recipe is planned.
    QCOMPARE(rig.haptics.events(), (QStringList{"selection", "light", "selection", "selection"}));
}

void TestRecipeDetailViewModel::oneNoticePerChange_data() {
    QTest::addColumn<bool>("inPlan");
    QTest::newRow("in the plan") << true;
    QTest::newRow("not in the plan") << false;
}

// A portion step tells the page once (in the plan too, where the plan's own
// notice of the step follows), and so does each outside change.
void TestRecipeDetailViewModel::oneNoticePerChange() {
    QFETCH(bool, inPlan);
    Rig rig;
    if (inPlan)
        rig.cart.add("soup", 4);
    auto vm = rig.open("soup");
    // The spy is attached after opening, so notices sent while the page starts are not counted.
    QSignalSpy state(vm.get(), &RecipeDetailViewModel::stateChanged);
    vm->increment();
    QCOMPARE(state.count(), 1);
    QCOMPARE(vm->portions(), 5);
    // 200 g for 4 servings becomes 200 × 5 / 4 = 250 g. The rows must already be current when the
    // single notice has been sent.
    QCOMPARE(vm->shopping()->rows().at(0).label, QStringLiteral("250 g Tomato"));
    vm->decrement();
    QCOMPARE(state.count(), 2);
    // From here the changes come one at a time, from the pantry, the saved set and the plan, and
    // each raises the count by exactly one. A second notice for the same change would fail the
    // next comparison.
    PantryItem tomato;
    tomato.name = "Tomato";
    tomato.slug = "tomato";
    tomato.count = 2;
    rig.pantry.add(tomato);
    QCOMPARE(state.count(), 3);
    QVERIFY(vm->shopping()->rows().at(0).have);
    vm->toggleSaved();
    QCOMPARE(state.count(), 4);
    QVERIFY(vm->isSaved());
    // The button toggles, so one tap removes the recipe in the first row and adds it in the
    // second.
    vm->tapPlanButton();
    QCOMPARE(state.count(), 5);
    QCOMPARE(vm->inPlan(), !inPlan);
}

void TestRecipeDetailViewModel::countsInWords_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("texts");
    // The soup has no steps, and zero takes the plural. The toast row covers the singular of each
    // text.
    QTest::newRow("soup for 4") << "soup"
                                << QStringList{"0 STEPS", "4 portions", "fits 4 containers", "3 items",
                                               "4 portions · 30m · 0 of 3 in pantry"};
    QTest::newRow("toast for 1") << "toast"
                                 << QStringList{"1 STEP", "1 portion", "fits 1 container", "1 item",
                                                "1 portion · 5m · 0 of 1 in pantry"};
}

void TestRecipeDetailViewModel::countsInWords() {
    QFETCH(QString, id);
    QFETCH(QStringList, texts);
    Rig rig;
    auto vm = rig.open(id);
    // The order here must match the lists in the table: steps, portions, containers, items,
    // summary.
    QCOMPARE((QStringList{vm->stepCountText(), vm->portionsText(), vm->containersText(), vm->itemCountText(),
                          vm->summaryText()}),
             texts);
}

void TestRecipeDetailViewModel::minusAtOneDoesNothing() {
    Rig rig;
    // A plan entry of 1 opens the page at the minimum at once. Being in the plan also shows that a
    // refused minus leaves the entry alone.
    rig.cart.add("soup", 1);
    auto vm = rig.open("soup");
    QVERIFY(!vm->canDecrement());
    QSignalSpy state(vm.get(), &RecipeDetailViewModel::stateChanged);
    vm->decrement();
    QCOMPARE(vm->portions(), 1);
    QCOMPARE(rig.cart.portionsFor("soup"), 1);
    // A refused step gives no haptic and no notice, so the page is not told of a change that did
    // not happen.
    QVERIFY(rig.haptics.events().isEmpty());
    QCOMPARE(state.count(), 0);
}

void TestRecipeDetailViewModel::buttons() {
    Rig rig;
    auto vm = rig.open("soup");
    QSignalSpy whatsNext(vm.get(), &RecipeDetailViewModel::showWhatsNext);
    QSignalSpy wizard(vm.get(), &RecipeDetailViewModel::openPlanWizard);
    QSignalSpy share(vm.get(), &RecipeDetailViewModel::openShareSheet);

    vm->addToPlan();
    QCOMPARE(rig.cart.portionsFor("soup"), 4);
    QCOMPARE(whatsNext.count(), 1);
    QCOMPARE(rig.sdk.events.last().name, QStringLiteral("recipe_added_to_plan"));
    // The test expects portions as the last property of the event, so adding another one after it
    // would break this check.
    QCOMPARE(rig.sdk.events.last().properties.back().first, QStringLiteral("portions"));
    QCOMPARE(rig.sdk.events.last().properties.back().second.toInt(), 4);

    // "Start cooking" on a planned recipe leaves its entry alone.
    rig.cart.setMealPreps("soup", 7);
    vm->startCooking();
    QCOMPARE(rig.cart.portionsFor("soup"), 7);
    QCOMPARE(wizard.count(), 1);

    vm->removeFromPlan();
    QVERIFY(!rig.cart.contains("soup"));
    // Removing the recipe keeps the page's own number, which the next step raises to 5 before
    // cooking puts it back.
    QCOMPARE(vm->portions(), 4); // kept
    QCOMPARE(rig.sdk.events.last().name, QStringLiteral("recipe_removed_from_plan"));

    // Not in the plan: "Start cooking" puts it in with the page's portions.
    vm->increment();
    vm->startCooking();
    QCOMPARE(rig.cart.portionsFor("soup"), 5);
    // The one event comes from addToPlan() at the top, although the recipe has entered the plan
    // twice by now.
    QCOMPARE(rig.events().count("recipe_added_to_plan"), 1); // start cooking records nothing

    vm->share();
    QCOMPARE(share.count(), 1);
    // The share signal carries the recipe id as its first argument.
    QCOMPARE(share.at(0).at(0).toString(), QStringLiteral("soup"));
    // One haptic per action, in order: add, start cooking, remove, plus, start cooking, share.
    // Setting the plan directly on the cart gives none.
    QCOMPARE(rig.haptics.events(), (QStringList{"light", "light", "selection", "selection", "light", "selection"}));
}

// The plan button's label, icon and tap, and the shopping rows' status, as the card shows them.
void TestRecipeDetailViewModel::planButtonFollowsThePlan() {
    Rig rig;
    auto vm = rig.open("soup");
    QSignalSpy whatsNext(vm.get(), &RecipeDetailViewModel::showWhatsNext);
    QCOMPARE(vm->planButtonLabel(), QStringLiteral("Add to plan"));
    // The icon is a glyph code, and what matters here is that it changes together with the label
    // and returns to the first value after removal.
    QCOMPARE(vm->planButtonIcon(), 0xF537);
    // Row 1 is the cream, the second ingredient of the soup. The pantry gets it at the end of the
    // test.
    QCOMPARE(vm->shopping()->rows().at(1).status, QStringLiteral("to buy"));
    vm->tapPlanButton();
    QVERIFY(rig.cart.contains("soup"));
    QCOMPARE(whatsNext.count(), 1);
    QCOMPARE(vm->planButtonLabel(), QStringLiteral("In plan"));
    QCOMPARE(vm->planButtonIcon(), 0xF636);
    vm->tapPlanButton();
    QVERIFY(!rig.cart.contains("soup"));
    // Still 1: the follow-up is offered after adding, not after removing.
    QCOMPARE(whatsNext.count(), 1);
    QCOMPARE(vm->planButtonLabel(), QStringLiteral("Add to plan"));
    QCOMPARE(rig.haptics.events(), (QStringList{"light", "selection"}));
    PantryItem cream;
    cream.name = "Cream";
    cream.slug = "cream";
    cream.count = 1;
    rig.pantry.add(cream);
    QCOMPARE(vm->shopping()->rows().at(1).status, QStringLiteral("in pantry"));
}

void TestRecipeDetailViewModel::savingRecordsOnlySaves() {
    Rig rig;
    auto vm = rig.open("soup");
    vm->toggleSaved();
    QVERIFY(vm->isSaved());
    vm->toggleSaved();
    QVERIFY(!vm->isSaved());
    vm->toggleSaved();
    // Three toggles are save, unsave, save. The unsave in the middle adds no "recipe_saved" event,
    // so the count is 2.
    QCOMPARE(rig.events().count("recipe_saved"), 2);
}

void TestRecipeDetailViewModel::unknownIdIsUnavailable() {
    Rig rig;
    // No recipe with this id was added to the catalog. The page still opens and answers questions,
    // with empty lists in place of data.
    auto vm = rig.open("gone");
    QVERIFY(!vm->available());
    QCOMPARE(vm->ingredients()->count(), 0);
    // Nothing a stray tap could reach changes the plan or records anything.
    vm->addToPlan();
    vm->startCooking();
    vm->increment();
    vm->toggleSaved();
    QCOMPARE(rig.cart.count(), 0);
    QVERIFY(!rig.saved.isSaved("gone"));
    // Opening such a page does not count as a view either.
    QVERIFY(!rig.events().contains("recipe_view"));
}

void TestRecipeDetailViewModel::shoppingRowsFollowPortionsAndPantry() {
    Rig rig;
    auto vm = rig.open("soup");
    // The tester stays attached while the rows change below and reports a broken model signal or
    // index as a failure of this test.
    QAbstractItemModelTester tester(vm->shopping(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(vm->totalCount(), 3);
    QCOMPARE(vm->haveCount(), 0);
    vm->increment();
    vm->increment(); // 6 of 4 servings
    QStringList labels;
    for (const ShoppingLine& row : vm->shopping()->rows())
        labels.append(row.label);
    // The factor is 6 / 4 = 1.5: 200 g becomes 300 g, and ¾ cup becomes 1.125, shown as 1.1. Text
    // without a number is left as it is.
    QCOMPARE(labels, (QStringList{"300 g Tomato", "1.1 cup Cream", "salt to taste Salt"}));
    // A grocery-list item is still to buy; once at home it counts for the card.
    PantryItem cream;
    cream.name = "cream";
    cream.slug = "cream";
    // The lowercase name still matches the ingredient "Cream". With a count of 0 it is known to
    // the pantry but not held, so nothing changes on the card yet.
    cream.count = 0;
    rig.pantry.add(cream);
    QCOMPARE(vm->haveCount(), 0);
    QCOMPARE(vm->shopping()->rows().at(1).have, false);
    // The item is found by its slug. Raising the count from 0 to 1 updates the open page without
    // reopening it: 1 held, 3 − 1 = 2 missing.
    rig.pantry.setCount("cream", 1);
    QCOMPARE(vm->haveCount(), 1);
    QCOMPARE(vm->missingCount(), 2);
    QCOMPARE(vm->shopping()->rows().at(1).have, true);
    QCOMPARE(vm->summaryText(), QStringLiteral("6 portions · 30m · 1 of 3 in pantry"));
}

void TestRecipeDetailViewModel::viewIsRecordedOncePerOpening() {
    Rig rig;
    auto first = rig.open("soup");
    // The total of 2 at the end is one for each page object. The repeated start() must not add a
    // third, while a new page for the same recipe must count again.
    first->start(); // again: still one view
    auto second = rig.open("soup");
    QCOMPARE(rig.events().count("recipe_view"), 2);
}

void TestRecipeDetailViewModel::shoppingListGolden_data() {
    QTest::addColumn<int>("portions");
    // The factors are 1, 2 and 3 / 4. The last gives 150 g of tomato and 0.5625 cup of cream
    // before rounding for display, so it exercises the uneven amounts.
    QTest::newRow("1x") << 4;
    QTest::newRow("2x") << 8;
    QTest::newRow("odd") << 3;
}

// The shopping rows as the card shows them, with tomatoes at home.
void TestRecipeDetailViewModel::shoppingListGolden() {
    QFETCH(int, portions);
    Rig rig;
    PantryItem tomato;
    // The plural is deliberate test data: "Tomatoes" contains the ingredient's name "Tomato", so
    // the row should count as held without an exact match.
    tomato.name = "Tomatoes";
    tomato.slug = "tomato";
    tomato.count = 3;
    rig.pantry.add(tomato);
    auto vm = rig.open("soup");
    // The page opens at 4, so at most one of these loops runs. Going through the buttons uses the
    // same path as a tap instead of setting the number directly.
    while (vm->portions() < portions)
        vm->increment();
    while (vm->portions() > portions)
        vm->decrement();
    QCOMPARE(vm->portions(), portions);
    // The portions are part of the golden file's name, so each row of the table has its own file,
    // and changing a number in the table asks for a different one.
    QVERIFY_GOLDEN(Golden::rows(*vm->shopping()), QStringLiteral("recipedetail-shopping-%1-portions").arg(portions));
}

// Creates the application object before the tests run, which Qt's event handling and timers depend
// on.
QTEST_MAIN(TestRecipeDetailViewModel)
#include "tst_recipedetailviewmodel.moc"
