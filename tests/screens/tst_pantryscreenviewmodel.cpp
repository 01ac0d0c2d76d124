// The pantry tab's view models over the real pantry and prep controllers: the
// figures and TODAY card as the pantry changes, the product list across the
// toggle and the search, its rows changed in place as the pantry changes,
// steps and what they tell, the item sheets' amounts and what they store, and
// the add sheet's paths into the pantry and the grocery list.

#include "screens/pantry/addproductsheetviewmodel.h"
#include "screens/pantry/pantryitemsheetviewmodel.h"
#include "screens/pantry/pantryscreenviewmodel.h"

#include "../state/dbfixture.h"
#include "data/catalog.h"
#include "data/ingredientimage.h"
#include "recordinghaptics.h"
#include "servicefixture.h"
#include "services/catalogservice.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Only the fields these tests need are set. The fridge days matter for the preps, whose cooked
// date is counted back from them.
Recipe recipe(const QString& id, const QString& name, int fridgeDays) {
    Recipe r;
    r.id = id;
    r.name = name;
    r.fridgeDays = fridgeDays;
    return r;
}

// The slug is made with slugify, so that the lookups by slug in the tests find the item. An empty
// needed amount (nullopt) means that none was given, which differs from an amount of zero.
PantryItem item(const QString& name, int count, int daysLeft, const QString& unit = {},
                std::optional<QString> needed = std::nullopt) {
    PantryItem i;
    i.name = name;
    i.slug = slugify(name);
    i.count = count;
    i.daysLeft = daysLeft;
    i.unit = unit;
    i.neededQty = std::move(needed);
    return i;
}

// Members are built in the order written and destroyed in reverse, and several take a reference to
// an earlier one: the catalog to the database, the recipes to the catalog, the feedback to the
// haptics. The view model stands last so that it goes first, before the controllers and the
// announcer it was handed.
struct Rig {
    DbFixture db;
    FakeAssetBundle assets;
    Catalog catalog{*db.database, assets};
    RecipeCatalog recipes{catalog};
    // The two controllers are pointers because they may only be built in the constructor body,
    // once the seeded preps are in the database.
    std::unique_ptr<PantryController> pantry;
    std::unique_ptr<PrepController> preps;
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
    // Time stands still at noon on 5 March 2025, so the cooked dates the tests expect can be
    // written out.
    FakeClock fakeClock{QDateTime(QDate(2025, 3, 5), QTime(12, 0))};
    AppClock clock{fakeClock};
    ServiceFixture services;
    TempAppDirectories dirs;
    CatalogService ingredients{*services.connection, services.preferences, dirs};
    Announcer announcer;
    PantryScreenViewModel vm;

    // Preps as {recipe id, remaining, total, days left}.
    explicit Rig(const QList<Prep>& seeded = {}) {
        catalog.addImported(recipe("soup", "Tomato soup", 4));
        catalog.addImported(recipe("stew", "Bean stew", 5));
        // Each row is awaited before the controllers exist, so the seeded preps are there when the
        // controllers load.
        for (const Prep& p : seeded) {
            PrepsCompanion row;
            row.recipeId = p.recipeId;
            row.remaining = p.remaining;
            row.totalPortions = p.totalPortions;
            row.daysLeft = p.daysLeft;
            awaitTask(db.database->upsertPrep(row));
        }
        pantry = std::make_unique<PantryController>(*db.database);
        preps = std::make_unique<PrepController>(*db.database);
        // Loading ends some time after construction. Without this wait the view model could start
        // on empty controllers and the first checks would depend on timing.
        QVERIFY(waitUntil([this] { return pantry->isLoaded() && preps->isLoaded(); }));
        // The ingredient catalogue is filled straight from this text. "tom" occurs in all three
        // names, Tomato comes first, and Cherry tomatoes has the weight unit g; the add sheet
        // tests rely on each of these.
        ingredients.parseAndCache(strictjson::parse(
            R"([{"slug":"tomato","name":"Tomato","unit":"piece","daysFresh":5,"aliases":[]},
                {"slug":"tomato-paste","name":"Tomato paste","unit":"can","daysFresh":90,"aliases":[]},
                {"slug":"cherry-tomato","name":"Cherry tomatoes","unit":"g","daysFresh":4,"aliases":[]}])"));
        // All inputs are handed over by name before start(), which takes them as given.
        setInput(&vm, "pantry", pantry.get());
        setInput(&vm, "preps", preps.get());
        setInput(&vm, "recipes", &recipes);
        setInput(&vm, "clock", &clock);
        setInput(&vm, "haptics", &feedback);
        setInput(&vm, "announcer", &announcer);
        vm.start();
    }

    // Reads the names through the list model, so it gives what a view would show, in that order.
    // products() is not const, hence the cast; nothing is changed through it.
    QStringList rows() const {
        QStringList out;
        auto* model = const_cast<PantryScreenViewModel&>(vm).products();
        for (int i = 0; i < model->count(); ++i)
            out << model->itemAt(i).name;
        return out;
    }
    // Opens a sheet on an item that must exist, as the lookup is dereferenced unchecked. The view
    // model is passed as the opener, through which the sheet can switch the list shown. No
    // announcer is set; tests that listen for one add it.
    std::unique_ptr<PantryItemSheetViewModel> sheet(const QString& slug) {
        auto sheet = std::make_unique<PantryItemSheetViewModel>();
        // This is a copy taken at opening. What happens to the item in the pantry afterwards does
        // not reach it, which the test of a removed item builds on.
        const PantryItem found = *pantry->bySlug(slug);
        sheet->setProperty("item", QVariant::fromValue(found));
        // Which of its two forms the sheet takes follows from the count: 0 is an item to buy,
        // anything else one at home.
        sheet->setProperty("toBuy", found.count == 0);
        setInput(sheet.get(), "pantry", pantry.get());
        setInput(sheet.get(), "opener", &vm);
        setInput(sheet.get(), "haptics", &feedback);
        sheet->start();
        return sheet;
    }
    // The list the product goes to is fixed when the sheet opens. Unlike the item sheet it gets no
    // opener, so adding does not go through the screen's view model.
    std::unique_ptr<AddProductSheetViewModel> addSheet(bool inHome) {
        auto sheet = std::make_unique<AddProductSheetViewModel>();
        sheet->setProperty("inHome", inHome);
        setInput(sheet.get(), "pantry", pantry.get());
        setInput(sheet.get(), "ingredients", &ingredients);
        setInput(sheet.get(), "haptics", &feedback);
        sheet->start();
        return sheet;
    }
};

} // namespace

// Every test builds its own Rig, so items and preps from one never show up in another and the
// order of the tests does not matter.
class TestPantryScreenViewModel : public QObject {
    Q_OBJECT

private slots:
    void emptyPantry() {
        Rig rig;
        QCOMPARE(rig.vm.summary(), QStringLiteral("0 portions ready · 0 ingredients"));
        QCOMPARE(rig.vm.todayTitle(), QStringLiteral("Everything is fresh"));
        QVERIFY(rig.vm.todayPill().isEmpty());
        QCOMPARE(rig.vm.prepLines()->count(), 0);
        QVERIFY(rig.vm.showEmpty());
        QCOMPARE(rig.vm.emptyTitle(), QStringLiteral("Nothing at home yet."));
        // The empty text depends on the list shown, so the toggle alone must change it, without
        // any change in the pantry.
        rig.vm.setInHome(false);
        QCOMPARE(rig.vm.emptyTitle(), QStringLiteral("Shopping list is empty."));
    }

    // A prep whose recipe is gone is in no row, figure or card.
    void prepsAndTheTodayCard() {
        // The values are id, total, remaining and days left: the soup has 1 of 4 portions on its
        // last day. The figures leave out "gone", whose 4 portions and 0 days would otherwise give
        // 8 ready and 2 expiring.
        Rig rig({Prep{"soup", 4, 1, 0}, Prep{"stew", 5, 3, 3}, Prep{"gone", 4, 4, 0}});
        QCOMPARE(rig.vm.summary(), QStringLiteral("1 expiring soon · 4 portions ready"));
        QCOMPARE(rig.vm.todayTitle(), QStringLiteral("Tomato soup"));
        QCOMPARE(rig.vm.todaySubtitle(), QStringLiteral("Last day · 1 portion left"));
        QCOMPARE(rig.vm.prepLines()->count(), 2);
        const PantryPrepLine first = rig.vm.prepLines()->rows().at(0);
        // The soup keeps 4 days and has 0 left, so it was cooked 4 days before 5 March. The stew
        // below keeps 5 and has 3 left, which goes back 2 days to 3 March.
        QCOMPARE(first.dateLine, QStringLiteral("1 Mar  •  Eat today"));
        QVERIFY(first.urgent);
        QCOMPARE(rig.vm.prepLines()->rows().at(1).dateLine, QStringLiteral("3 Mar  •  Expires in 3 days"));

        // The pill logs the portion: the soup is finished, the card moves on.
        rig.vm.todayAction();
        QCOMPARE(rig.vm.prepLines()->count(), 1);
        // The stew, with 3 days left, is not urgent, so the card goes to its calm text and not to
        // the next prep.
        QCOMPARE(rig.vm.todayTitle(), QStringLiteral("Everything is fresh"));
        QCOMPARE(rig.vm.summary(), QStringLiteral("3 portions ready · 0 ingredients"));
    }

    void itemsInTheTodayCard() {
        Rig rig;
        // Three days past its date, but with a count of 0 the milk is only on the shopping list,
        // so neither the card nor the summary below may mention it.
        rig.pantry->add(item("Milk", 0, -3));
        QCOMPARE(rig.vm.todayTitle(), QStringLiteral("Everything is fresh"));
        rig.pantry->add(item("Yogurt", 2, 1, "cup"));
        QCOMPARE(rig.vm.todayTitle(), QStringLiteral("2 cup yogurt"));
        QCOMPARE(rig.vm.summary(), QStringLiteral("1 expiring soon · 0 portions ready"));
        // For an item the same action uses up one unit: 2 becomes 1.
        rig.vm.todayAction();
        QCOMPARE(rig.pantry->bySlug("yogurt")->count, 1);
        // The last unit removes the item altogether. Left with a count of 0 it would turn up on
        // the shopping list without being asked for.
        rig.vm.todayAction();
        QVERIFY(!rig.pantry->bySlug("yogurt"));
    }

    // Names are lowered for a search only once one is typed: a search after
    // changes made without one, and a change made during one, find the
    // names as they are now.
    void searchAfterChanges() {
        Rig rig;
        rig.pantry->add(item("Eggs", 6, 5));
        rig.pantry->add(item("Rice", 1, 30));
        rig.vm.setQuery("EGG");
        QCOMPARE(rig.rows(), QStringList{"Eggs"});
        // The item arrives while a search is on, so its name must be lowered at once to be found.
        // It comes second because it has 9 days against 5.
        rig.pantry->add(item("Egg noodles", 2, 9));
        QCOMPARE(rig.rows(), (QStringList{"Eggs", "Egg noodles"}));
        rig.vm.setQuery("");
        // The slug stays "eggs" while the name changes, so the update finds the same item and this
        // is a rename, not a new entry.
        PantryItem renamed = *rig.pantry->bySlug("eggs");
        renamed.name = QStringLiteral("Duck eggs");
        rig.pantry->update(renamed);
        // Lowered names kept from the first search would still say "eggs" and find nothing for
        // "duck".
        rig.vm.setQuery("duck");
        QCOMPARE(rig.rows(), QStringList{"Duck eggs"});
        rig.vm.setQuery("noodle");
        QCOMPARE(rig.rows(), QStringList{"Egg noodles"});
    }

    void listAcrossToggleAndSearch() {
        Rig rig;
        // Watches the model through the whole test and fails it when a signal does not fit what
        // the model then holds, such as rows removed without being announced.
        QAbstractItemModelTester tester(rig.vm.products(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const PantryItem& i : {item("Rice", 1, 30, "kg"), item("Bread", 0, 3), item("Eggs", 6, 5),
                                    item("Milk", 1, 2), item("Butter", 0, 3)})
            rig.pantry->add(i);
        QCOMPARE(rig.rows(), (QStringList{"Milk", "Eggs", "Rice"}));
        // Trimmed and lowered this is "b", which none of Milk, Eggs and Rice contains. The query
        // itself keeps its blank, as the message and the check after the toggle show.
        rig.vm.setQuery(" B");
        QCOMPARE(rig.rows(), QStringList{});
        // There are items at home but none match, which is a different state from having nothing
        // at home and gets its own text.
        QVERIFY(rig.vm.showNoMatch());
        QCOMPARE(rig.vm.noMatchText(), QStringLiteral("No ingredient matches “ B”."));
        rig.vm.setInHome(false);
        QCOMPARE(rig.vm.query(), QStringLiteral(" B"));
        QCOMPARE(rig.rows(), (QStringList{"Bread", "Butter"}));

        // A step changes its row in place; the list keeps its rows.
        rig.vm.setInHome(true);
        rig.vm.setQuery("");
        // The spies are made only now, after the toggle and the cleared query, so that they count
        // the signals of the step alone.
        QSignalSpy reset(rig.vm.products(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(rig.vm.products(), &QAbstractItemModel::dataChanged);
        rig.vm.stepItem("eggs", +1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        // By days left the order is Milk, Eggs, Rice, so Eggs is row 1, and its count went from 6
        // to 7.
        QCOMPARE(rig.vm.products()->itemAt(1).count, 7);
        // Minus at 1 removes; below 0 nothing happens, without a haptic.
        rig.haptics.clear();
        rig.vm.stepItem("milk", -1);
        QVERIFY(!rig.pantry->bySlug("milk"));
        // Bread is not in the list shown, but a step finds its item by slug whatever the list. At
        // 0 it neither goes below nor removes the item.
        rig.vm.stepItem("bread", -1);
        QCOMPARE(rig.pantry->bySlug("bread")->count, 0);
        // The one haptic belongs to the milk; the step on the bread that did nothing stayed
        // silent.
        QCOMPARE(rig.haptics.events(), QStringList{"light"});
        QCOMPARE(rig.rows(), (QStringList{"Eggs", "Rice"}));
    }

    // A change of the pantry changes the rows it concerns, in place: the
    // list is never reset for it, so a view keeps its place and its rows.
    void changesInPlace_data() {
        // A change is written as a verb and a slug. The four numbers count signals, not rows, and
        // each change here concerns a single row.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("changed");
        const QStringList all{"Apple", "Bread", "Corn", "Dates", "Eggs"};
        QTest::newRow("a count stepped") << "plus bread" << all << 0 << 0 << 0 << 1;
        // Corn has a count of 1, so the minus removes it: one row goes, and no change of its data
        // is told first.
        QTest::newRow("the last unit taken")
            << "minus corn" << QStringList{"Apple", "Bread", "Dates", "Eggs"} << 1 << 0 << 0 << 0;
        QTest::newRow("removed") << "remove eggs" << QStringList{"Apple", "Bread", "Corn", "Dates"} << 1 << 0 << 0 << 0;
        // Grapes has 3 days like Corn and was added later, so it is inserted after Corn and before
        // Dates with 4.
        QTest::newRow("added") << "add grapes" << QStringList{"Apple", "Bread", "Corn", "Grapes", "Dates", "Eggs"} << 0
                               << 1 << 0 << 0;
        // The slug and the days stay the same, so the row keeps its place and only its data
        // changes.
        QTest::newRow("renamed") << "rename bread" << QStringList{"Apple", "Brown bread", "Corn", "Dates", "Eggs"} << 0
                                 << 0 << 0 << 1;
        // The item is still in the pantry, with a count of 0. For the list shown that looks just
        // like a removal.
        QTest::newRow("moved to the shopping list")
            << "list dates" << QStringList{"Apple", "Bread", "Corn", "Eggs"} << 1 << 0 << 0 << 0;
        QTest::newRow("bought") << "buy flour" << QStringList{"Apple", "Bread", "Corn", "Flour", "Dates", "Eggs"} << 0
                                << 1 << 0 << 0;
        // Going from 1 day to 30 takes Apple from first to last. That is one move and also one
        // data change, as the row's days differ afterwards; a removal and an insertion would lose
        // the row for a view.
        QTest::newRow("fresher") << "keep apple" << QStringList{"Bread", "Corn", "Dates", "Eggs", "Apple"} << 0 << 0
                                 << 1 << 1;
    }
    void changesInPlace() {
        QFETCH(QString, change);
        Rig rig;
        for (const PantryItem& i : {item("Apple", 2, 1), item("Bread", 2, 2), item("Corn", 1, 3), item("Flour", 0, 3),
                                    item("Dates", 2, 4), item("Eggs", 2, 5)})
            rig.pantry->add(i);
        PantryProductsModel* model = rig.vm.products();
        // The tester and the spies come after the items are added, so the insertions of the setup
        // are not counted.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        // "minus corn" splits at the blank: the part from index 1 on is the slug, the part at
        // index 0 the verb.
        const QString slug = change.section(' ', 1);
        const QString what = change.section(' ', 0, 0);
        if (what == "plus" || what == "minus") {
            rig.vm.stepItem(slug, what == "plus" ? +1 : -1);
        } else if (what == "remove") {
            rig.pantry->remove(slug);
        } else if (what == "add") {
            rig.pantry->add(item("Grapes", 3, 3));
        } else if (what == "rename" || what == "keep") {
            PantryItem edited = *rig.pantry->bySlug(slug);
            if (what == "rename")
                edited.name = QStringLiteral("Brown bread");
            else
                edited.daysLeft = 30;
            rig.pantry->update(edited);
        } else {
            // Left over are "list" and "buy", which differ only in the count: 0 puts the item on
            // the shopping list, 2 brings it home.
            rig.pantry->setCount(slug, what == "list" ? 0 : 2);
        }
        QTEST(rig.rows(), "rows");
        QCOMPARE(reset.count(), 0);
        QTEST(int(removed.count()), "removed");
        QTEST(int(inserted.count()), "inserted");
        QTEST(int(moved.count()), "moved");
        QTEST(int(changed.count()), "changed");
        // The right names and signals could still hide old data. Each row must equal the
        // controller's item in full, so a change in place has to replace the whole item.
        for (int row = 0; row < model->count(); ++row)
            QCOMPARE(model->get(row).value<PantryItem>(), *rig.pantry->bySlug(model->itemAt(row).slug));
    }

    // A row's plus and minus leave the new amount to the row; the minus that
    // takes the last unit tells that the item went, once.
    void stepsTell() {
        Rig rig;
        rig.pantry->add(item("Oats", 1, 30));
        QSignalSpy told(&rig.announcer, &Announcer::told);
        // 1 goes to 2 and back to 1, both silent. Only the next minus, from 1, takes the item away
        // and speaks.
        rig.vm.stepItem("oats", +1);
        rig.vm.stepItem("oats", -1);
        QCOMPARE(told.count(), 0);
        rig.vm.stepItem("oats", -1);
        QVERIFY(!rig.pantry->bySlug("oats"));
        QCOMPARE(told.count(), 1);
        QCOMPARE(rig.announcer.text(), QStringLiteral("Oats removed from the pantry"));
    }

    void inHomeSheet() {
        Rig rig;
        rig.pantry->add(item("Flour", 250, 60, "g"));
        auto sheet = rig.sheet("flour");
        QCOMPARE(sheet->displayParts(), (QStringList{"250", "g"}));
        // With grams a step is 50 at this size: 250, 200, 150.
        sheet->minus();
        QCOMPARE(sheet->value(), 200.0);
        sheet->minus();
        QCOMPARE(sheet->value(), 150.0);
        // Typing "1,5", then a unit chip: the number is taken first.
        sheet->startEditing();
        QCOMPARE(sheet->editText(), QStringLiteral("150"));
        // A comma is taken as the decimal sign. The value becomes 1.5, and the chip then changes
        // only the unit, without converting the number from g.
        sheet->commit("1,5");
        sheet->chooseUnit("kg");
        QVERIFY(sheet->canMinus());
        QSignalSpy close(sheet.get(), &PantryItemSheetViewModel::closeRequested);
        sheet->save();
        QCOMPARE(close.count(), 1);
        const PantryItem saved = *rig.pantry->bySlug("flour");
        // The stored count is a whole number, so the 1.5 ends up as 2. The days left are not on
        // trial here and must come through unchanged.
        QCOMPARE(saved.count, 2);
        QCOMPARE(saved.unit, QStringLiteral("kg"));
        QCOMPARE(saved.daysLeft, 60);
    }

    // Input that is no usable amount. "inf" needs its own row because Qt reads it as a valid
    // double, so a check for a failed conversion alone would let it pass.
    void rejectedTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-2";
        QTest::newRow("letters") << "abc";
        QTest::newRow("inf") << "inf";
    }
    void rejectedTyping() {
        QFETCH(QString, typed);
        Rig rig;
        rig.pantry->add(item("Eggs", 6, 5));
        auto sheet = rig.sheet("eggs");
        sheet->startEditing();
        sheet->commit(typed);
        // The field closes even when the text is refused, and the value from before the edit
        // stands.
        QVERIFY(!sheet->editing());
        QCOMPARE(sheet->value(), 6.0);
    }

    void moveAndRemove() {
        Rig rig;
        rig.pantry->add(item("Eggs", 6, 5));
        rig.pantry->add(item("Rice", 1, 30));
        // This announcer is separate from the one in the rig and goes only to the sheet, so its
        // count covers what the sheet says and nothing the view model tells on its own.
        Announcer announcer;
        QSignalSpy told(&announcer, &Announcer::told);
        auto eggs = rig.sheet("eggs");
        setInput(eggs.get(), "announcer", &announcer);
        eggs->moveToList();
        QCOMPARE(rig.pantry->bySlug("eggs")->count, 0);
        // The sheet switched the list through its opener, so the screen follows the item to where
        // it went.
        QVERIFY(!rig.vm.inHome());
        // The list switched under the sheet: said once.
        QCOMPARE(told.count(), 1);
        QCOMPARE(announcer.text(), QStringLiteral("Eggs moved to the shopping list, showing To buy"));
        rig.sheet("rice")->remove();
        QVERIFY(!rig.pantry->bySlug("rice"));
    }

    void toBuySheet() {
        Rig rig;
        rig.pantry->add(item("Oats", 0, 90, "cup", QStringLiteral("1 1/2 cups")));
        // The screen starts on the shopping list, so the switch to the pantry at the end can be
        // seen.
        rig.vm.setInHome(false);
        auto sheet = rig.sheet("oats");
        Announcer announcer;
        setInput(sheet.get(), "announcer", &announcer);
        // The needed text is split into whole part, fraction and unit. The unit is the "cups" of
        // that text, not the item's own "cup".
        QCOMPARE(sheet->displayParts(), (QStringList{"1", "½", "cups"}));
        // Every accepted change is stored at once.
        sheet->plus();
        // A step here is a quarter: 1.5 becomes 1.75, written back with the fraction sign and the
        // same unit. There was no save, so the plus itself stored it.
        QCOMPARE(rig.pantry->bySlug("oats")->neededQty, std::optional<QString>("1 ¾ cups"));
        // What it stored reads back the same when the sheet opens again.
        QCOMPARE(rig.sheet("oats")->value(), 1.75);
        sheet->startEditing();
        sheet->commit("2000");
        sheet->markBought();
        const PantryItem bought = *rig.pantry->bySlug("oats");
        // Buying turns the needed amount into the count at home. The needed text stays with the
        // item and is not cleared.
        QCOMPARE(bought.count, 2000);
        QCOMPARE(bought.neededQty, std::optional<QString>("2000 cups"));
        QVERIFY(rig.vm.inHome());
        // The list switched under the sheet: said once.
        QCOMPARE(announcer.count(), 1);
        QCOMPARE(announcer.text(), QStringLiteral("Oats bought, showing In home"));
    }

    void toBuyWithoutAmount() {
        Rig rig;
        rig.pantry->add(item("Lemon", 0, 7, "piece"));
        auto sheet = rig.sheet("lemon");
        // Without a needed amount the sheet starts from 1. The plus then stores 2 with the item's
        // own unit, which is left as it is: "2 piece".
        QCOMPARE(sheet->value(), 1.0);
        sheet->plus();
        QCOMPARE(rig.pantry->bySlug("lemon")->neededQty, std::optional<QString>("2 piece"));
        // A typed 0.3 g keeps its decimals and reads back.
        rig.pantry->add(item("Saffron", 0, 99, "g"));
        auto saffron = rig.sheet("saffron");
        saffron->startEditing();
        // Typed amounts are not rounded to a step or a fraction sign, so 0.3 is stored as 0.3 and
        // reads back as such.
        saffron->commit("0.3");
        QCOMPARE(rig.pantry->bySlug("saffron")->neededQty, std::optional<QString>("0.3 g"));
        QCOMPARE(rig.sheet("saffron")->value(), 0.3);
    }

    // The full-width button and the warning button by list: their texts, and
    // what a tap on the full-width one stores (the opened item's other fields
    // kept) and which list the screen shows after it.
    void sheetButtons_data() {
        QTest::addColumn<bool>("toBuy");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("removeText");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("needed");
        // Saving at home keeps the count of 3 and leaves the needed text alone, although the two
        // differ.
        QTest::newRow("at home") << false << "Save"
                                 << "Remove from pantry" << 3 << "2 cups";
        // Here the count starts at 0 and becomes 2, taken from the needed "2 cups".
        QTest::newRow("to buy") << true << "Mark as bought"
                                << "Remove from list" << 2 << "2 cups";
    }
    void sheetButtons() {
        QFETCH(bool, toBuy);
        Rig rig;
        rig.pantry->add(item("Oats", toBuy ? 0 : 3, 90, "cups", QStringLiteral("2 cups")));
        rig.vm.setInHome(!toBuy);
        auto sheet = rig.sheet("oats");
        QTEST(sheet->primaryLabel(), "primary");
        QTEST(sheet->removeLabel(), "removeText");
        QSignalSpy close(sheet.get(), &PantryItemSheetViewModel::closeRequested);
        // One button for both forms: the sheet saves or marks as bought depending on toBuy.
        sheet->tapPrimary();
        QCOMPARE(close.count(), 1);
        const PantryItem stored = *rig.pantry->bySlug("oats");
        QTEST(stored.count, "count");
        QCOMPARE(stored.unit, QStringLiteral("cups"));
        QCOMPARE(stored.daysLeft, 90);
        QTEST(stored.neededQty.value_or(QString()), "needed");
        // Both rows end on the pantry: the first was there all along, the second was switched by
        // the purchase.
        QVERIFY(rig.vm.inHome());
        QCOMPARE(rig.haptics.events().last(), QStringLiteral("light"));
    }

    // An item removed while its sheet is open stays removed, whatever the sheet does.
    void sheetOnARemovedItem() {
        Rig rig;
        rig.pantry->add(item("Milk", 0, 7, "l", QStringLiteral("1 l")));
        rig.vm.setInHome(false);
        auto sheet = rig.sheet("milk");
        rig.pantry->remove("milk");
        // On the shopping list a plus is stored at once, from the sheet's own copy of the item.
        // Written as a plain insert it would bring the milk back.
        sheet->plus();
        sheet->markBought();
        QVERIFY(!rig.pantry->bySlug("milk"));
        // Nothing was bought, so the screen must not switch lists either.
        QVERIFY(!rig.vm.inHome());
    }

    // What was added is said once, with the list it went to.
    void addSheetTells_data() {
        QTest::addColumn<bool>("inHome");
        QTest::addColumn<QString>("told");
        QTest::newRow("pantry") << true << "Tomato added to the pantry";
        QTest::newRow("shopping list") << false << "Tomato added to the shopping list";
    }
    void addSheetTells() {
        QFETCH(bool, inHome);
        QFETCH(QString, told);
        Rig rig;
        Announcer announcer;
        auto sheet = rig.addSheet(inHome);
        setInput(sheet.get(), "announcer", &announcer);
        sheet->nameEdited("tom");
        // "tom" gives three entries and index 0 is Tomato. The sheet speaks on add, not on the
        // pick, so the count below stays at 1.
        sheet->selectEntry(0);
        sheet->add();
        QCOMPARE(announcer.count(), 1);
        QCOMPARE(announcer.text(), told);
    }

    // Adding to the list an item that is there already: its needed amount
    // grows by the one asked now, as stored; one at home moves onto the list
    // needing what is asked.
    void addSheetOntoTheList_data() {
        QTest::addColumn<PantryItem>("present");
        QTest::addColumn<QString>("typed");  // the name typed; "tom" picks the catalog's Tomato
        QTest::addColumn<QString>("stored"); // count:needed ("-": none)
        // The sheet starts at 1 and is raised twice, so 3 are asked: 2 + 3 = 5, and the unit takes
        // its plural.
        QTest::newRow("on the list: the amounts add up") << item("Tomato", 0, 5, "piece", "2 piece") << "tom"
                                                         << "0:5 pieces";
        // Pieces cannot be added to kilograms, so both amounts are kept side by side and neither
        // is lost.
        QTest::newRow("on the list in another unit: joined") << item("Tomato", 0, 5, "piece", "1 kg") << "tom"
                                                             << "0:1 kg + 3 piece";
        QTest::newRow("on the list without an amount") << item("Tomato", 0, 5, "piece") << "tom"
                                                       << "0:3 piece";
        // A name typed without a pick brings no amount to add, so the 2 on the list stays 2.
        QTest::newRow("a typed name keeps the amount") << item("Tomato", 0, 5, {}, "2") << "Tomato"
                                                       << "0:2";
        // The old "9 piece" belonged to an earlier need and is replaced, not added to: the count
        // of 4 goes to 0 and only the 3 asked now remain.
        QTest::newRow("at home: onto the list with the amount asked")
            << item("Tomato", 4, 5, "piece", "9 piece") << "tom"
            << "0:3 piece";
    }
    void addSheetOntoTheList() {
        QFETCH(PantryItem, present);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Rig rig;
        rig.pantry->add(present);
        auto sheet = rig.addSheet(false);
        sheet->nameEdited(typed);
        if (typed == "tom") {
            sheet->selectEntry(0);
            sheet->increment();
            sheet->increment();
        }
        sheet->add();
        // Read from the database and not from the controller, so that what was really stored is
        // checked. One row means the item was merged and not added a second time.
        const QList<DbPantryItem> rows = awaitTask(rig.db.database->allPantryItems());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(QString::number(rows.first().count) + u':' + rows.first().neededQty.value_or("-"), stored);
        // The controller's copy in memory must agree with the stored row, or the amount would
        // change at the next start.
        QCOMPARE(rig.pantry->bySlug("tomato")->neededQty, rows.first().neededQty);
    }

    void addSheetPaths() {
        Rig rig;
        // Spaces only: nothing to add.
        auto blank = rig.addSheet(true);
        blank->nameEdited("   ");
        QCOMPARE(blank->results()->count(), 0);
        QVERIFY(!blank->canAdd());

        auto home = rig.addSheet(true);
        home->nameEdited("tom");
        // The search looks anywhere in the name, so Cherry tomatoes is found as well.
        QCOMPARE(home->results()->count(), 3);
        QCOMPARE(home->selectEntry(0), QStringLiteral("Tomato"));
        QVERIFY(home->hasSelection());
        QCOMPARE(home->unitLabel(), QStringLiteral("piece"));
        home->increment();
        home->increment();
        home->add();
        PantryItem added = *rig.pantry->bySlug("tomato");
        QCOMPARE(added.count, 3);
        QCOMPARE(added.unit, QStringLiteral("piece"));
        // The 5 days come from the catalogue entry, as does the unit; the count is the starting 1
        // raised twice.
        QCOMPARE(added.daysLeft, 5);

        // A weight unit: no unit label, stored empty; on the list the needed quantity is the bare count.
        auto list = rig.addSheet(false);
        list->nameEdited("cherry");
        list->selectEntry(0);
        QCOMPARE(list->unitLabel(), QString());
        list->add();
        added = *rig.pantry->bySlug("cherry-tomato");
        QCOMPARE(added.count, 0);
        QCOMPARE(added.unit, QString());
        QCOMPARE(added.neededQty, std::optional<QString>("1"));

        // Typing after a pick drops it; an item at home moves onto the list.
        auto again = rig.addSheet(false);
        again->nameEdited("tom");
        again->selectEntry(0);
        // The text equals the name of the entry, yet any edit drops the pick. The product is found
        // again through its key, so the tomato added at home above is the one moved.
        again->nameEdited("Tomato");
        QVERIFY(!again->hasSelection());
        again->add();
        QCOMPARE(rig.pantry->bySlug("tomato")->count, 0);

        // A typed name: its slug, no unit, 7 days; symbols only get a stable key.
        auto typed = rig.addSheet(true);
        typed->nameEdited("Greek Yogurt 2%");
        typed->add();
        QCOMPARE(rig.pantry->bySlug("greek-yogurt-2")->daysLeft, 7);
        auto symbols = rig.addSheet(true);
        symbols->nameEdited("½");
        symbols->add();
        // A name with no letter or digit to build a slug from still needs a key of its own. With
        // an empty one, all such names would share a single entry, which the next check rules out.
        QVERIFY(rig.pantry->bySlug(itemKey("½")).has_value());
        QVERIFY(!rig.pantry->bySlug("").has_value());

        // Two names alike only in a digit are two items, each with its name.
        const int before = int(rig.pantry->items().size());
        // The names differ only in Cyrillic letters. A key made from the Latin letters and digits
        // alone would be "2" for both, and the second would land on the first.
        for (const char* name : {"Кефир 2", "Молоко 2"}) {
            auto cyrillic = rig.addSheet(true);
            cyrillic->nameEdited(QString::fromUtf8(name));
            cyrillic->add();
        }
        QCOMPARE(int(rig.pantry->items().size()), before + 2);
        QCOMPARE(rig.pantry->bySlug(itemKey(QString::fromUtf8("Молоко 2")))->name, QString::fromUtf8("Молоко 2"));
        // The first item still has a count of 1, so adding the second neither replaced it nor
        // raised it.
        QCOMPARE(rig.pantry->bySlug(itemKey(QString::fromUtf8("Кефир 2")))->count, 1);
    }
};

QTEST_MAIN(TestPantryScreenViewModel)
#include "tst_pantryscreenviewmodel.moc"
