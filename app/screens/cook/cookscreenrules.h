#pragma once
// The cook screen's decisions as pure functions: the order in which the steps
// are cooked, the list with its "UP NEXT" cards, the bubbles' sides and the gaps
// between rows, the page's title and texts, the timer control of a step, the
// timeline's length, the list's top margin and how far a bubble has come in
// from the screen's edge. Recipes here are those of the session that the
// catalog holds, in the session's order; ids it lacks are left out before.

#include "data/cartentry.h"
#include "data/recipe.h"
#include "screens/cook/cooklistitem.h"
#include "screens/weekplan/cookedplan.h"
#include "state/cooksession.h"
#include "strictjson.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace CookScreenRules {

// One step in cooking order: its recipe (a place in the recipes) and its
// 0-based place within that recipe; its number is index + 1.
struct PlannedStep {
    int recipe = 0;
    int index = 0;
    friend bool operator==(const PlannedStep&, const PlannedStep&) = default;
};

// A row of the list: a planned step, or the card before a recipe's steps.
struct ListItem {
    bool isBreak = false;
    int recipe = 0; // the step's recipe, or the recipe the card announces
    int step = -1;  // the step's place in the planned steps; -1 for a card
    friend bool operator==(const ListItem&, const ListItem&) = default;
};

// Classic: recipe after recipe. Optimized: every recipe's first step, then
// every second step, and so on; a recipe out of steps drops out of later passes.
[[nodiscard]] QList<PlannedStep> buildSteps(const QList<Recipe>& recipes, CookStrategy strategy);
// Classic with two recipes or more: a card before every recipe but the first.
// Otherwise the steps alone.
[[nodiscard]] QList<ListItem> buildListItems(const QList<Recipe>& recipes, CookStrategy strategy,
                                             const QList<PlannedStep>& steps);
// Per row: whether a step hangs from the right, which it does when an odd
// number of steps comes before it (cards do not count). False for cards.
[[nodiscard]] QList<bool> alignRight(const QList<ListItem>& items);
// Space below row `row`: 8 when it or the next row is a card, else 22; 0 after the last.
[[nodiscard]] int gapAfter(const QList<ListItem>& items, qsizetype row);

// The recipe's name for one recipe, else the count and " recipes".
[[nodiscard]] QString title(const QList<Recipe>& recipes);
// "3 / 12 steps", "0 / 1 step".
[[nodiscard]] QString stepCountText(int done, int total);

// The timeline's length in minutes: with the mix response, its session's
// "total_duration_seconds" (cut to whole seconds) in minutes rounded up,
// 1 … 99999, where a missing or mistyped value counts as 0 seconds; without
// one, the session's estimate.
[[nodiscard]] int timelineMinutes(const std::optional<strictjson::Json>& mixResponse, int totalMinutes);
// The elapsed whole seconds in minutes (the timeline's marker).
[[nodiscard]] double elapsedMinutes(qint64 elapsedMs);
// The closed timeline's bar: elapsed minutes over the timeline's, 0 … 1;
// empty without a timeline length.
[[nodiscard]] double timelineProgress(qint64 elapsedMs, int timelineMinutes);

// The list starts below the top bar and the timeline panel, whose open form
// takes 56 more.
[[nodiscard]] double listTopMargin(double topInset, bool timelineOpen);

// How much of a bubble shows as it enters or leaves the screen, 0 … 1: it
// fades within 140 px of the top and bottom edges; one covering the whole
// screen shows fully. `top` is its top edge in screen coordinates.
[[nodiscard]] double scrollVisibility(double top, double height, double screenHeight);
// The visibility to draw: the new one, unless it moved by 0.005 or less.
[[nodiscard]] double settleVisibility(double current, double target);

// A timer length as minutes and two-digit seconds: 45 → "0:45", 600 → "10:00".
[[nodiscard]] QString formatTimer(int seconds);

// The timer control of a step with a `seconds`-long timer, as `timer` stands
// at `now`: its look, its pill's label and what a screen reader hears when it
// comes to the pill ("0:42 left", "Ready"; nothing before it starts).
struct TimerView {
    CookTimerState::State state = CookTimerState::Idle;
    QString text;
    double progress = 0;
    bool showCompleted = false;
    QString timeLeft;
    friend bool operator==(const TimerView&, const TimerView&) = default;
};
[[nodiscard]] TimerView timerView(const CookTimer* timer, int seconds, bool done, const QDateTime& now);
// The timer pill's spoken name, the same whatever it shows, so that a screen
// reader does not read it anew each second it holds the focus: what it is, the
// start of its step's instruction (cut at a word, within 24 characters) and
// its length: "Timer, Season with salt and…, 1:00".
[[nodiscard]] QString timerName(const QString& instruction, int seconds);
// Told once as a timer runs out, with the step it belongs to:
// "Timer done: Chicken Curry, step 02".
[[nodiscard]] QString timerDoneText(const QString& recipeName, const QString& number);

// The finish sheet: how many steps are still open, and the warning about
// running timers ("" with none running).
[[nodiscard]] QString finishMessage(int done, int total);
[[nodiscard]] QString runningTimersWarning(int running);

// What the week planner gets when a cook ends: each recipe of the session, with
// the plan's portions when the plan still holds it, else the recipe's servings
// (at least 1).
[[nodiscard]] CookedPlan cookedPlan(const QList<Recipe>& recipes, const QList<CartEntry>& plan);

} // namespace CookScreenRules
