#pragma once
// The small decisions of the profile tab and its sheets, as pure functions:
// the one-line summaries of the rows, the edits the sheets make to their
// working copies, and the 12-hour clock of the time picker.

#include "data/userprofile.h"
#include "screens/onboarding/onboardingoptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ProfileRules {

inline constexpr int minHousehold = 1;
inline constexpr int maxHousehold = 20;

// "Mon" .. "Sun" for weekday 1 .. 7; empty for any other weekday.
[[nodiscard]] QString dayName(int weekday);

// "Not set" for no entries, else "Mon · 10:00 AM, Thu · 7:30 PM" in list order.
[[nodiscard]] QString scheduleSummary(const QList<CookScheduleEntry>& schedule);
// "Not set" without a goal; the goal's label, or the id itself when no goal has it.
[[nodiscard]] QString goalSummary(const std::optional<QString>& goal);
// "None" when no id names an option; else the labels in option-list order:
// one or two joined with ", ", more as the first two and " +N".
[[nodiscard]] QString setSummary(const QStringList& selected, const OptionList& options);
// "None", "1 ingredient", "3 ingredients".
[[nodiscard]] QString exclusionSummary(const QStringList& excluded);
// "1 person", "2 people".
[[nodiscard]] QString householdText(int size);
// "Imperial (lb, oz, fl oz)" for "imperial", anything else "Metric (g, ml, kg)".
[[nodiscard]] QString measurementSummary(const QString& system);
[[nodiscard]] QString notificationsSummary(bool enabled);

// The schedule sheet's day chip: without an entry of that weekday, one at
// 10:00 is added and the list sorted by weekday (stable); with one, every
// entry of that weekday goes.
[[nodiscard]] QList<CookScheduleEntry> toggleDay(QList<CookScheduleEntry> schedule, int weekday);
// The first entry of the weekday takes the time, in its place; nothing else changes.
[[nodiscard]] QList<CookScheduleEntry> setTime(QList<CookScheduleEntry> schedule, int weekday, int hour, int minute);
// A chip of a multi-select sheet: removes the value when present, else appends it.
[[nodiscard]] QStringList toggleValue(QStringList selected, const QString& value);

// What an entry of the exclusions field adds: trimmed and in lower case;
// nothing (an empty text) when that is empty or already listed.
[[nodiscard]] QString exclusionToAdd(const QStringList& items, const QString& typed);
// "cilantro added to excluded ingredients".
[[nodiscard]] QString exclusionAddedText(const QString& item);
// Without the first entry equal to `item`.
[[nodiscard]] QStringList removeExclusion(QStringList items, const QString& item);

// The 12-hour clock: 0 and 12 read 12, 13 .. 23 less 12.
[[nodiscard]] int hourOnDial(int hour);
// Back to 0 .. 23: 12 AM is 0, 12 PM is 12.
[[nodiscard]] int hourOfDay(int dialHour, bool pm);

} // namespace ProfileRules
