// The plan wizard's view model over the real cart, pantry, cook session and
// mix service (against the fake backend): the frame's steps and haptics, the
// badge, the cards following the cart and the pantry, the grocery banner, the
// strategy choice, and every outcome of a launch with its log lines; the first
// two steps for a fixed cart and pantry as golden files (tests/data/golden/).

#include "screens/planwizard/planwizardviewmodel.h"

#include "../state/dbfixture.h"
#include "data/catalog.h"
#include "golden.h"
#include "logcapture.h"
#include "recordinghaptics.h"
#include "recordingmethodchannels.h"
#include "servicefixture.h"
#include "services/backendservice.h"
#include "services/catalogservice.h"
#include "services/mixservice.h"
#include "state/backendcontroller.h"
#include "state/cooksessioncontroller.h"
#include "state/pantrycontroller.h"
#include "viewmodelinputs.h"
#include "widgets/snackbarqueue.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a one-step recipe for two servings. Only the shown quantity differs from line to line;
// the numeric qty is 1 throughout, so the amounts the tests expect come from scaling qtyDisplay by
// portions over servings: "2 cloves" at 3 portions becomes 2 × 3 / 2, "3 cloves".
Recipe planned(const QString& id, const QString& name, int minutes, QList<std::pair<QString, QString>> lines) {
    Recipe r;
    r.id = id;
    r.name = name;
    r.minutes = minutes;
    r.servings = 2;
    for (const auto& [qty, ingredient] : lines) {
        Ingredient i;
        i.qtyDisplay = qty;
        i.name = ingredient;
        i.qty = 1;
        r.ingredients.append(i);
    }
    RecipeStep step;
    step.id = "step_0";
    step.instruction = "Cook";
    step.equipment = {"stovetop"};
    r.steps.append(step);
    return r;
}

// Holds everything the wizard needs, one instance per test. The member order matters: many members
// take references to earlier ones, so those must be constructed first, and vm comes last so that
// it is destroyed before the objects it was given pointers to.
struct Rig {
    DbFixture db;
    FakeAssetBundle assets;
    Catalog catalog{*db.database, assets};
    RecipeCatalog recipes{catalog};
    CartController cart;
    PantryController pantry{*db.database};
    ServiceFixture services;
    TempAppDirectories dirs;
    CatalogService ingredients{*services.connection, services.preferences, dirs};
    BackendService backendService{*services.connection, services.analytics};
    // Stays null unless withBackend() runs, so most rigs open a wizard that knows no usage
    // figures.
    std::unique_ptr<BackendController> backend;
    MixService mix{*services.connection, services.analytics};
    RecordingMethodChannels channels;
    CookSessionController session{catalog, db.preferences, channels, services.clock};
    SnackBarQueue snackBars{services.clock};
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
    std::unique_ptr<PlanWizardViewModel> vm;

    // A non-empty env goes to the service fixture as its environment; the default leaves the
    // fixture to its own setup.
    explicit Rig(const QByteArray& env = {}) : services(env) {
        // The two recipes share one ingredient, written "Garlic" here and "garlic" below, which is
        // what lets the tests check that rows are merged across recipes whatever the case.
        catalog.addImported(planned("curry", "Curry", 30, {{"2 cloves", "Garlic"}, {"1", "Onion"}}));
        catalog.addImported(planned("stew", "Stew", 45, {{"1 clove", "garlic"}, {"200 g", "Beans"}}));
        // The pantry loads asynchronously. Waiting here means a test's own items are added to a
        // loaded pantry, not one whose load is still under way.
        QVERIFY(waitUntil([this] { return pantry.isLoaded(); }));
    }

    // Must be called before open(), which hands the controller over only if it exists by then. It
    // waits for the stats so that the daily figures are there when the wizard first reads them.
    void withBackend() {
        backend = std::make_unique<BackendController>(backendService);
        QVERIFY(waitUntil([this] { return backend->hasStats(); }));
    }

    // Creates the view model, connects its inputs and only then calls start(). Returns a reference
    // into vm, valid until vm is reset or the rig ends. QVERIFY and QCOMPARE leave a function with
    // a plain return, so they have no place in a helper that returns a value.
    PlanWizardViewModel& open() {
        vm = std::make_unique<PlanWizardViewModel>();
        setInput(vm.get(), "recipes", &recipes);
        vm->setCart(&cart);
        vm->setPantry(&pantry);
        if (backend)
            vm->setBackend(backend.get());
        setInput(vm.get(), "cookSession", &session);
        setInput(vm.get(), "mix", &mix);
        setInput(vm.get(), "snackBars", &snackBars);
        setInput(vm.get(), "haptics", &feedback);
        vm->start();
        return *vm;
    }

    // Steps 0 → 2 with a strategy chosen, haptics cleared.
    PlanWizardViewModel& atStrategy(const QString& strategy) {
        // The cart must already hold a catalog recipe: with an empty plan next() does not advance,
        // and the wizard would never reach step 2.
        PlanWizardViewModel& w = open();
        w.next();
        w.next();
        w.chooseStrategy(strategy);
        haptics.clear();
        return w;
    }
};

} // namespace

// Each test builds its own Rig on the stack, so nothing carries over between them and they can run
// in any order. Slots ending in _data feed rows to the test of the same name, which runs once per
// row.
class TestPlanWizardViewModel : public QObject {
    Q_OBJECT

private slots:
    void stepsAndHaptics() {
        Rig rig;
        rig.cart.add("curry", 2);
        PlanWizardViewModel& vm = rig.open();
        QCOMPARE(vm.step(), 0);
        QVERIFY(!vm.showsBack());
        QCOMPARE(vm.stepCounter(), "1 / 3");
        QCOMPARE(vm.continueLabel(), "Continue");
        vm.back(); // the chevron closes; back does nothing on step 0
        QCOMPARE(vm.step(), 0);
        QVERIFY(rig.haptics.events().isEmpty());
        vm.next();
        vm.next();
        QCOMPARE(vm.step(), 2);
        QCOMPARE(vm.continueLabel(), "Start cooking");
        QVERIFY(!vm.canContinue());
        vm.next(); // disabled: nothing
        QCOMPARE(vm.step(), 2);
        // Opening the details is kept apart from choosing: the option is expanded now, yet
        // Continue stays disabled until chooseStrategy() runs. The expanded state is also what the
        // loop at the end finds collapsed again.
        vm.toggleDetails("optimized"); // expanding never selects
        QVERIFY(!vm.canContinue());
        vm.chooseStrategy("optimized");
        QVERIFY(vm.canContinue());
        vm.back();
        QCOMPARE(vm.step(), 1);
        vm.next();
        QVERIFY(vm.canContinue()); // the strategy is kept
        QCOMPARE(vm.strategy(), CookStrategy::optimized);
        // One event per call that took effect, in order: two nexts (light), the toggle
        // (selection), the choice (light), back (selection), the last next (light). The back on
        // step 0 and the disabled next leave no entry.
        QCOMPARE(rig.haptics.events(), (QStringList{"light", "light", "selection", "light", "selection", "light"}));
        // Re-entering the step starts its cards collapsed.
        for (const StrategyOption& option : vm.strategies()->rows())
            QVERIFY(!option.expanded);
    }

    void emptyPlanKeepsTheStep() {
        Rig rig;
        rig.cart.add("curry", 1);
        // This entry stays in the cart for the whole test, so the checks below tell a plan without
        // recipes apart from an empty cart.
        rig.cart.add("ghost", 1); // not in the catalog: left out
        PlanWizardViewModel& vm = rig.open();
        QCOMPARE(vm.recipeCards()->rows().size(), 1);
        // The cart holds two entries with one portion each; the unknown one adds to neither
        // number, and both words take their singular form.
        QCOMPARE(vm.recipesSubtitle(), "1 recipe · 1 portion");
        vm.next();
        // Created after the step change, so the signals it counts can only come from the removal
        // that follows.
        QSignalSpy frame(&vm, &PlanWizardViewModel::frameChanged);
        rig.cart.remove("curry");
        // The cart still has its unknown entry here, so the plan's emptiness goes by the recipes
        // found in the catalog, not by the number of cart entries.
        QVERIFY(vm.planEmpty());
        QCOMPARE(vm.step(), 1);
        QVERIFY(!vm.canContinue());
        QVERIFY(frame.count() > 0);
        QVERIFY(vm.pantryRows()->rows().isEmpty());
    }

    void cardsFollowCartAndPantry() {
        Rig rig;
        rig.cart.add("curry", 2);
        PlanWizardViewModel& vm = rig.open();
        // This is a copy of the row. It does not follow later changes, which is why the card is
        // read again after the pantry gets its garlic.
        PlanRecipeCard card = vm.recipeCards()->rows().at(0);
        QCOMPARE(card.needText, "2 NEED");
        QCOMPARE(card.lines.at(0).qty, "2 cloves");
        QVERIFY(card.canDecrement);
        // One portion is the floor for decrement(): taking a recipe out of the plan is left to
        // remove(), tested at the end.
        vm.decrement("curry"); // at 2 portions: goes to 1
        vm.decrement("curry"); // at 1: nothing, no haptic
        QCOMPARE(rig.cart.entryFor("curry")->mealPreps, 1);
        QCOMPARE(rig.haptics.events(), QStringList{"light"});
        vm.increment("curry");
        vm.increment("curry");
        // Portions went 2, 1, 2, 3. The recipe's "2 cloves" serve two, so three portions need 2 ×
        // 3 / 2 = 3 cloves.
        QCOMPARE(vm.recipeCards()->rows().at(0).lines.at(0).qty, "3 cloves");
        QCOMPARE(vm.recipeCards()->rows().at(0).portions, 3);

        PantryItem garlic;
        garlic.name = "Garlic";
        garlic.slug = "garlic";
        // The count decides what an item means: above zero it is at home and moves the line from
        // NEED to HAVE, while an item with count 0 is on the grocery list.
        garlic.count = 1;
        rig.pantry.add(garlic);
        card = vm.recipeCards()->rows().at(0);
        QCOMPARE(card.haveText, "1 HAVE");
        QCOMPARE(card.needText, "1 NEED");
        QVERIFY(card.lines.at(0).inPantry);

        vm.remove("curry");
        QVERIFY(!rig.cart.contains("curry"));
        QVERIFY(vm.planEmpty());
    }

    // The recipe cards and the pantry check for three recipes at their portions,
    // with items at home, on the grocery list and missing.
    void planGolden() {
        Rig rig;
        // The quantities cover a whole number, a fraction ("1/2") and a text without a number ("to
        // taste"), so the golden files also pin how each of them looks once scaled.
        rig.catalog.addImported(planned("bowl", "Grain bowl", 20,
                                        {{"1 cup", "Quinoa"},
                                         {"2 tbsp", "Olive oil"},
                                         {"1/2", "Lemon"},
                                         {"100 g", "Feta cheese"},
                                         {"1 clove", "Garlic"},
                                         {"to taste", "Salt"}}));
        // Adds a pantry item whose slug is derived from its name, lower-cased with hyphens for
        // spaces: "Sea salt" becomes "sea-salt". A count of 0 puts it on the grocery list.
        const auto add = [&rig](const QString& name, int count, const QString& unit = {}) {
            PantryItem item;
            item.name = name;
            item.slug = name.toLower().replace(u' ', u'-');
            item.count = count;
            item.unit = unit;
            rig.pantry.add(item);
        };
        add("Garlic", 4, "clove");
        // The recipe asks for "Olive oil" and, below, for "Salt". These longer names put the
        // matching of unequal names into the golden rows.
        add("Extra virgin olive oil", 1, "bottle");
        add("Sea salt", 1);
        add("Lemon", 0);
        add("Beans", 0, "can");
        // Against two servings these portions scale the recipes by 1.5, 2.5 and 0.5, so the golden
        // rows hold amounts scaled up as well as down, and garlic needed by all three recipes.
        rig.cart.add("curry", 3);
        rig.cart.add("stew", 5);
        rig.cart.add("bowl", 1);
        PlanWizardViewModel& vm = rig.open();
        QVERIFY_GOLDEN(Golden::rows(*vm.recipeCards()), QStringLiteral("planwizard-recipes"));
        // The recipe cards are captured on step 0 and the pantry check on step 1, each on the step
        // that shows it.
        vm.next();
        QVERIFY_GOLDEN(Golden::rows(*vm.pantryRows()), QStringLiteral("planwizard-pantry-check"));
    }

    void groceryBanner() {
        Rig rig;
        rig.cart.add("curry", 2);
        rig.cart.add("stew", 4);
        PlanWizardViewModel& vm = rig.open();
        vm.next();
        // The two recipes have four ingredient lines but three rows: garlic, onion and beans. The
        // shared garlic is counted once.
        QCOMPARE(vm.pantrySubtitle(), "3 to buy · 0 in list · 0 in pantry");
        QCOMPARE(vm.nudgeText(), "3 items not in your pantry");
        // Drops the event of the step change, so the next comparison sees only what adding to the
        // list causes.
        rig.haptics.clear();
        vm.addToGroceryList();
        QCOMPARE(rig.haptics.events(), QStringList{"light"});
        QCOMPARE(rig.snackBars.text(), "3 items added to your grocery list");
        QCOMPARE(rig.snackBars.currentDurationMs(), 2000);
        QVERIFY(!rig.snackBars.floating());
        QCOMPARE(vm.toBuyCount(), 0);
        // With nothing left to buy the subtitle drops its "to buy" part and words the list count
        // differently, instead of showing a zero.
        QCOMPARE(vm.pantrySubtitle(), "3 in grocery list · 0 in pantry");
        for (const PantryCheckRow& row : vm.pantryRows()->rows())
            QCOMPARE(row.badge, "IN LIST");
        // Garlic of both recipes, each at its portions: 2 cloves and 2 clove.
        const auto items = rig.pantry.items();
        const auto garlic =
            std::find_if(items.cbegin(), items.cend(), [](const PantryItem& i) { return i.slug == "garlic"; });
        QVERIFY(garlic != items.cend());
        // The item exists with count 0: it is wanted, not owned, so the wizard shows it as in the
        // list and not as in the pantry.
        QCOMPARE(garlic->count, 0);
        // The curry at 2 portions needs its 2 cloves as written; the stew at 4 needs 1 × 4 / 2 = 2
        // more. "cloves" and "clove" are summed as one unit.
        QCOMPARE(garlic->neededQty, "4 cloves");
        QCOMPARE(garlic->daysLeft, 7);
        rig.haptics.clear();
        vm.addToGroceryList(); // nothing left to buy
        QVERIFY(rig.haptics.events().isEmpty());
    }

    // "Tomato" and "Cherry tomato" both find the catalog's "Cherry tomatoes":
    // one grocery item, stored needing both rows' amounts, and the wizard
    // counts that one item, as stored.
    void rowsOfOneCatalogEntry_data() {
        // The two amounts as the recipes display them. Both recipes are cooked at their own two
        // servings, so no scaling enters the expected sum.
        QTest::addColumn<QString>("tomato");
        QTest::addColumn<QString>("cherry");
        QTest::addColumn<QString>("needed"); // "-": none
        // Amounts whose units differ cannot be added up, so both are kept, joined by a plus sign.
        QTest::newRow("units differ") << "3"
                                      << "2.5 pint"
                                      << "2.5 pint + 3";
        // Equal units are summed, 1 + 2.5 = 3.5, and the unit takes its plural.
        QTest::newRow("one unit") << "1 pint"
                                  << "2.5 pint"
                                  << "3.5 pints";
        // A row without an amount adds nothing: no stray plus sign and no zero.
        QTest::newRow("one without an amount") << ""
                                               << "2.5 pint"
                                               << "2.5 pint";
        // With no amount at all, the item is stored with no value, which the test spells "-". An
        // empty text stored instead would read as "" and fail the row.
        QTest::newRow("neither with an amount") << ""
                                                << ""
                                                << "-";
    }
    void rowsOfOneCatalogEntry() {
        QFETCH(QString, tomato);
        QFETCH(QString, cherry);
        QFETCH(QString, needed);
        Rig rig;
        // Puts the single entry both tomato names resolve to into the ingredient catalog. Basil
        // has no entry, and is stored under a slug from its own name.
        rig.ingredients.parseAndCache(strictjson::parse(
            R"([{"slug":"cherry-tomatoes","name":"Cherry tomatoes","unit":"pint","daysFresh":4,"aliases":[]}])"));
        rig.catalog.addImported(planned("salad", "Salad", 10, {{tomato, "Tomato"}, {"1 bunch", "Basil"}}));
        rig.catalog.addImported(planned("pasta", "Pasta", 20, {{cherry, "Cherry tomato"}}));
        rig.cart.add("salad", 2);
        rig.cart.add("pasta", 2);
        PlanWizardViewModel& vm = rig.open();
        // The catalog is handed over after start(), so this also relies on the view model taking
        // up a late input.
        setInput(&vm, "ingredients", &rig.ingredients);
        vm.next();
        // The check lists three rows, Tomato, Basil and Cherry tomato. Only storing them merges
        // the tomatoes, hence 3 here and 2 in the messages below.
        QCOMPARE(vm.nudgeText(), "3 items not in your pantry");
        vm.addToGroceryList();
        QCOMPARE(rig.snackBars.text(), "2 items added to your grocery list");
        QCOMPARE(vm.pantrySubtitle(), "2 in grocery list · 0 in pantry");
        QStringList stored;
        // Reads the rows from the database itself, as slug:count:amount, so a duplicate or an
        // amount that never got written shows up even if the pantry in memory looks right.
        for (const DbPantryItem& row : awaitTask(rig.db.database->allPantryItems()))
            stored.append(row.slug + u':' + QString::number(row.count) + u':' + row.neededQty.value_or("-"));
        // Sorted so that the comparison does not depend on the order in which the database returns
        // its rows.
        stored.sort();
        const QStringList expected{"basil:0:1 bunch", "cherry-tomatoes:0:" + needed};
        QCOMPARE(stored, expected);
        QCOMPARE(rig.pantry.bySlug("cherry-tomatoes")->neededQty.value_or("-"), needed);
    }

    void badge() {
        Rig rig;
        rig.withBackend();
        rig.cart.add("curry", 1);
        PlanWizardViewModel& vm = rig.open();
        QVERIFY(vm.badgeShown());
        QCOMPARE(vm.badgeText(), "1"); // 3 a day, 2 made
        QVERIFY(vm.badgeWarning());

        // The same cart without usage figures: the badge is hidden rather than showing a made-up
        // number.
        Rig none;
        none.cart.add("curry", 1);
        QVERIFY(!none.open().badgeShown());
    }

    // Every way a launch can end, through the real mix service.
    void launchOutcomes_data() {
        // The rows split in two. When the backend answers with an error status, the wizard stays
        // open and shows a snack bar. When the stream ends early or breaks, or no request is
        // needed, cooking starts anyway, at worst without a mix response.
        QTest::addColumn<QString>("strategy");
        QTest::addColumn<int>("recipes");
        QTest::addColumn<QString>("reply");
        // True when the cook screen opens and a session exists; false when the wizard stays on its
        // last step.
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("mixId"); // of the session's mix response; empty: none
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("snack");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<int>("requests");
        const QString calling = "[mix] calling /v1/mix for [curry, stew]";
        // "default" sets no reply, so the fake backend's own one for the mix endpoint is used,
        // which ends with a done event.
        QTest::newRow("done, then end") << "optimized" << 2 << "default" << true << "m1"
                                        << QStringList{calling, "[mix] progress: plan — Planning",
                                                       "[mix] success — mix_id: m1, timeline steps: 0"}
                                        << "" << false << 1;
        // The stream closes normally but never delivers a result. That is not logged as an error:
        // the session starts without a mix response.
        QTest::newRow("end without done")
            << "optimized" << 2 << "progress only" << true << ""
            << QStringList{calling, "[mix] progress: plan — Planning"} << "" << false << 1;
        QTest::newRow("429") << "optimized" << 2 << "429" << false << ""
                             << QStringList{calling,
                                            "[mix] API error 429 RATE_LIMITED: Try tomorrow (retryable: false)"}
                             << "Daily cook session limit reached (3/day). Try again tomorrow." << true << 1;
        // The body is HTML, so there is no error code to read; the logged code and message are
        // formed from the status. Being retryable gives the fixed, non-floating message, here
        // without naming the cause.
        QTest::newRow("retryable") << "optimized" << 2 << "503" << false << ""
                                   << QStringList{calling,
                                                  "[mix] API error 503 HTTP_503: Server error (503) (retryable: true)"}
                                   << "Could not build optimised plan." << false << 1;
        QTest::newRow("other failure")
            << "optimized" << 2 << "404" << false << ""
            << QStringList{calling, "[mix] API error 404 HTTP_404: Server error (404) (retryable: false)"}
            << "Could not optimize plan: Server error (404)" << true << 1;
        // The connection breaks inside the done event. The half-received result is dropped, the
        // failure is logged, and the session starts as it does for a stream without a result.
        QTest::newRow("cut stream") << "optimized" << 2 << "cut" << true << ""
                                    << QStringList{calling, "[mix] progress: plan — Planning", "[mix] network error: "}
                                    << "" << false << 1;
        QTest::newRow("one by one") << "classic" << 2 << "default" << true << ""
                                    << QStringList{"[mix] skipped — one by one uses local step order"} << "" << false
                                    << 0;
        // A single recipe leaves nothing to interleave, so no request is made although "optimized"
        // was chosen. The cook screen is still told "optimized".
        QTest::newRow("optimized, one recipe")
            << "optimized" << 1 << "default" << true << ""
            << QStringList{"[mix] skipped — one by one uses local step order"} << "" << false << 0;
    }
    void launchOutcomes() {
        QFETCH(QString, strategy);
        QFETCH(int, recipes);
        QFETCH(QString, reply);
        QFETCH(bool, started);
        QFETCH(QString, mixId);
        QFETCH(QStringList, log);
        QFETCH(QString, snack);
        QFETCH(bool, floating);
        QFETCH(int, requests);
        Rig rig;
        // The 429 text names the daily limit from the usage figures. (A done
        // event makes the figures refresh, which a rig that ends right after
        // would leave hanging: the other rows go without them.)
        if (reply == "429")
            rig.withBackend();
        FakeBackend& fake = rig.services.backend;
        // The blank line at the end closes a server-sent event; without it the event would not be
        // delivered.
        const QByteArray progress = "event: progress\ndata: {\"step\":\"plan\",\"message\":\"Planning\"}\n\n";
        if (reply == "progress only")
            fake.setReply("/v1/mix", FakeReply::events({progress}));
        else if (reply == "429")
            fake.setReply("/v1/mix",
                          FakeReply::json(
                              429, R"({"error":{"code":"RATE_LIMITED","message":"Try tomorrow","retryable":false}})"));
        else if (reply == "503")
            fake.setReply("/v1/mix", FakeReply::text(503, "text/html", "<h1>down</h1>"));
        else if (reply == "404")
            fake.setReply("/v1/mix", FakeReply::json(404, ""));
        else if (reply == "cut") {
            // The done event stops in the middle of its JSON and has no closing blank line, so it
            // can never count as received.
            FakeReply cut = FakeReply::events({progress, "event: done\ndata: {\"mix"});
            cut.cut = true;
            fake.setReply("/v1/mix", cut);
        }
        rig.cart.add("curry", 2);
        if (recipes > 1)
            rig.cart.add("stew", 1);
        // Drops the requests made while the rig was set up, such as those for the usage figures.
        fake.clearRecords();
        // Must exist before the launch, since it can only hold lines logged during its lifetime.
        LogCapture capture;
        PlanWizardViewModel& vm = rig.atStrategy(strategy);
        QSignalSpy opened(&vm, &PlanWizardViewModel::openCookScreen);
        vm.next();
        QCOMPARE(rig.haptics.events(), QStringList{"light"});
        if (requests > 0) {
            // Checked before the event loop runs again: mixing begins within next() itself, so the
            // button is already guarded while the request is on its way.
            QVERIFY(vm.mixing());
            QCOMPARE(vm.mixRecipeIds(), (QStringList{"curry", "stew"}));
        }
        // Covers the rows without a request too, where mixing may never have been on and the wait
        // ends at once.
        QVERIFY(waitUntil([&] { return !vm.mixing(); }, 10000));
        QCOMPARE(opened.count(), started ? 1 : 0);
        QCOMPARE(rig.session.hasSession(), started);
        // A started launch stays in Started, while a refused one returns to Idle, which is what
        // allows another try from the same step.
        QCOMPARE(vm.launchState(), started ? CookLaunch::State::Started : CookLaunch::State::Idle);
        if (started) {
            // The signal carries the recipe ids in the order they were added to the cart, then the
            // chosen strategy.
            QCOMPARE(opened.at(0).at(0).toStringList(),
                     recipes > 1 ? QStringList({"curry", "stew"}) : QStringList{"curry"});
            QCOMPARE(opened.at(0).at(1).toString(), strategy);
            QCOMPARE(rig.session.mixResponse().has_value(), !mixId.isEmpty());
            if (!mixId.isEmpty())
                QCOMPARE(rig.session.mixResponse()->at("mix_id").get<std::string>(), mixId.toStdString());
        } else {
            QCOMPARE(vm.step(), 2);
            QCOMPARE(vm.strategy(), CookStrategy::optimized);
        }
        QStringList mixLines = capture.startingWith("[mix]");
        // The text after the prefix is the network layer's own wording, so it is cut off and only
        // the fact of a network error is compared.
        if (!mixLines.isEmpty() && mixLines.last().startsWith("[mix] network error: "))
            mixLines.last() = "[mix] network error: ";
        QCOMPARE(mixLines, log);
        QCOMPARE(rig.snackBars.text(), snack);
        QCOMPARE(rig.snackBars.floating(), floating);
        QCOMPARE(fake.requests("/v1/mix").size(), requests);
        QCOMPARE(rig.cart.entries().size(), recipes); // the cart stays
    }

    void retryRunsAgain() {
        Rig rig;
        FakeBackend& fake = rig.services.backend;
        // A queued reply is used up by one request. The retry then gets the fake's default reply
        // and succeeds.
        fake.queueReply("/v1/mix", FakeReply::text(502, "text/html", "bad gateway"));
        rig.cart.add("curry", 1);
        rig.cart.add("stew", 1);
        PlanWizardViewModel& vm = rig.atStrategy("optimized");
        QSignalSpy opened(&vm, &PlanWizardViewModel::openCookScreen);
        vm.next();
        QVERIFY(waitUntil([&] { return rig.snackBars.actionLabel() == "Retry"; }));
        QCOMPARE(rig.snackBars.currentDurationMs(), 0); // stays until acted on
        QVERIFY(!rig.session.hasSession());
        // The action starts a new launch directly, with the strategy and recipes still in place;
        // the wizard does not go back a step.
        rig.snackBars.triggerAction();
        QVERIFY(vm.mixing());
        QVERIFY(opened.wait(10000));
        QCOMPARE(fake.requests("/v1/mix").size(), 2);
        QVERIFY(rig.session.mixResponse().has_value());
    }

    // "Start cooking" tapped again while the first failure's "Retry" shows,
    // and the backend refuses again: one "Retry" is offered, and it retries.
    void retryAfterTwoFailures() {
        Rig rig;
        FakeBackend& fake = rig.services.backend;
        // Two failures are queued for the first two launches, so only the third request reaches
        // the default reply.
        fake.queueReply("/v1/mix", FakeReply::text(502, "text/html", "bad gateway"));
        fake.queueReply("/v1/mix", FakeReply::text(503, "text/html", "busy"));
        rig.cart.add("curry", 1);
        rig.cart.add("stew", 1);
        PlanWizardViewModel& vm = rig.atStrategy("optimized");
        QSignalSpy opened(&vm, &PlanWizardViewModel::openCookScreen);
        vm.next();
        QVERIFY(waitUntil([&] { return rig.snackBars.actionLabel() == "Retry"; }));
        // Starts the second launch through the button, not the snack bar, so the first "Retry" is
        // still showing when this one begins.
        vm.next();
        QVERIFY(vm.mixing());
        QVERIFY(waitUntil([&] { return !vm.mixing(); }));
        QCOMPARE(fake.requests("/v1/mix").size(), 2);
        QCOMPARE(rig.snackBars.actionLabel(), QStringLiteral("Retry"));
        // Nothing queued behind the visible bar means the second failure did not stack its own
        // "Retry" on the first; otherwise an outdated one would turn up after the action.
        QCOMPARE(rig.snackBars.waiting(), 0);
        rig.snackBars.triggerAction();
        QVERIFY(vm.mixing());
        QVERIFY(opened.wait(10000));
        QCOMPARE(fake.requests("/v1/mix").size(), 3);
        QVERIFY(!rig.snackBars.showing());
    }

    // The wizard closes with its "Retry" showing: the snack bar goes with it
    // (it would cover the tab bar and retry nothing).
    void retryAfterClosingDoesNothing() {
        Rig rig;
        FakeBackend& fake = rig.services.backend;
        // Set for good rather than queued: a launch started by mistake would fail again, and the
        // request count at the end would give it away.
        fake.setReply("/v1/mix", FakeReply::text(502, "text/html", "bad gateway"));
        rig.cart.add("curry", 1);
        rig.cart.add("stew", 1);
        PlanWizardViewModel& vm = rig.atStrategy("optimized");
        vm.next();
        QVERIFY(waitUntil([&] { return rig.snackBars.actionLabel() == "Retry"; }));
        // Waits behind the "Retry", which has no time limit. Its turn can come only if closing the
        // wizard takes the "Retry" away.
        rig.snackBars.show(SnackBar{.text = "later", .actionLabel = {}, .floating = false, .durationMs = 0});
        vm.setMounted(false);
        QCOMPARE(rig.snackBars.text(), QStringLiteral("later")); // the next one follows
        rig.snackBars.clear();
        QVERIFY(!vm.mixing());
        // Destroys the view model while the queue lives on. The action triggered below would reach
        // a connection left behind.
        rig.vm.reset();
        rig.snackBars.show(SnackBar{.text = "x", .actionLabel = "Retry", .floating = false, .durationMs = 0});
        rig.snackBars.triggerAction(); // the wizard is gone: nobody listens
        QCOMPARE(fake.requests("/v1/mix").size(), 1);
        QVERIFY(!rig.session.hasSession());
    }

    void noBackendStartsWithoutTimeline() {
        // In this environment the mix call ends as a network error, logged once, and the launch
        // takes the same way out as a cut stream: cooking starts without a mix response.
        Rig rig("BACKEND_URL=\nAPI_TOKEN=\nMIXPANEL_TOKEN=\n");
        rig.cart.add("curry", 1);
        rig.cart.add("stew", 1);
        LogCapture capture;
        PlanWizardViewModel& vm = rig.atStrategy("optimized");
        QSignalSpy opened(&vm, &PlanWizardViewModel::openCookScreen);
        vm.next();
        QVERIFY(opened.wait(5000));
        QVERIFY(rig.session.hasSession());
        QVERIFY(!rig.session.mixResponse().has_value());
        QCOMPARE(capture.startingWith("[mix] network error: ").size(), 1);
    }

    void closingMidStreamAbortsTheRequest() {
        Rig rig;
        FakeBackend& fake = rig.services.backend;
        // The stream reports progress and holds its result back, which gives the test time to
        // close the wizard while the request is open.
        fake.setReply("/v1/mix",
                      FakeReply::events({"event: progress\ndata: {\"step\":\"plan\",\"message\":\"Planning\"}\n\n",
                                         "event: done\ndata: {\"mix_id\":\"late\",\"timeline\":[]}\n\n"},
                                        3000));
        rig.cart.add("curry", 1);
        rig.cart.add("stew", 1);
        LogCapture capture;
        PlanWizardViewModel& vm = rig.atStrategy("optimized");
        QSignalSpy opened(&vm, &PlanWizardViewModel::openCookScreen);
        vm.next();
        // The logged progress line proves that the stream is open and being read, so what follows
        // happens in mid-request and not before the connection exists.
        QVERIFY(waitUntil([&] { return capture.contains("[mix] progress: plan — Planning"); }));
        vm.next(); // a second tap while mixing does nothing
        QCOMPARE(fake.requests("/v1/mix").size(), 1);
        // Closing ends the mixing state at once, while the fake backend notices the dropped
        // connection only later; that is why the abort is waited for and mixing() is not.
        vm.setMounted(false);
        QVERIFY(!vm.mixing());
        QVERIFY(waitUntil([&] { return fake.abortedByClient() == 1; }));
        // The result named "late" must not open the cook screen or create a session once the
        // wizard has closed.
        QCOMPARE(opened.count(), 0);
        QVERIFY(!rig.session.hasSession());
        vm.next(); // gone: nothing starts again
        QCOMPARE(fake.requests("/v1/mix").size(), 1);
    }
};

// Runs the tests on a QCoreApplication: there is an event loop for the network, the timers and the
// waits, but no window system is needed. The moc include below is required because the Q_OBJECT
// class is defined in a source file.
QTEST_GUILESS_MAIN(TestPlanWizardViewModel)
#include "tst_planwizardviewmodel.moc"
