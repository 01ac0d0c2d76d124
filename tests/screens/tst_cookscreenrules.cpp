// The cook screen's pure rules and its timeline: the cooking order with its
// cards, sides and gaps; the timeline's length and the scroll fade; the timer
// texts and states against a clock; the finish sheet's texts; the local
// estimate and the mix reader (well-formed and not); the timeline geometry;
// the planner's entries taken from a session.

#include "screens/cook/cookscreenrules.h"
#include "screens/cook/cooktimeline.h"

#include "../state/cookfixture.h"

#include <QTest>

using namespace CookScreenRules;
using namespace CookTimelineRules;

namespace {

// Takes the step count before the minutes, the reverse of testRecipe, so that most calls can leave
// the minutes at 30. The title is the id in capitals, which is why title() of recipe "a" gives
// "A".
Recipe recipe(const QString& id, int steps, int minutes = 30) { return testRecipe(id, id.toUpper(), minutes, steps); }

// "A1 A2 ^B B1" with sides "LRL": a card is "^" and its recipe's letter.
QString describe(const QList<Recipe>& recipes, const QList<PlannedStep>& steps, const QList<ListItem>& items) {
    // An item points at its recipe by position in recipes, and at its step by position in steps,
    // the planned order. A card's step is not read. The planned step holds a zero-based index
    // within its recipe, so 1 is added: index 0 of recipe "a" prints as A1.
    QStringList out;
    for (const ListItem& item : items) {
        const QString letter = recipes.at(item.recipe).id.left(1).toUpper();
        out.append(item.isBreak ? u'^' + letter : letter + QString::number(steps.at(item.step).index + 1));
    }
    return out.join(u' ');
}

// Writes L or R for a step and "-" for a card. alignRight() is read at the item's own position, so
// its result must have entries for the cards as well, or the steps after a card would be read at
// the wrong place.
QString sides(const QList<ListItem>& items) {
    QString out;
    const QList<bool> right = alignRight(items);
    for (qsizetype i = 0; i < items.size(); ++i)
        out += items.at(i).isBreak ? u'-' : right.at(i) ? u'R' : u'L';
    return out;
}

// Lists the space below each item, joined by commas. In the expected texts 22 stands between two
// steps, 8 on either side of a card and 0 after the last item.
QString gaps(const QList<ListItem>& items) {
    QStringList out;
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(QString::number(gapAfter(items, i)));
    return out.join(u',');
}

strictjson::Json parse(const char* text) { return strictjson::parse(text); }

// Packs a task into lane:start+duration#colour, with a star when the block shows its label.
// "STOVE:8+26#0*" is a labelled stove block from minute 8 to minute 34 in colour 0. One text per
// row lets a failure show the whole timeline at once.
QString describeTasks(const QList<CookTimelineTask>& tasks) {
    QStringList out;
    for (const CookTimelineTask& t : tasks)
        out.append(QStringLiteral("%1:%2+%3#%4%5")
                       .arg(CookTimelineRules::laneLabel(t.lane))
                       .arg(t.startMinute)
                       .arg(t.durationMinutes)
                       .arg(t.colorIndex)
                       .arg(t.showLabel ? QStringLiteral("*") : QString()));
    return out.join(u' ');
}

} // namespace

// Checks the rules as plain functions, with no view model behind them. Qt Test runs the private
// slots as test functions. A slot ending in _data fills a table first, and its partner then runs
// once per row and reads the columns by name with QFETCH, so a column name must be the same in
// both.
class TestCookScreenRules : public QObject {
    Q_OBJECT

private slots:
    // The three expected texts come from the same item list, written by describe(), sides() and
    // gaps(). In the last two one entry stands for one item, cards included, so their lengths must
    // agree with the item list.
    void order_data() {
        QTest::addColumn<QList<int>>("stepCounts");
        QTest::addColumn<bool>("optimized");
        QTest::addColumn<QString>("expectedItems");
        QTest::addColumn<QString>("expectedSides");
        QTest::addColumn<QString>("expectedGaps");
        // A single recipe gets no card, and then both strategies must give the same list.
        QTest::newRow("one recipe, classic") << QList<int>{3} << false << "A1 A2 A3"
                                             << "LRL"
                                             << "22,22,0";
        QTest::newRow("one recipe, optimized") << QList<int>{3} << true << "A1 A2 A3"
                                               << "LRL"
                                               << "22,22,0";
        // Cards do not reset the alternation: B1 follows three steps, so it hangs right.
        QTest::newRow("classic 3/1/2") << QList<int>{3, 1, 2} << false << "A1 A2 A3 ^B B1 ^C C1 C2"
                                       << "LRL-R-LR"
                                       << "22,22,8,8,8,8,22,0";
        // The optimized order takes the first step of each recipe, then the second steps, and so
        // on. B has run out after B1, so the second round is A2 C2 and the third just A3. There
        // are no cards, so the gaps stay 22 up to the last item.
        QTest::newRow("optimized 3/1/2") << QList<int>{3, 1, 2} << true << "A1 B1 C1 A2 C2 A3"
                                         << "LRLRLR"
                                         << "22,22,22,22,22,0";
        QTest::newRow("no recipes") << QList<int>{} << false << ""
                                    << ""
                                    << "";
        // B has no steps but still gets its card, so two cards stand next to each other with a gap
        // of 8. Neither counts for the sides: C1 is the third step and hangs left.
        QTest::newRow("a recipe without steps") << QList<int>{2, 0, 1} << false << "A1 A2 ^B ^C C1"
                                                << "LR--L"
                                                << "22,8,8,8,0";
    }
    void order() {
        QFETCH(QList<int>, stepCounts);
        QFETCH(bool, optimized);
        QList<Recipe> recipes;
        // Ids run a, b, c by position, and describe() relies on that because it prints the first
        // letter of the id.
        for (qsizetype i = 0; i < stepCounts.size(); ++i)
            recipes.append(recipe(QString(QChar(u'a' + int(i))), stepCounts.at(i)));
        const CookStrategy strategy = optimized ? CookStrategy::optimized : CookStrategy::classic;
        // The planned steps come first, and the list is built from them. The items hold positions
        // in this very list, so describe() must be given the same steps.
        const QList<PlannedStep> steps = buildSteps(recipes, strategy);
        const QList<ListItem> items = buildListItems(recipes, strategy, steps);
        QFETCH(QString, expectedItems);
        QFETCH(QString, expectedSides);
        QFETCH(QString, expectedGaps);
        QCOMPARE(describe(recipes, steps, items), expectedItems);
        QCOMPARE(sides(items), expectedSides);
        QCOMPARE(gaps(items), expectedGaps);
    }

    // One recipe is called by its own title and several by their number. The word "step" follows
    // the total, not the number done: "0 / 1 step" but "3 / 12 steps".
    void texts() {
        QCOMPARE(title({recipe("a", 1)}), QStringLiteral("A"));
        QCOMPARE(title({recipe("a", 1), recipe("b", 1), recipe("c", 1)}), QStringLiteral("3 recipes"));
        QCOMPARE(stepCountText(0, 1), QStringLiteral("0 / 1 step"));
        QCOMPARE(stepCountText(3, 12), QStringLiteral("3 / 12 steps"));
    }

    // The length comes from the mix's session when there is a mix, and from the estimate
    // otherwise. A mix that is there but unusable does not fall back to the estimate: it gives the
    // minimum of 1 minute.
    void timelineLength_data() {
        QTest::addColumn<QString>("mix"); // "" for none
        QTest::addColumn<int>("minutes");
        QTest::newRow("no mix: the estimate") << "" << 47;
        QTest::newRow("no session entry") << R"({"timeline":[]})" << 1;
        // 90 / 60 is 1.5, and a started minute counts as a whole one.
        QTest::newRow("90 s rounds up") << R"({"session":{"total_duration_seconds":90}})" << 2;
        // The fraction of a second goes before the division: 120.9 becomes 120, which is exactly 2
        // minutes. Rounding up 120.9 / 60 directly would give 3.
        QTest::newRow("fraction cut first") << R"({"session":{"total_duration_seconds":120.9}})" << 2;
        QTest::newRow("zero") << R"({"session":{"total_duration_seconds":0}})" << 1;
        // The result is held to 99999 minutes, because a number such as 1e300 has no int value to
        // convert to.
        QTest::newRow("huge") << R"({"session":{"total_duration_seconds":1e300}})" << 99999;
        // A number written as text is not converted. It counts as missing, and the minimum of 1
        // applies.
        QTest::newRow("text") << R"({"session":{"total_duration_seconds":"600"}})" << 1;
        QTest::newRow("session not a map") << R"({"session":[600]})" << 1;
    }
    void timelineLength() {
        QFETCH(QString, mix);
        std::optional<strictjson::Json> response;
        // Without a mix the optional stays unset, which is a different case from a response that
        // lacks its session. The estimate handed in is 47 on each row, so a result of 47 shows
        // that the fallback was taken.
        if (!mix.isEmpty())
            response = parse(mix.toUtf8().constData());
        QFETCH(int, minutes);
        QCOMPARE(timelineMinutes(response, 47), minutes);
    }

    // timelineProgress() takes elapsed milliseconds and a length in minutes. 1,800,000 ms of 60
    // minutes is 0.5. The share is capped at 1 when cooking runs past the end.
    void timelineBar() {
        QCOMPARE(timelineProgress(30 * 60'000, 60), 0.5);
        QCOMPARE(timelineProgress(59'999, 1), 59.0 / 60); // whole seconds
        QCOMPARE(timelineProgress(10 * 60'000, 0), 0.0);  // no length: empty bar
        QCOMPARE(timelineProgress(120 * 60'000, 60), 1.0);
        // Opening the timeline pushes the list down by 56, whatever the closed margin is made of.
        // The first argument is simply added to it: 24 gives 24 + 112 = 136 when closed.
        QCOMPARE(listTopMargin(0, true) - listTopMargin(0, false), 56.0);
        QCOMPARE(listTopMargin(24, false), 24.0 + 64 + 36 + 12);
    }

    void visibility_data() {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("visibility");
        // A screen 800 high.
        QTest::newRow("inside") << 100.0 << 200.0 << 1.0;
        // The bottom edge is at -50 + 120 = 70. Being half visible with 70 showing fits a fade 140
        // long, and the next row gives the same at the other edge, where 800 - 730 = 70.
        QTest::newRow("leaving at the top, bottom 70 below") << -50.0 << 120.0 << 0.5;
        QTest::newRow("entering at the bottom, 70 in") << 730.0 << 200.0 << 0.5;
        // The bottom edge is exactly at 0, so nothing shows. The next row is the mirror case, with
        // the top edge exactly at the screen's height.
        QTest::newRow("above the screen") << -200.0 << 200.0 << 0.0;
        QTest::newRow("below the screen") << 800.0 << 100.0 << 0.0;
        // The item reaches 900 past the top edge and 900 past the bottom one, far beyond the fade,
        // so the value is capped at 1. An item taller than the screen must not count as leaving
        // it.
        QTest::newRow("covering the screen") << -100.0 << 1000.0 << 1.0;
        QTest::newRow("far in at the top") << -10.0 << 400.0 << 1.0;
    }
    void visibility() {
        QFETCH(double, top);
        QFETCH(double, height);
        QFETCH(double, visibility);
        QCOMPARE(scrollVisibility(top, height, 800), visibility);
    }

    // The first argument is the value in use, the second the new one. A change of 0.004 is dropped
    // and the old value kept, while a change of 0.01 is taken, so tiny scroll movements do not
    // cause updates.
    void settling() {
        QCOMPARE(settleVisibility(0.5, 0.504), 0.5);
        QCOMPARE(settleVisibility(0.5, 0.51), 0.51);
        QCOMPARE(settleVisibility(0, 1), 1.0);
    }

    // Minutes are not padded and do not turn into hours, so 3600 seconds read 60:00. A negative
    // time, as for a timer past its end, reads 0:00.
    void timerText_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("45") << 45 << "0:45";
        QTest::newRow("65") << 65 << "1:05";
        QTest::newRow("300") << 300 << "5:00";
        QTest::newRow("600") << 600 << "10:00";
        QTest::newRow("3600") << 3600 << "60:00";
        QTest::newRow("negative") << -5 << "0:00";
    }
    void timerText() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatTimer(seconds), text);
    }

    // Each row looks at a timer of 300 seconds afterMs after its start. The done column is the
    // state of the step, not of the timer: it hides the Completed button and changes nothing else.
    void timerStates_data() {
        QTest::addColumn<bool>("hasTimer");
        QTest::addColumn<qint64>("afterMs");
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QString>("timeLeft");
        // With no timer the pill shows the whole length to be started, and there is no time left
        // to tell.
        QTest::newRow("idle") << false << qint64(0) << false << int(CookTimerState::Idle) << "5:00" << 0.0 << false
                              << "";
        QTest::newRow("just started") << true << qint64(0) << false << int(CookTimerState::Running) << "5:00" << 0.0
                                      << true << "5:00 left";
        QTest::newRow("a minute in") << true << qint64(60'000) << false << int(CookTimerState::Running) << "4:00" << 0.2
                                     << true << "4:00 left";
        // 299,999 ms count as 299 whole seconds, so one second is left and the progress is 299 /
        // 300. Rounding up instead would show 0:00 while the timer is still running.
        QTest::newRow("last second") << true << qint64(299'999) << false << int(CookTimerState::Running) << "0:01"
                                     << 299.0 / 300 << true << "0:01 left";
        // The timer is finished at exactly its length, not just after it. The text goes back to
        // the whole length, since the time left would only be 0:00.
        QTest::newRow("ready") << true << qint64(300'000) << false << int(CookTimerState::Finished) << "Ready · 5:00"
                               << 1.0 << true << "Ready";
        QTest::newRow("done, running: no Completed") << true << qint64(1000) << true << int(CookTimerState::Running)
                                                     << "4:59" << 1.0 / 300 << false << "4:59 left";
        // 900 seconds are three times the length, and the progress still stops at 1.
        QTest::newRow("done, ready: no Completed") << true << qint64(900'000) << true << int(CookTimerState::Finished)
                                                   << "Ready · 5:00" << 1.0 << false << "Ready";
    }
    void timerStates() {
        QFETCH(bool, hasTimer);
        QFETCH(qint64, afterMs);
        QFETCH(bool, done);
        // The timer holds its start time, and the view is worked out from the difference to the
        // time handed in. The fake clock therefore moves the timer on without waiting.
        FakeClock clock;
        const CookTimer timer{QStringLiteral("a:0"), clock.now(), 300};
        clock.advanceMs(afterMs);
        // A null pointer means that no timer was started. The length is handed in separately,
        // because the idle pill needs it when there is no timer to read it from.
        const TimerView view = timerView(hasTimer ? &timer : nullptr, 300, done, clock.now());
        QFETCH(int, state);
        QCOMPARE(int(view.state), state);
        QFETCH(QString, text);
        QCOMPARE(view.text, text);
        QFETCH(double, progress);
        QCOMPARE(view.progress, progress);
        QFETCH(bool, completed);
        QCOMPARE(view.showCompleted, completed);
        QFETCH(QString, timeLeft);
        QCOMPARE(view.timeLeft, timeLeft);
    }

    // A timer is named once for what it is: its step's instruction (the start
    // of a long one) and its whole length, never the time left.
    void timerNames_data() {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("name");
        // The full stop goes because a comma and the time follow the instruction.
        QTest::newRow("short, its full stop dropped") << "Rest the dough." << 600 << "Timer, Rest the dough, 10:00";
        // The first 24 characters end inside "pepper", so the name goes back to the last whole
        // word, "and", and adds an ellipsis.
        QTest::newRow("long, cut at a word")
            << "Season with salt and pepper, then stir well." << 60 << "Timer, Season with salt and…, 1:00";
        // The first 24 characters end right after "uncovered", whose comma is the 25th, so that
        // word is dropped as a whole. The comma then left behind "gently" goes too, and no comma
        // stands before the ellipsis.
        QTest::newRow("a word cut with its comma")
            << "Simmer gently, uncovered, until thick" << 45 << "Timer, Simmer gently…, 0:45";
        // There is no word boundary to go back to, so the word itself is cut after 24 characters.
        QTest::newRow("one long word") << "Supercalifragilisticexpialidocious" << 5
                                       << "Timer, Supercalifragilisticexpi…, 0:05";
        QTest::newRow("spaces folded") << "  Bake\n at 200 °C  " << 1500 << "Timer, Bake at 200 °C, 25:00";
        // An empty instruction drops its part together with the comma, so the name does not hold
        // two commas in a row.
        QTest::newRow("no instruction") << "" << 90 << "Timer, 1:30";
    }
    void timerNames() {
        QFETCH(QString, instruction);
        QFETCH(int, seconds);
        QFETCH(QString, name);
        QCOMPARE(timerName(instruction, seconds), name);
    }

    // The step number comes in as finished text, with its leading zero, and is put in unchanged.
    void timerDone() {
        QCOMPARE(timerDoneText(QStringLiteral("Chicken Curry"), QStringLiteral("02")),
                 QStringLiteral("Timer done: Chicken Curry, step 02"));
    }

    // The message depends on the steps left, total minus done, and the warning on the running
    // timers alone. Both change their noun between one and several: 5 - 3 gives "2 steps", 5 - 4
    // gives "1 step".
    void finishTexts_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("running");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("warning");
        QTest::newRow("3 of 5, one running")
            << 3 << 5 << 1 << "You still have 2 steps not marked done. Finishing will end the session anyway."
            << "1 timer still running — they'll be cancelled.";
        QTest::newRow("one left, two running")
            << 4 << 5 << 2 << "You still have 1 step not marked done. Finishing will end the session anyway."
            << "2 timers still running — they'll be cancelled.";
        // Nothing running gives an empty warning, not a sentence about 0 timers.
        QTest::newRow("all done") << 5 << 5 << 0 << "All steps complete — nicely done."
                                  << "";
    }
    void finishTexts() {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(QString, message);
        QCOMPARE(finishMessage(done, total), message);
        QFETCH(int, running);
        QFETCH(QString, warning);
        QCOMPARE(runningTimersWarning(running), warning);
    }

    void plannerFromSession() {
        // Three sources of portions: a is not in the plan and keeps its 4 servings, b has 3 in the
        // plan, which wins over its 2 servings, and c has 0 servings and is raised to 1.
        Recipe a = recipe("a", 1);
        a.servings = 4;
        Recipe b = recipe("b", 1);
        b.servings = 2;
        Recipe c = recipe("c", 1);
        c.servings = 0; // at least one portion
        // The plan holds b, and x that the session never cooked.
        const CookedPlan cooked = cookedPlan({a, b, c}, {{QStringLiteral("x"), 9}, {QStringLiteral("b"), 3}});
        // The meals follow the order of the session's recipes, not that of the plan. A plan entry
        // whose recipe is not in the session is dropped, so without recipes there are no meals at
        // all.
        QCOMPARE(cooked.meals, (QList<CookedPlan::Meal>{{a, 4}, {b, 3}, {c, 1}}));
        QVERIFY(cookedPlan({}, {{QStringLiteral("b"), 3}}).meals.isEmpty());
    }

    // ---- the timeline ----

    void crossedClamp() {
        // The arguments are value, low, high. When low is above high, low wins for a value on
        // either side: 5 and 20 both give 10. std::clamp must not be used for this, as its
        // behaviour is undefined when the bounds are crossed.
        QCOMPARE(clampLowFirst(5, 10, 3), 10);
        QCOMPARE(clampLowFirst(0, 2, 1), 2);
        QCOMPARE(clampLowFirst(7, 2, 9), 7);
        QCOMPARE(clampLowFirst(0.5, 1.0, 0.0), 1.0);
        QCOMPARE(clampLowFirst(20.0, 10.0, 5.0), 10.0);
    }

    // 25, 100, 150, 300 and 600 each divide into exactly five intervals. 26 is the first length
    // that a step of 5 would no longer cover in five, so the step becomes 10.
    void interval_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("step");
        QTest::newRow("25") << 25 << 5;
        QTest::newRow("26") << 26 << 10;
        QTest::newRow("100") << 100 << 20;
        QTest::newRow("150") << 150 << 30;
        QTest::newRow("300") << 300 << 60;
        QTest::newRow("600") << 600 << 120;
        QTest::newRow("601") << 601 << 60;
    }
    void interval() {
        QFETCH(int, total);
        QFETCH(int, step);
        QCOMPARE(pickInterval(total), step);
    }

    // Marks stand at multiples of the interval, starting at 0. The end gets one only if it falls
    // on a multiple: 25 does with a step of 5, while 26 has a step of 10 and stops at 20.
    void ruler() {
        QCOMPARE(rulerMinutes(25), (QList<int>{0, 5, 10, 15, 20, 25}));
        QCOMPARE(rulerMinutes(26), (QList<int>{0, 10, 20}));
        QVERIFY(rulerMinutes(0).isEmpty());
        // A label starts 16 to the left of its mark. Minute 25 of 25 is at 250 on a track 250
        // wide, so its label starts at 234, and the first one starts at -16, outside the track.
        QCOMPARE(rulerLabelX(0, 25, 250), -16.0);
        QCOMPARE(rulerLabelX(25, 25, 250), 234.0);
    }

    void estimate_data() {
        QTest::addColumn<QList<int>>("minutes");
        QTest::addColumn<bool>("optimized");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("expected");
        // The numbers fit a fifth of the time for prep (8), 15 % for rest (6) and what is left for
        // the main block (40 - 8 - 6 = 26). Only the main block shows its label.
        QTest::newRow("one of 40") << QList<int>{40} << false << 40 << "PREP:0+8#0 STOVE:8+26#0* REST:34+6#0";
        // In classic order the second recipe starts where the first one ends, at minute 30. Its
        // rest is 15 % of 20, which is 3. For the first recipe 4.5 is rounded up to 5.
        QTest::newRow("classic 30 + 20")
            << QList<int>{30, 20} << false << 50
            << "PREP:0+6#0 STOVE:6+19#0* REST:25+5#0 PREP:30+4#1 STOVE:34+13#1* REST:47+3#1";
        // A fifth of 5 is 1, and prep is raised to 2. Rest is raised to 2 as well, which leaves 5
        // - 2 - 2 = 1 for the main block.
        QTest::newRow("5 minutes: minimums") << QList<int>{5} << false << 5 << "PREP:0+2#0 STOVE:2+1#0* REST:3+2#0";
        // Crossed bounds: prep and rest 2 through 1; nothing fails.
        QTest::newRow("1 minute") << QList<int>{1} << false << 1 << "PREP:0+2#0 STOVE:2+1#0* REST:3+2#0";
        // The recipes overlap: the first starts at 0 and the last is placed so that it ends with
        // the total, 71 - 60 = 11.
        QTest::newRow("optimized 30 and 60 in 71")
            << QList<int>{30, 60} << true << 71
            << "PREP:0+6#0 STOVE:6+19#0* REST:25+5#0 PREP:11+12#1 STOVE:23+39#1* REST:62+9#1";
        // 50 - 90 would start the last recipe at -40. The start is held at 0 instead, and the
        // blocks then run on to minute 90, past the total.
        QTest::newRow("optimized, the last longer than the total")
            << QList<int>{10, 90} << true << 50
            << "PREP:0+2#0 STOVE:2+6#0* REST:8+2#0 PREP:0+18#1 STOVE:18+58#1* REST:76+14#1";
        QTest::newRow("no recipes") << QList<int>{} << false << 50 << "";
        QTest::newRow("no total") << QList<int>{30} << false << 0 << "";
    }
    void estimate() {
        QFETCH(QList<int>, minutes);
        QList<Recipe> recipes;
        for (qsizetype i = 0; i < minutes.size(); ++i)
            recipes.append(recipe(QString(QChar(u'a' + int(i))), 1, minutes.at(i)));
        QFETCH(bool, optimized);
        QFETCH(int, total);
        QFETCH(QString, expected);
        const QList<CookTimelineTask> tasks =
            buildCookTasks(recipes, optimized ? CookStrategy::optimized : CookStrategy::classic, total);
        QCOMPARE(describeTasks(tasks), expected);
    }

    // This recipe's main block goes to the oven lane, while a recipe such as "a" goes to the
    // stove. The times are those of any recipe of 40 minutes, so the lane has no effect on them.
    // The block carries the recipe's title as its label.
    void estimateLabelsAndOven() {
        Recipe bowl = testRecipe(QStringLiteral("buddha-bowl"), QStringLiteral("Buddha bowl"), 40, 2);
        const QList<CookTimelineTask> tasks = buildCookTasks({bowl}, CookStrategy::classic, 40);
        QCOMPARE(describeTasks(tasks), QStringLiteral("PREP:0+8#0 OVEN:8+26#0* REST:34+6#0"));
        QCOMPARE(tasks.at(1).label, QStringLiteral("Buddha bowl"));
        QCOMPARE(mainLaneFor(recipe("a", 1)), CookLane::Stove);
    }

    void mix_data() {
        QTest::addColumn<QString>("mix");
        QTest::addColumn<QString>("expected");
        // The start of 90 seconds is 1.5 minutes and rounds to 2. 1500 / 60 is exactly 25.
        QTest::newRow("the example: oven, 90 s, 1500 s") << R"({"session":{"total_duration_seconds":3600},"timeline":[
                 {"lane_id":"oven_1","starts_at_second":90,"duration_seconds":1500,"sources":[{"recipe_id":"a"}]}]})"
                                                         << "OVEN:2+25#0";
        // The names need not match exactly: "oven_2" is the oven, and "stovetop_front" and
        // "slow_cooker" are both the stove. Elsewhere is_attended decides: false means rest, true
        // or missing means prep. An empty entry is valid and takes the defaults, start 0 and 1
        // minute.
        QTest::newRow("lanes") << R"({"session":{"total_duration_seconds":3600},"timeline":[
                 {"lane_id":"oven_2"},{"lane_id":"stovetop_front"},{"lane_id":"slow_cooker"},
                 {"lane_id":"counter","is_attended":false},{"lane_id":"counter","is_attended":true},
                 {"lane_id":"counter"},{}]})"
                               << "OVEN:0+1#0 STOVE:0+1#0 STOVE:0+1#0 REST:0+1#0 PREP:0+1#0 PREP:0+1#0 PREP:0+1#0";
        QTest::newRow("20 s rounds to 0 and is raised to 1")
            << R"({"session":{"total_duration_seconds":3600},"timeline":[{"duration_seconds":20}]})"
            << "PREP:0+1#0";
        // 6000 seconds are 100 minutes, but a block is held to the timeline's length, here the
        // minimum of 1. The start is not held to it: 150 / 60 = 2.5 rounds to 3.
        QTest::newRow("no session: 1 s long") << R"({"timeline":[{"duration_seconds":6000,"starts_at_second":150}]})"
                                              << "PREP:3+1#0";
        QTest::newRow("session under a second: crossed bounds")
            << R"({"session":{"total_duration_seconds":0},"timeline":[{"duration_seconds":600}]})"
            << "PREP:0+1#0";
        QTest::newRow("fractions cut, then rounded")
            << R"({"session":{"total_duration_seconds":3600},"timeline":[{"starts_at_second":89.9,"duration_seconds":90.5}]})"
            << "PREP:1+2#0";
        // A recipe seen again gets its first number back, and the entry without sources takes a
        // number of its own, 2. The numbers run on to 4 here, and recipeColor() is what leads that
        // back to the first colour.
        QTest::newRow("colours by first appearance, wrapping")
            << R"({"session":{"total_duration_seconds":3600},"timeline":[
                 {"sources":[{"recipe_id":"a"}]},{"sources":[{"recipe_id":"b"}]},{"sources":[{"recipe_id":"a"}]},
                 {"sources":[]},{"sources":[{"recipe_id":"c"}]},{"sources":[{"recipe_id":"d"}]}]})"
            << "PREP:0+1#0 PREP:0+1#1 PREP:0+1#0 PREP:0+1#2 PREP:0+1#3 PREP:0+1#4";
        // A field of the wrong type drops the whole entry, whereas a missing one takes its
        // default. Only the last entry is left, and its colour 0 shows that the dropped ones used
        // up no number.
        QTest::newRow("wrong types skip their entry") << R"({"session":{"total_duration_seconds":3600},"timeline":[
                 {"starts_at_second":"90"},{"lane_id":3},{"is_attended":"no"},{"duration_seconds":[1]},
                 {"sources":{"recipe_id":"a"}},{"sources":["a"]},{"sources":[{"recipe_id":7}]},"entry",
                 {"lane_id":"oven","starts_at_second":60}]})"
                                                      << "OVEN:1+1#0";
        // The start stops at the largest int and the duration at 99999 minutes, the same limit as
        // the timeline's length.
        QTest::newRow("huge numbers saturate")
            << R"({"session":{"total_duration_seconds":1e300},"timeline":[{"starts_at_second":1e300,"duration_seconds":1e300}]})"
            << "PREP:2147483647+99999#0";
        QTest::newRow("timeline not a list") << R"({"timeline":{"lane_id":"oven"}})"
                                             << "";
        QTest::newRow("no timeline") << R"({"session":{"total_duration_seconds":60}})"
                                     << "";
        QTest::newRow("not a map") << R"([1,2])"
                                   << "";
    }
    void mix() {
        QFETCH(QString, mix);
        QFETCH(QString, expected);
        const QList<CookTimelineTask> tasks = buildCookTasksFromMix(parse(mix.toUtf8().constData()));
        QCOMPARE(describeTasks(tasks), expected);
        // Blocks read from a mix do not show a label, unlike the main blocks of the local
        // estimate.
        for (const CookTimelineTask& task : tasks)
            QVERIFY(!task.showLabel);
    }

    void colours() {
        const AppPalette palette = AppPalette::linen();
        QCOMPARE(recipeColor(0, palette), QColor::fromRgba(0xFFD2833A));
        QCOMPARE(recipeColor(1, palette), QColor::fromRgba(0xFF3D4A1F));
        QCOMPARE(recipeColor(2, palette), QColor::fromRgba(0xFF6B8E3D));
        QCOMPARE(recipeColor(3, palette), QColor::fromRgba(0xFFC77B3F));
        // Four colours take turns, so 4 gives the first again and -1 the last. A bare -1 % 4 is -1
        // in C++ and would point before the first colour.
        QCOMPARE(recipeColor(4, palette), QColor::fromRgba(0xFFD2833A));
        QCOMPARE(recipeColor(-1, palette), QColor::fromRgba(0xFFC77B3F));
    }

    // Widths and positions are minutes / total * track: 60 / 120 * 300 = 150. The minimum width of
    // 10 wins even over a narrower track, which is the crossed case of clampLowFirst().
    void geometry() {
        QCOMPARE(blockWidth(1, 120, 300), 10.0); // at least 10
        QCOMPARE(blockWidth(60, 120, 300), 150.0);
        QCOMPARE(blockWidth(240, 120, 300), 300.0); // at most the track
        QCOMPARE(blockWidth(1, 120, 5), 10.0);      // a track under 10: crossed bounds
        QCOMPARE(blockX(30, 120, 300), 75.0);
        QCOMPARE(markerX(60, 120, 300), 150.0);
        QCOMPARE(markerX(500, 120, 300), 300.0); // beyond the end: the right end
        QCOMPARE(markerX(-5, 120, 300), 0.0);
        // With a total of 0 the marker stays at the left end instead of dividing by zero.
        QCOMPARE(markerX(5, 0, 300), 0.0);
    }

    // Without tasks there are no rows at all. With some, the four lanes are there in a fixed
    // order, including those without a task, as the oven is here.
    void lanesOfTasks() {
        QVERIFY(lanes({}).isEmpty());
        const QList<CookTimelineLane> rows = lanes(buildCookTasks({recipe("a", 1)}, CookStrategy::classic, 40));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).label, QStringLiteral("OVEN"));
        QCOMPARE(rows.at(0).tasks.size(), 0);
        QCOMPARE(rows.at(1).tasks.size(), 1);
        QCOMPARE(rows.at(3).label, QStringLiteral("REST"));
    }
};

// Runs the tests with a QCoreApplication and no window system. The .moc include below is needed
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCookScreenRules)
#include "tst_cookscreenrules.moc"
