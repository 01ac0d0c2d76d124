#pragma once
// The small decisions of the today view as pure functions: the greeting, the
// count line of ready scans, the texts of the active-cook card and its timer
// pill, the meta line of an explore card and the subtitle of a prep.

#include "data/recipe.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>

namespace TodayRules {

// "Up late" before 5 and from 22, "Good morning" from 5, "Good afternoon" from
// 12, "Good evening" from 17.
[[nodiscard]] QString salutation(int hour);
// "Thursday.".
[[nodiscard]] QString greetingTitle(int weekday);
// "Good morning — here’s your day.".
[[nodiscard]] QString greetingLine(int hour);

// "1 scan to confirm", "2 scans to confirm".
[[nodiscard]] QString scansText(int count);

// The title of the active-cook card from the names of the session's recipes
// that the catalog holds: the name of one, "3 recipes · Optimized" (or "· One
// by one") for several, "Cooking" for none.
[[nodiscard]] QString cookTitle(const QStringList& names, CookStrategy strategy);
// "59m elapsed": whole minutes, never below 0.
[[nodiscard]] QString elapsedMinutes(std::chrono::milliseconds elapsed);

// At most one pill: finished timers first ("1 ready", "2 ready"), else running
// ones ("1 timer", "2 timers"), else none.
enum class PillKind { None, Ready, Running };
struct TimerPill {
    PillKind kind = PillKind::None;
    QString text;
    friend bool operator==(const TimerPill&, const TimerPill&) = default;
};
[[nodiscard]] TimerPill timerPill(int ready, int running);

// "35m · 420 cal"; "35m · —" without calories.
[[nodiscard]] QString exploreMeta(const Recipe& recipe);
// "12 Mar  •  Expires tomorrow".
[[nodiscard]] QString prepSubtitle(const QDate& cooked, int daysLeft);

} // namespace TodayRules
