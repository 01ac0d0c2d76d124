// The cook screen's view model over a real cook session controller, cart and
// catalog on a fake clock: the session started after the first frame (or the
// running one kept), ticks that change values in place and never the list,
// a toggle that changes one row, the timer pills' haptics, a timer that runs
// out told to a screen reader, the finish and cancel flows (planner entries,
// cart, the activity's end) and ids the catalog does not hold; the timeline of
// a fixed plan in both strategies as golden files (tests/data/golden/).

#include "screens/cook/cookscreenviewmodel.h"

#include "../state/cookfixture.h"
#include "golden.h"
#include "recordinghaptics.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kCurry = QStringLiteral("t-curry"); // 3 steps, no timers
const QString kStew = QStringLiteral("t-stew");   // 2 steps
const QString kTimed = QStringLiteral("t-timed"); // 4 steps, timers on 0, 1 and 2

// The fourth step is left without a timer on purpose: timerPills() uses it to check that starting
// one there does nothing.
Recipe timedRecipe() {
    Recipe recipe = testRecipe(kTimed, QStringLiteral("Timed Roast"), 40, 4);
    recipe.steps[0].timerSeconds = 300;
    recipe.steps[1].timerSeconds = 60;
    recipe.steps[2].timerSeconds = 600;
    return recipe;
}

// Holds what the view model works on. The order of the members matters: recipes and clock are
// built from fixture, and feedback from haptics, so those must be declared before them. A test
// makes its view model after the Rig, so the view model is destroyed first.
struct Rig {
    CookFixture fixture;
    std::unique_ptr<CookSessionController> session;
    RecipeCatalog recipes{fixture.catalog};
    CartController cart;
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
    AppClock clock{fixture.clock};

    // The timed recipe goes into the catalog before the session controller is made. That is why
    // session is a pointer filled here and not a member built in the initializers.
    Rig() {
        fixture.catalog.addImported(timedRecipe());
        session = fixture.make();
    }

    // Sets up the view model as its page would: the properties, then the inputs, then start(). The
    // ids and the strategy matter only if firstFrameShown() has to start a session. Tests that
    // start one themselves pass an empty list, and the view model shows the running session right
    // after start().
    std::unique_ptr<CookScreenViewModel> open(const QStringList& ids,
                                              const QString& strategy = QStringLiteral("classic")) {
        auto vm = std::make_unique<CookScreenViewModel>();
        vm->setProperty("recipes", ids);
        vm->setProperty("strategy", strategy);
        vm->setSession(session.get());
        vm->setCatalog(&recipes);
        setInput(vm.get(), "cart", &cart);
        setInput(vm.get(), "haptics", &feedback);
        setInput(vm.get(), "clock", &clock);
        vm->start();
        return vm;
    }

    // The clock moves first, so that the session's tick finds the new time. However many seconds
    // are given, the session ticks once: tick(59) is one jump, not 59 ticks.
    void tick(int seconds = 1) {
        fixture.clock.advanceSeconds(seconds);
        session->tick();
    }
};

// A step's key is its recipe's id and its zero-based step, as in "t-curry:0". A card's key is
// "break:" and the id of the recipe it announces. Comparing the keys checks the order and the
// cards together.
QStringList keys(const RecordListModel<CookListItem>& model) {
    QStringList out;
    for (const CookListItem& row : model.rows())
        out.append(row.key);
    return out;
}

} // namespace

// The tests drive the view model through its public calls or through the session, and then look at
// the rows, signals, haptics and platform calls that follow. Time moves only through Rig::tick(),
// so the expected times are exact.
class TestCookScreenViewModel : public QObject {
    Q_OBJECT

private slots:
    void startsAfterTheFirstFrame() {
        Rig rig;
        auto vm = rig.open({kCurry, kStew}, QStringLiteral("optimized"));
        QVERIFY(!vm->active());
        QCOMPARE(vm->items()->rowCount(), 0);
        // The spy is made after open(), so it counts just what firstFrameShown() sets off.
        // Starting a session must rebuild the structure once, not once per recipe or step.
        QSignalSpy structure(vm.get(), &CookScreenViewModel::structureChanged);
        vm->firstFrameShown();
        QVERIFY(vm->active());
        QCOMPARE(rig.session->recipeIds(), (QStringList{kCurry, kStew}));
        QCOMPARE(rig.session->strategyName(), QStringLiteral("optimized"));
        QVERIFY(!rig.session->mixResponse());
        // The optimized strategy takes the recipes in turn: the first steps of both, the second
        // steps, then the curry's third, which has no partner. 3 + 2 steps make the 5 in the
        // count.
        QCOMPARE(keys(*vm->items()), (QStringList{"t-curry:0", "t-stew:0", "t-curry:1", "t-stew:1", "t-curry:2"}));
        QCOMPARE(vm->title(), QStringLiteral("2 recipes"));
        QCOMPARE(vm->stepCountText(), QStringLiteral("0 / 5 steps"));
        QCOMPARE(structure.count(), 1);
        // Only once.
        rig.session->endSession();
        // The session has been ended and the view model still has its ids. A second first frame
        // must not start them again, or a finished session would come back.
        vm->firstFrameShown();
        QVERIFY(!vm->active());
    }

    void keepsTheRunningSession() {
        Rig rig;
        rig.session->startSession({QStringLiteral("t-salad")}, CookStrategy::classic);
        auto vm = rig.open({kCurry, kStew});
        vm->firstFrameShown();
        // The session that was running wins: the two ids handed to the view model are not used,
        // neither added to it nor put in its place.
        QCOMPARE(rig.session->recipeIds(), QStringList{QStringLiteral("t-salad")});
        QCOMPARE(vm->title(), QStringLiteral("Grain Salad"));
        QCOMPARE(vm->totalSteps(), 4);
        // One recipe: no recipe name over the steps, no cards.
        for (const CookListItem& row : vm->items()->rows()) {
            QVERIFY(!row.isBreak);
            QVERIFY(row.recipeLabel.isEmpty());
        }
        // The number shown starts at 1 and has two digits, so row 1 reads "02". As the second step
        // it hangs on the right.
        QCOMPARE(vm->items()->rows().at(1).number, QStringLiteral("02"));
        QVERIFY(!vm->items()->rows().at(1).fromLeft);
    }

    void classicRowsHaveCards() {
        Rig rig;
        rig.session->startSession({kCurry, kStew}, CookStrategy::classic);
        auto vm = rig.open({});
        // These rows are there without a call to firstFrameShown(), because the session was
        // already running when the view model started.
        QCOMPARE(keys(*vm->items()),
                 (QStringList{"t-curry:0", "t-curry:1", "t-curry:2", "break:t-stew", "t-stew:0", "t-stew:1"}));
        const CookListItem card = vm->items()->rows().at(3);
        QVERIFY(card.isBreak);
        QCOMPARE(card.recipeName, QStringLiteral("Bean Stew"));
        // The card's letter is the first one of the recipe's title, "Bean Stew", not of its id,
        // which starts with "t-".
        QCOMPARE(card.fallbackLetter, QStringLiteral("B"));
        // With two recipes each step says which one it belongs to, in capitals. With a single
        // recipe this label is empty, as keepsTheRunningSession() checks.
        QCOMPARE(vm->items()->rows().at(0).recipeLabel, QStringLiteral("CHICKEN CURRY"));
        QCOMPARE(vm->items()->rows().at(2).gapAfter, 8);
        QVERIFY(!vm->items()->rows().at(4).fromLeft); // three steps before it
    }

    // Ten ticks with three running timers and a finished one: no reset, insert,
    // remove or move; values change only on the rows with a running timer.
    void ticksChangeValuesInPlace() {
        Rig rig;
        rig.session->startSession({kTimed, kCurry}, CookStrategy::classic);
        auto vm = rig.open({});
        // The tester watches the model for the whole test and reports a breach of the item model's
        // rules as a test failure.
        QAbstractItemModelTester tester(vm->items(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Started on the session itself, which takes a length, so the timer can run out after 1
        // second although the step's own length is 60.
        rig.session->startTimer(QStringLiteral("t-timed:1"), 1); // finished after a second
        rig.tick();
        for (const QString& key : {QStringLiteral("t-timed:0"), QStringLiteral("t-timed:2")})
            vm->startTimer(key);
        const int timedRows = 3;
        const QString timerNameBefore = vm->items()->rows().at(0).timerName;
        QVERIFY2(timerNameBefore.startsWith(QStringLiteral("Timer, ")) &&
                     timerNameBefore.endsWith(QStringLiteral(", 5:00")),
                 qPrintable(timerNameBefore));
        // The spies are made after the timers were started, so their counts cover the ten ticks
        // alone. A view that got a reset or a move here would rebuild or shift its rows every
        // second.
        QSignalSpy reset(vm->items(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(vm->items(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(vm->items(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(vm->items(), &QAbstractItemModel::rowsMoved);
        QSignalSpy layout(vm->items(), &QAbstractItemModel::layoutChanged);
        QSignalSpy changed(vm->items(), &QAbstractItemModel::dataChanged);
        QSignalSpy structure(vm.get(), &CookScreenViewModel::structureChanged);
        QSignalSpy elapsed(vm.get(), &CookScreenViewModel::elapsedChanged);
        // The roles that may change on a tick. "record" is among them because it hands out the
        // whole row, so it changes along with any of its values.
        const QList<int> valueRoles{vm->items()->roleOf("timerText"),  vm->items()->roleOf("progress"),
                                    vm->items()->roleOf("timerState"), vm->items()->roleOf("showCompleted"),
                                    vm->items()->roleOf("timeLeft"),   vm->items()->roleOf("record")};
        for (int i = 0; i < 10; ++i)
            rig.tick();
        QCOMPARE(reset.count() + inserted.count() + removed.count() + moved.count() + layout.count(), 0);
        QCOMPARE(structure.count(), 0);
        QCOMPARE(elapsed.count(), 10);
        // Rows 0 and 2 change once per tick, which makes 20 signals. The finished timer on row 1
        // has nothing new to show and must stay silent.
        QCOMPARE(changed.count(), 10 * 2); // the two running timers, every tick
        for (const QList<QVariant>& args : changed) {
            const int row = args.at(0).toModelIndex().row();
            QVERIFY(row == 0 || row == 2);
            // The first and the last index are the same, so a signal covers one row and does not
            // touch the rows between two timers.
            QCOMPARE(args.at(0), args.at(1));
            for (const int role : args.at(2).value<QList<int>>())
                QVERIFY2(valueRoles.contains(role), qPrintable(vm->items()->roleNames().value(role)));
        }
        // 300 - 10 = 290 seconds, which is 4:50.
        QCOMPARE(vm->items()->rows().at(0).timerText, QStringLiteral("4:50"));
        // What the pill is named by stays; the time left is its description.
        QCOMPARE(vm->items()->rows().at(0).timerName, timerNameBefore);
        QCOMPARE(vm->items()->rows().at(0).timeLeft, QStringLiteral("4:50 left"));
        QCOMPARE(vm->items()->rows().at(1).timeLeft, QStringLiteral("Ready"));
        QCOMPARE(vm->items()->rows().at(1).timerState, CookTimerState::Finished);
        // The text shows the step's own length of 60 seconds, not the 1 second this timer was
        // started with.
        QCOMPARE(vm->items()->rows().at(1).timerText, QStringLiteral("Ready · 1:00"));
        Q_UNUSED(timedRows)
    }

    // A timer that runs out is told once, with the step it belongs to; one
    // that ran out before the page came is not told.
    void finishedTimerIsTold() {
        Rig rig;
        Announcer announcer;
        rig.session->startSession({kTimed}, CookStrategy::classic);
        // This timer runs out before the view model exists, and it is still in the session when
        // the page opens. It must not be announced as if it had just finished.
        rig.session->startTimer(QStringLiteral("t-timed:0"), 1);
        rig.tick(2);
        auto vm = rig.open({});
        setInput(vm.get(), "announcer", &announcer);
        QSignalSpy told(&announcer, &Announcer::told);
        vm->startTimer(QStringLiteral("t-timed:1"));
        vm->startTimer(QStringLiteral("t-timed:2"));
        // Step 1 has a timer of 60 seconds. After 59 nothing may be told yet, and the next second
        // brings it to its end. The timer on step 2 has 600 seconds and is still running then.
        rig.tick(59);
        QCOMPARE(told.count(), 0);
        rig.tick();
        QCOMPARE(told.count(), 1);
        QCOMPARE(announcer.text(), QStringLiteral("Timer done: Timed Roast, step 02"));
        // The finished timer stays in the session, so later ticks see it again and must not repeat
        // the announcement.
        rig.tick(5);
        QCOMPARE(told.count(), 1);
    }

    void toggleChangesOneRow() {
        Rig rig;
        rig.session->startSession({kCurry}, CookStrategy::classic);
        auto vm = rig.open({});
        QSignalSpy changed(vm->items(), &QAbstractItemModel::dataChanged);
        QSignalSpy progress(vm.get(), &CookScreenViewModel::progressChanged);
        // One toggle must reach three places: the row's done value, the step count and the
        // haptics. It does so with one change in the list and one progress signal.
        vm->toggleStep(QStringLiteral("t-curry:1"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QVERIFY(changed.at(0).at(2).value<QList<int>>().contains(vm->items()->roleOf("done")));
        QVERIFY(vm->items()->rows().at(1).done);
        QCOMPARE(vm->stepCountText(), QStringLiteral("1 / 3 steps"));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(rig.haptics.events(), QStringList{QStringLiteral("light")});
        // Back again; a key that is not a step of the session changes nothing.
        vm->toggleStep(QStringLiteral("t-curry:1"));
        QVERIFY(!vm->items()->rows().at(1).done);
        // The curry has 3 steps, so there is no step 9. The session must not store such a key as
        // completed, since it would count towards the steps done.
        vm->toggleStep(QStringLiteral("t-curry:9"));
        QCOMPARE(rig.session->completedSteps(), QStringList());
    }

    // The haptics column holds the events in order. "Completed" gives two: its own medium one,
    // then the light one that marking a step as done gives in toggleChangesOneRow() too.
    void timerPills_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("haptics");
        QTest::addColumn<bool>("timerLeft");
        QTest::addColumn<bool>("done");
        QTest::newRow("stop the running pill") << "stop" << QStringList{"selection"} << false << false;
        QTest::newRow("dismiss Ready") << "dismiss" << QStringList{"heavy"} << false << false;
        QTest::newRow("Completed") << "complete" << QStringList{"medium", "light"} << false << true;
    }
    void timerPills() {
        QFETCH(QString, action);
        Rig rig;
        rig.session->startSession({kTimed}, CookStrategy::classic);
        auto vm = rig.open({});
        const QString key = QStringLiteral("t-timed:0");
        vm->startTimer(key);
        // The view model starts the timer with the length from the recipe's step, 300 seconds for
        // step 0.
        QCOMPARE(rig.session->remainingSeconds(key), 300);
        QVERIFY(rig.haptics.events().isEmpty());     // starting gives none
        vm->startTimer(QStringLiteral("t-timed:3")); // no timer length: nothing
        QVERIFY(!rig.session->hasTimer(QStringLiteral("t-timed:3")));
        // The three actions all remove the timer. Only completeTimer() also marks the step as
        // done. The clock does not move in this test, so all three meet a timer with its full time
        // left.
        if (action == QLatin1String("stop"))
            vm->stopTimer(key);
        else if (action == QLatin1String("dismiss"))
            vm->dismissTimer(key);
        else
            vm->completeTimer(key);
        QFETCH(QStringList, haptics);
        QCOMPARE(rig.haptics.events(), haptics);
        QFETCH(bool, timerLeft);
        QCOMPARE(rig.session->hasTimer(key), timerLeft);
        QFETCH(bool, done);
        QCOMPARE(rig.session->isStepDone(key), done);
        // Whatever the action, the pill goes back to idle and offers the whole length again, ready
        // for a new start.
        QCOMPARE(vm->items()->rows().at(0).timerState, CookTimerState::Idle);
        QCOMPARE(vm->items()->rows().at(0).timerText, QStringLiteral("5:00"));
    }

    void finishSheetTexts() {
        Rig rig;
        rig.session->startSession({kTimed}, CookStrategy::classic);
        auto vm = rig.open({});
        QSignalSpy shown(vm.get(), &CookScreenViewModel::showFinishSheet);
        // One of the four steps is done, so the message counts 4 - 1 = 3.
        vm->toggleStep(QStringLiteral("t-timed:3"));
        vm->startTimer(QStringLiteral("t-timed:0"));
        rig.session->startTimer(QStringLiteral("t-timed:1"), 1);
        rig.tick(2); // the second one is finished, which is not running
        // Asking only prepares the texts and shows the sheet. The session goes on until finish()
        // is called, so the user can still turn back.
        vm->requestFinish();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(vm->finishMessage(),
                 QStringLiteral("You still have 3 steps not marked done. Finishing will end the session anyway."));
        QCOMPARE(vm->finishWarning(), QStringLiteral("1 timer still running — they'll be cancelled."));
        // Nothing was ended by asking.
        QVERIFY(rig.session->hasSession());

        rig.session->endSession();
        vm->requestFinish();
        // The count is still 1 from the first request, so the sheet did not open a second time.
        QCOMPARE(shown.count(), 1); // without a session nothing
    }

    void finishing_data() {
        QTest::addColumn<bool>("stepDone");
        QTest::newRow("a step done: the planner") << true;
        QTest::newRow("nothing done: closed") << false;
    }
    void finishing() {
        QFETCH(bool, stepDone);
        Rig rig;
        // The cart is filled in another order than the session, stew before curry, so that the
        // order of the meals below shows which of the two is followed.
        rig.cart.add(kStew, 6);
        rig.cart.add(kCurry, 3);
        rig.cart.add(QStringLiteral("t-salad"), 2); // added while cooking: not cooked
        // "t-gone" is not in the catalog. The session takes the id, but no meal can be made from
        // it, so two meals are expected and not three.
        rig.session->startSession({kCurry, kStew, QStringLiteral("t-gone")}, CookStrategy::classic);
        auto vm = rig.open({});
        if (stepDone)
            vm->toggleStep(QStringLiteral("t-stew:0"));
        // Starting the session and toggling a step have left events of their own. They are cleared
        // so that the checks below see just what finish() causes.
        rig.haptics.clear();
        rig.fixture.channels.clearCalls();
        QSignalSpy planner(vm.get(), &CookScreenViewModel::openWeekPlanner);
        QSignalSpy closed(vm.get(), &CookScreenViewModel::closeRequested);
        vm->finish();
        QCOMPARE(rig.haptics.events(), QStringList{QStringLiteral("medium")});
        QVERIFY(!rig.session->hasSession());
        // The whole cart is emptied, with the salad that was not cooked, and also when no step was
        // done.
        QCOMPARE(rig.cart.count(), 0);
        QVERIFY(rig.fixture.channels.methods().contains(QStringLiteral("end")));
        // Exactly one of the two signals is sent. With at least one step done the planner opens
        // with the cooked meals, and with none the page just closes.
        QCOMPARE(planner.count(), stepDone ? 1 : 0);
        QCOMPARE(closed.count(), stepDone ? 0 : 1);
        if (stepDone) {
            // The session's recipes themselves, with the plan's portions.
            const CookedPlan cooked = planner.at(0).at(0).value<CookedPlan>();
            // The meals come in the session's order, curry then stew. Their portions are the
            // cart's 3 and 6, and the salad is left out because the session did not hold it.
            QCOMPARE(cooked.meals.size(), 2);
            QCOMPARE(cooked.meals.at(0).recipe, *rig.fixture.catalog.findRecipe(kCurry));
            QCOMPARE(cooked.meals.at(0).portions, 3);
            QCOMPARE(cooked.meals.at(1).recipe.id, kStew);
            QCOMPARE(cooked.meals.at(1).portions, 6);
        }
        QVERIFY(!vm->active());
    }

    void cancelling() {
        Rig rig;
        rig.cart.add(kCurry, 3);
        rig.session->startSession({kCurry}, CookStrategy::classic);
        auto vm = rig.open({});
        QSignalSpy dialog(vm.get(), &CookScreenViewModel::showCancelDialog);
        QSignalSpy closed(vm.get(), &CookScreenViewModel::closeRequested);
        // As with finishing, the request only shows the dialog, and cancelSession() is the step
        // that ends the session.
        vm->requestCancel();
        QCOMPARE(dialog.count(), 1);
        QVERIFY(rig.session->hasSession()); // asking ends nothing
        rig.fixture.channels.clearCalls();
        vm->cancelSession();
        QVERIFY(!rig.session->hasSession());
        QCOMPARE(closed.count(), 1);
        // Cancelling keeps the cart, unlike finishing, so the same plan can be cooked later. It
        // still ends the activity, and it gives no haptics.
        QCOMPARE(rig.cart.count(), 1);
        QVERIFY(rig.fixture.channels.methods().contains(QStringLiteral("end")));
        QVERIFY(rig.haptics.events().isEmpty());
    }

    void unknownIdsAreLeftOut() {
        Rig rig;
        rig.session->startSession({QStringLiteral("t-gone"), kStew}, CookStrategy::optimized);
        auto vm = rig.open({});
        // The unknown id is dropped before the recipes are counted, so this is a session of one
        // recipe: its own title, no recipe labels and no cards.
        QCOMPARE(vm->title(), QStringLiteral("Bean Stew"));
        QCOMPARE(vm->totalSteps(), 2);
        QVERIFY(!vm->multiRecipe());
        // A tick works on the rows that were built. It must not trip over the id without a recipe,
        // nor bring a row back for it.
        rig.tick();
        QCOMPARE(vm->items()->rowCount(), 2);

        // The view model stays open while the session is replaced and has to follow it. With no
        // known recipe left it shows an empty list and no timeline.
        rig.session->endSession();
        rig.session->startSession({QStringLiteral("t-gone")}, CookStrategy::classic);
        QCOMPARE(vm->items()->rowCount(), 0);
        QCOMPARE(vm->title(), QStringLiteral("0 recipes"));
        QVERIFY(!vm->hasTimeline());
        // Nothing is compared after this tick: it is enough that it gets through with an empty
        // list.
        rig.tick();
    }

    void timelineGolden_data() {
        QTest::addColumn<bool>("optimized");
        QTest::newRow("classic") << false;
        QTest::newRow("optimized") << true;
    }
    // Five recipes, one of them on the oven: the lanes, the ruler and the length.
    void timelineGolden() {
        QFETCH(bool, optimized);
        Rig rig;
        // Added before the session starts, so the catalog already knows the recipe when the rows
        // and lanes are built. It is the one whose main block goes to the oven.
        rig.fixture.catalog.addImported(
            testRecipe(QStringLiteral("buddha-bowl"), QStringLiteral("Buddha Bowl"), 35, 3));
        rig.session->startSession(
            {kCurry, QStringLiteral("buddha-bowl"), kStew, QStringLiteral("t-salad"), QStringLiteral("t-chili")},
            optimized ? CookStrategy::optimized : CookStrategy::classic);
        auto vm = rig.open({});
        // The lanes are written first, and one object with the length and the ruler's minutes is
        // added at the end, so one file holds the whole timeline.
        QJsonArray timeline = Golden::rows(vm->lanes());
        QJsonArray ruler;
        for (const int minute : vm->rulerMinutes())
            ruler.append(minute);
        timeline.append(QJsonObject{{"minutes", vm->timelineMinutes()}, {"ruler", ruler}});
        // The file's name is made from the row's tag, "cook-timeline-classic" or
        // "cook-timeline-optimized". Renaming a row above therefore makes the test look for
        // another file.
        QVERIFY_GOLDEN(timeline, QStringLiteral("cook-timeline-") + QLatin1String(QTest::currentDataTag()));
    }

    void timelineFollowsTheSession() {
        Rig rig;
        rig.session->startSession({kCurry, kStew}, CookStrategy::classic); // 30 + 20 minutes
        auto vm = rig.open({});
        // In classic order the recipes follow one another, so the length is the sum, 30 + 20. A
        // length of 50 gets a mark every 10 minutes.
        QCOMPARE(vm->timelineMinutes(), 50);
        QVERIFY(vm->hasTimeline());
        QCOMPARE(vm->lanes().size(), 4);
        QCOMPARE(vm->rulerMinutes(), (QList<int>{0, 10, 20, 30, 40, 50}));
        rig.tick(25 * 60);
        // 25 minutes are half of the 50. The time comes from the session's clock, so one big tick
        // does as well as 1500 small ones.
        QCOMPARE(vm->timelineProgress(), 0.5);
        QCOMPARE(vm->elapsedText(), QStringLiteral("25:00"));
        QSignalSpy open(vm.get(), &CookScreenViewModel::timelineOpenChanged);
        // The margin is compared with its own closed value, because only the 56 that opening adds
        // is of interest here, not the parts it is made of.
        const double closedMargin = vm->listTopMargin();
        vm->toggleTimeline();
        QVERIFY(vm->timelineOpen());
        QCOMPARE(vm->listTopMargin() - closedMargin, 56.0);
        QCOMPARE(rig.haptics.events(), QStringList{QStringLiteral("selection")});

        // A session with a mix response reads its timeline from it.
        rig.session->startSession({kCurry, kStew}, CookStrategy::optimized,
                                  strictjson::parse(R"({"session":{"total_duration_seconds":1800},
                                     "timeline":[{"lane_id":"oven_1","duration_seconds":600}]})"));
        // 1800 / 60 = 30 takes the place of the estimate, in the same view model and without
        // opening it again.
        QCOMPARE(vm->timelineMinutes(), 30);
        // The one entry of the mix is on the oven, which is the first lane. The stove below it is
        // empty, although the local estimate puts a recipe's main block there unless it belongs to
        // the oven, so no estimated blocks are mixed in.
        QCOMPARE(vm->lanes().at(0).tasks.size(), 1);
        QCOMPARE(vm->lanes().at(1).tasks.size(), 0);
    }
};

// The tests run without a window system: the view model is used directly, with no page loaded.
QTEST_GUILESS_MAIN(TestCookScreenViewModel)
#include "tst_cookscreenviewmodel.moc"
