/*
 * Turns recipes, a strategy and times into the values the cook page displays, with no state kept
 * between calls. The list is built in a chain: buildSteps() fixes the cooking order,
 * buildListItems() refers to those steps by place and slips in the cards, and alignRight() and
 * gapAfter() read the finished list. The first two must get the same recipes and strategy, as the
 * places index into both lists.
 */
#include "screens/cook/cookscreenrules.h"

#include "screens/cook/cooktimeline.h"
#include "widgets/uifunctions.h"

#include <algorithm>
#include <cmath>

namespace CookScreenRules {

QList<PlannedStep> buildSteps(const QList<Recipe>& recipes, CookStrategy strategy) {
    QList<PlannedStep> steps;
    if (strategy == CookStrategy::classic) {
        for (int r = 0; r < int(recipes.size()); ++r)
            for (int i = 0; i < int(recipes.at(r).steps.size()); ++i)
                steps.append({r, i});
        return steps;
    }
    // As many passes as the longest recipe has steps. Recipes of 3 and 1 steps give (0,0), (1,0),
    // (0,1), (0,2).
    qsizetype passes = 0;
    for (const Recipe& recipe : recipes)
        passes = std::max(passes, recipe.steps.size());
    for (int k = 0; k < int(passes); ++k)
        for (int r = 0; r < int(recipes.size()); ++r)
            if (recipes.at(r).steps.size() > k)
                steps.append({r, k});
    return steps;
}

QList<ListItem> buildListItems(const QList<Recipe>& recipes, CookStrategy strategy, const QList<PlannedStep>& steps) {
    QList<ListItem> items;
    if (strategy != CookStrategy::classic || recipes.size() < 2) {
        for (int s = 0; s < int(steps.size()); ++s)
            items.append({false, steps.at(s).recipe, s});
        return items;
    }
    // Where recipe r begins in steps, which works only because classic order keeps a recipe's
    // steps together. With 2 and 3 steps the rows are steps 0 and 1, the card of recipe 1, then
    // steps 2 to 4.
    int offset = 0;
    for (int r = 0; r < int(recipes.size()); ++r) {
        if (r > 0)
            items.append({true, r, -1});
        const int count = int(recipes.at(r).steps.size());
        for (int s = offset; s < offset + count && s < int(steps.size()); ++s)
            items.append({false, steps.at(s).recipe, s});
        offset += count;
    }
    return items;
}

QList<bool> alignRight(const QList<ListItem>& items) {
    QList<bool> sides;
    sides.reserve(items.size());
    int stepsBefore = 0;
    for (const ListItem& item : items) {
        // The count moves on only for steps, so a card between two steps does not break the
        // alternation.
        sides.append(!item.isBreak && stepsBefore % 2 == 1);
        if (!item.isBreak)
            ++stepsBefore;
    }
    return sides;
}

int gapAfter(const QList<ListItem>& items, qsizetype row) {
    if (row < 0 || row + 1 >= items.size())
        return 0;
    return items.at(row).isBreak || items.at(row + 1).isBreak ? 8 : 22;
}

QString title(const QList<Recipe>& recipes) {
    if (recipes.size() == 1)
        return recipes.first().name;
    return QStringLiteral("%1 recipes").arg(recipes.size());
}

QString stepCountText(int done, int total) {
    return QStringLiteral("%1 / %2").arg(done).arg(UiFunctions::countLabel(total, QStringLiteral("step")));
}

int timelineMinutes(const std::optional<strictjson::Json>& mixResponse, int totalMinutes) {
    if (!mixResponse)
        return totalMinutes;
    const double seconds = CookTimelineRules::mixSessionSeconds(*mixResponse).value_or(0);
    // 61 seconds give 2 minutes and 0 seconds give 1.
    return int(std::clamp(std::ceil(seconds / 60), 1.0, 99999.0));
}

double elapsedMinutes(qint64 elapsedMs) { return double(std::max<qint64>(0, elapsedMs) / 1000) / 60; }

double timelineProgress(qint64 elapsedMs, int timelineMinutes) {
    if (timelineMinutes <= 0)
        return 0;
    return std::clamp(elapsedMinutes(elapsedMs) / timelineMinutes, 0.0, 1.0);
}

double listTopMargin(double topInset, bool timelineOpen) { return topInset + 64 + (timelineOpen ? 92 : 36) + 12; }

double scrollVisibility(double top, double height, double screenHeight) {
    constexpr double band = 140;
    const double bottom = top + height;
    if (bottom <= 0 || top >= screenHeight)
        return 0;
    // The top edge is tested first, so a bubble crossing both edges is measured by its bottom.
    // With top -100 and height 170 the bottom is at 70, half the band, which gives 0.5.
    if (top < 0)
        return std::clamp(bottom / band, 0.0, 1.0);
    if (bottom > screenHeight)
        return std::clamp((screenHeight - top) / band, 0.0, 1.0);
    return 1;
}

// When the caller passes the value it last kept, slow moves add up until they pass the threshold:
// from 0.5, 0.504 is ignored and 0.506 is taken.
double settleVisibility(double current, double target) { return std::abs(target - current) > 0.005 ? target : current; }

QString formatTimer(int seconds) {
    const int s = std::max(0, seconds);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

TimerView timerView(const CookTimer* timer, int seconds, bool done, const QDateTime& now) {
    if (!timer)
        return {CookTimerState::Idle, formatTimer(seconds), 0, false, {}};
    if (timer->finished(now))
        return {CookTimerState::Finished, QStringLiteral("Ready · ") + formatTimer(seconds), 1, !done,
                QStringLiteral("Ready")};
    const int remaining = timer->remainingSeconds(now);
    // A 300-second timer with 240 left gives 0.2; a length of zero skips the division and gives 0.
    const double progress = seconds > 0 ? std::clamp(1 - double(remaining) / seconds, 0.0, 1.0) : 0;
    return {CookTimerState::Running, formatTimer(remaining), progress, !done,
            formatTimer(remaining) + QStringLiteral(" left")};
}

QString timerName(const QString& instruction, int seconds) {
    constexpr qsizetype longest = 24;
    const QString text = instruction.simplified();
    const bool cut = text.size() > longest;
    // Cut at the last space that keeps a word whole; one long word is cut.
    const qsizetype space = cut ? text.lastIndexOf(u' ', longest) : -1;
    // The search starts at index 24, so a word ending exactly at the limit survives whole. Without
    // a space the result is -1 and the cut falls at 24.
    QString shown = cut ? text.left(space > 0 ? space : longest) : text;
    // Trailing punctuation goes even from uncut text, so "Stir." becomes "Stir". Text of
    // punctuation alone ends up empty, and then only the length is spoken.
    while (!shown.isEmpty() && (shown.back().isPunct() || shown.back().isSpace()))
        shown.chop(1);
    if (cut && !shown.isEmpty())
        shown += u'…';
    const QString length = formatTimer(seconds);
    return shown.isEmpty() ? QStringLiteral("Timer, ") + length
                           : QStringLiteral("Timer, ") + shown + QStringLiteral(", ") + length;
}

QString timerDoneText(const QString& recipeName, const QString& number) {
    return QStringLiteral("Timer done: ") + recipeName + QStringLiteral(", step ") + number;
}

QString finishMessage(int done, int total) {
    const int remaining = total - done;
    if (remaining > 0)
        return QStringLiteral("You still have %1 not marked done. Finishing will end the session anyway.")
            .arg(UiFunctions::countLabel(remaining, QStringLiteral("step")));
    return QStringLiteral("All steps complete — nicely done.");
}

QString runningTimersWarning(int running) {
    if (running <= 0)
        return {};
    return UiFunctions::countLabel(running, QStringLiteral("timer")) +
           QStringLiteral(" still running — they'll be cancelled.");
}

CookedPlan cookedPlan(const QList<Recipe>& recipes, const QList<CartEntry>& plan) {
    CookedPlan cooked;
    cooked.meals.reserve(recipes.size());
    for (const Recipe& recipe : recipes) {
        const auto inPlan = std::find_if(plan.cbegin(), plan.cend(),
                                         [&](const CartEntry& entry) { return entry.recipeId == recipe.id; });
        // The first plan entry with the recipe's id wins and its portions are taken as they stand;
        // the minimum of 1 applies only to the servings.
        cooked.meals.append({recipe, inPlan != plan.cend() ? inPlan->mealPreps : std::max(1, recipe.servings)});
    }
    return cooked;
}

} // namespace CookScreenRules
