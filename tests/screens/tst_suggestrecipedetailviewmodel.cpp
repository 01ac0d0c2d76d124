// The suggested recipe's view model over the real pantry: its ingredients split
// into those held at home and those still to buy (and following the pantry),
// the figure cells with and without calories and protein, its numbered steps,
// and an id the catalog lacks.

#include "screens/suggest/suggestrecipedetailviewmodel.h"

#include "recipescreenfixture.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Sets just the three texts that the rows on the page are made from. The other fields keep their
// defaults.
Ingredient ingredient(const QString& qty, const QString& name, const QString& note = {}) {
    Ingredient i;
    i.qtyDisplay = qty;
    i.name = name;
    i.note = note;
    return i;
}

// Calories and protein below 0 are unknown.
Recipe curry(int calories = 520, int protein = 32) {
    Recipe r;
    r.id = "curry";
    r.name = "Chicken curry";
    r.minutes = 35;
    r.difficulty = RecipeDifficulty::medium;
    // Only a negative number turns into "no value", so 0 stays a real figure: curry(0, -1) has 0
    // calories and no protein. The metaCells rows depend on this difference.
    r.calories = calories < 0 ? std::nullopt : std::optional<int>(calories);
    r.proteinG = protein < 0 ? std::nullopt : std::optional<int>(protein);
    // The four ingredients cover the four shapes of a row's detail: quantity and note ("2 ·
    // boneless"), quantity alone ("1 cup"), note alone ("juiced") and neither, as for salt.
    r.ingredients = {ingredient("2", "Chicken breast", "boneless"), ingredient("1 cup", "Chickpeas"),
                     ingredient("", "Lemon", "juiced"), ingredient("", "Salt")};
    // Three steps are enough to see the side switch and then come back to the first one.
    for (const char* text : {"Brown the chicken.", "Add the chickpeas.", "Squeeze the lemon."}) {
        RecipeStep step;
        step.instruction = text;
        r.steps.append(step);
    }
    return r;
}

// "name:count" per pantry item, or "name:count:slug" for a slug other than the name's.
QList<PantryItem> items(const QStringList& entries) {
    QList<PantryItem> list;
    for (const QString& entry : entries) {
        // An entry needs at least one colon, since the count is read from the second part without
        // a check. A name cannot contain a colon itself.
        const QStringList parts = entry.split(u':');
        PantryItem item;
        item.name = parts.at(0);
        // "Chicken breast:1" gets the slug "chicken-breast", made from the name in lower case with
        // hyphens for spaces. "Garbanzo beans:2:chickpeas" keeps its name but takes "chickpeas" as
        // its slug.
        item.slug = parts.size() > 2 ? parts.at(2) : parts.at(0).toLower().replace(u' ', u'-');
        item.count = parts.at(1).toInt();
        list.append(item);
    }
    return list;
}

// "Name (detail)" per row, "Name" without a detail.
QStringList describe(const RecordListModel<SuggestIngredientRow>& model) {
    QStringList out;
    for (const SuggestIngredientRow& row : model.rows())
        out.append(row.detail.isEmpty() ? row.name : row.name + " (" + row.detail + ")");
    return out;
}

// Puts one recipe into the catalog and a loaded pantry next to it, then opens pages on demand. The
// base fixture is constructed before the members, so its database is there when the pantry is
// initialised with it. A test declares the rig before the page it opens, so the page, which is
// given pointers into the rig, is destroyed first.
struct Rig : RecipeScreenFixture {
    PantryController pantry{*db.database};

    explicit Rig(const Recipe& recipe = curry()) {
        catalog.addImported(recipe);
        // Waiting for the load keeps the tests from adding or counting pantry items while the
        // stored ones are still being read.
        QVERIFY(waitUntil([this] { return pantry.isLoaded(); }));
    }

    // A page as QML makes it: inputs first, then complete.
    std::unique_ptr<SuggestRecipeDetailViewModel> open(const QString& id) {
        auto vm = std::make_unique<SuggestRecipeDetailViewModel>();
        vm->setRecipeId(id);
        vm->setPantry(&pantry);
        vm->setRecipes(&recipes);
        setInput(vm.get(), "cart", &cart);
        setInput(vm.get(), "haptics", &feedback);
        // Called last, so the model starts with the recipe id, pantry, recipes, cart and haptics
        // already in place.
        vm->start();
        return vm;
    }
};

} // namespace

// Each test fills a Rig, opens the page for an id and compares what the model offers with plain
// strings. Most rows vary the pantry or the recipe's figures, while followsThePantry changes the
// pantry with the page already open.
class TestSuggestRecipeDetailViewModel : public QObject {
    Q_OBJECT

private slots:
    void heldAndToBuy_data() {
        QTest::addColumn<QStringList>("pantry");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("toBuy");
        // In the recipe's own order. The same list is the expected "to buy" for an empty pantry
        // and the expected "held" when everything is at home.
        const QStringList all{"Chicken breast (2 · boneless)", "Chickpeas (1 cup)", "Lemon (juiced)", "Salt"};
        QTest::newRow("empty pantry: everything to buy") << QStringList{} << QStringList{} << all;
        // The pantry names the lemon first, but the chicken comes first in the result, so the
        // order is the recipe's. "Chicken" is enough to hold "Chicken breast", and "lemon" matches
        // "Lemon" in spite of the case.
        QTest::newRow("held by a part of the name, in recipe order")
            << QStringList{"lemon:1", "Chicken:2"} << QStringList{"Chicken breast (2 · boneless)", "Lemon (juiced)"}
            << QStringList{"Chickpeas (1 cup)", "Salt"};
        // A count of 0 marks an item that is wanted but not at home, so a matching name alone does
        // not make the ingredient held.
        QTest::newRow("a grocery-list item is still to buy") << QStringList{"chickpeas:0"} << QStringList{} << all;
        // The match works in the other direction too: here the pantry's "Lemons" contains the
        // ingredient's "Lemon".
        QTest::newRow("an item named more fully holds it")
            << QStringList{"Lemons:3"} << QStringList{"Lemon (juiced)"}
            << QStringList{"Chicken breast (2 · boneless)", "Chickpeas (1 cup)", "Salt"};
        // The suggestions rank a recipe by slug as well: what made it rank is held here too.
        QTest::newRow("an item at home whose slug spells the name")
            << QStringList{"Garbanzo beans:2:chickpeas"} << QStringList{"Chickpeas (1 cup)"}
            << QStringList{"Chicken breast (2 · boneless)", "Lemon (juiced)", "Salt"};
        // The slug matches as in the row before, but the count of 0 still decides, just as it does
        // for a match by name.
        QTest::newRow("a grocery-list item with that slug is still to buy")
            << QStringList{"Garbanzo beans:0:chickpeas"} << QStringList{} << all;
        QTest::newRow("everything at home")
            << QStringList{"chicken breast:1", "chickpeas:1", "lemon:1", "salt:1"} << all << QStringList{};
    }
    void heldAndToBuy() {
        QFETCH(QStringList, pantry);
        QFETCH(QStringList, held);
        QFETCH(QStringList, toBuy);
        Rig rig;
        // The pantry is filled before the page opens, so these rows check the split made at the
        // start and not its later updates.
        for (const PantryItem& item : items(pantry))
            rig.pantry.add(item);
        auto vm = rig.open("curry");
        QCOMPARE(describe(*vm->held()), held);
        QCOMPARE(describe(*vm->toBuy()), toBuy);
        // Keys are gathered over both lists together. Four different keys for the four ingredients
        // mean that no two rows share one, even across the lists, so a view can tell the rows
        // apart.
        QSet<QString> keys;
        for (const auto* list : {vm->held(), vm->toBuy()})
            for (const SuggestIngredientRow& row : list->rows()) {
                keys.insert(row.key);
                QCOMPARE(row.fallbackLetter, row.name.left(1));
            }
        QCOMPARE(keys.size(), 4); // one row per ingredient, told apart by key
    }

    // Rows move between the lists as the pantry changes, in place.
    void followsThePantry() {
        Rig rig;
        auto vm = rig.open("curry");
        // The testers listen to the models' signals and report a test failure when the announced
        // inserts or removals do not agree with the rows.
        QAbstractItemModelTester heldTester(vm->held(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester toBuyTester(vm->toBuy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A reset would make a view rebuild its whole list, so the spy checks that a row leaves
        // and returns through smaller changes.
        QSignalSpy resets(vm->toBuy(), &QAbstractItemModel::modelReset);
        rig.pantry.add(items({"chickpeas:2"}).first());
        QCOMPARE(describe(*vm->held()), QStringList{"Chickpeas (1 cup)"});
        QCOMPARE(describe(*vm->toBuy()), (QStringList{"Chicken breast (2 · boneless)", "Lemon (juiced)", "Salt"}));
        // The item was added with the slug "chickpeas", made from its name, and is addressed by
        // that slug here. Setting it to 0 keeps it in the pantry as something to buy.
        rig.pantry.setCount("chickpeas", 0);
        QCOMPARE(vm->held()->count(), 0);
        // The row returns to its place in the recipe, index 1 between chicken and lemon, and is
        // not appended at the end.
        QCOMPARE(describe(*vm->toBuy()).at(1), QStringLiteral("Chickpeas (1 cup)"));
        QCOMPARE(resets.count(), 0);
    }

    void metaCells_data() {
        QTest::addColumn<int>("calories"); // below 0: unknown
        QTest::addColumn<int>("protein");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("both known") << 520 << 32
                                    << QStringList{"DIFFICULTY Medium", "TIME 35m", "CALORIES 520", "PROTEIN 32g"};
        // An unknown figure leaves its cell out altogether instead of showing it empty, so the
        // list has two to four cells.
        QTest::newRow("neither") << -1 << -1 << QStringList{"DIFFICULTY Medium", "TIME 35m"};
        QTest::newRow("protein only") << -1 << 18 << QStringList{"DIFFICULTY Medium", "TIME 35m", "PROTEIN 18g"};
        // Tells a check for "has a value" from a check for "is not zero": 0 calories must still
        // get a cell.
        QTest::newRow("zero is a value") << 0 << -1 << QStringList{"DIFFICULTY Medium", "TIME 35m", "CALORIES 0"};
    }
    void metaCells() {
        QFETCH(int, calories);
        QFETCH(int, protein);
        QFETCH(QStringList, cells);
        Rig rig(curry(calories, protein));
        auto vm = rig.open("curry");
        QStringList got;
        for (const FigureCell& cell : vm->metaCells())
            got.append(cell.label + u' ' + cell.value);
        QCOMPARE(got, cells);
    }

    void stepsAreNumberedOnAlternatingSides() {
        Rig rig;
        auto vm = rig.open("curry");
        QStringList got;
        // Folds side, number and text into one string per row. Numbers count from 01 with two
        // digits, odd ones come from the left and even ones from the right.
        for (const RecipeStepRow& row : vm->steps()->rows())
            got.append((row.fromLeft ? QStringLiteral("L ") : QStringLiteral("R ")) + row.number + u' ' +
                       row.instruction);
        QCOMPARE(got, (QStringList{"L 01 Brown the chicken.", "R 02 Add the chickpeas.", "L 03 Squeeze the lemon."}));
    }

    // An id the catalog lacks shows nothing, and its buttons put nothing into the plan.
    void unknownIdIsUnavailable() {
        Rig rig;
        // With a lemon at home and the curry in the catalog, both lists would have something to
        // show if the model fell back on another recipe. They must stay empty all the same.
        rig.pantry.add(items({"lemon:1"}).first());
        auto vm = rig.open("gone");
        QVERIFY(!vm->available());
        QCOMPARE(vm->name(), QString());
        QVERIFY(vm->metaCells().isEmpty());
        QCOMPARE(vm->steps()->count(), 0);
        QCOMPARE(vm->held()->count(), 0);
        QCOMPARE(vm->toBuy()->count(), 0);
        // Both buttons are pressed with no recipe behind them. The cart must stay empty, and the
        // page must not go back to the shell as if something had been done.
        QSignalSpy back(vm.get(), &SuggestRecipeDetailViewModel::returnToShell);
        vm->addToPlan();
        vm->startCooking();
        QCOMPARE(rig.cart.count(), 0);
        QCOMPARE(back.count(), 0);
    }
};

QTEST_MAIN(TestSuggestRecipeDetailViewModel)
#include "tst_suggestrecipedetailviewmodel.moc"
