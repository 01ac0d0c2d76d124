/*
 * Turns profile values into the texts of the rows and works out the edited lists for the sheets.
 * The edit functions take their list by value and return the changed copy, so a caller's list
 * changes only when it assigns the result. No state is kept between calls.
 */
#include "profilerules.h"

#include "widgets/uifunctions.h"

#include <algorithm>

namespace ProfileRules {

QString dayName(int weekday) {
    static const QStringList names = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                      QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                                      QStringLiteral("Sun")};
    // Weekdays count from 1, so 3 reads index 2, "Wed". The range test has to come first because
    // at() must not get an index outside the list.
    return weekday >= 1 && weekday <= 7 ? names.at(weekday - 1) : QString();
}

QString scheduleSummary(const QList<CookScheduleEntry>& schedule) {
    if (schedule.isEmpty())
        return QStringLiteral("Not set");
    QStringList parts;
    for (const CookScheduleEntry& e : schedule)
        parts.append(dayName(e.weekday) + QStringLiteral(" · ") + UiFunctions::formatTime(e.hour, e.minute));
    return parts.join(QStringLiteral(", "));
}

QString goalSummary(const std::optional<QString>& goal) {
    if (!goal)
        return QStringLiteral("Not set");
    const QString label = OnboardingOptions::goals().labelOf(*goal);
    return label.isEmpty() ? *goal : label;
}

QString setSummary(const QStringList& selected, const OptionList& options) {
    QStringList labels;
    // Walking the options rather than the selection keeps the order of taps out of the text and
    // drops ids that no option has.
    for (const OnboardingOption& option : options.options)
        if (selected.contains(option.value))
            labels.append(option.label);
    if (labels.isEmpty())
        return QStringLiteral("None");
    if (labels.size() <= 2)
        return labels.join(QStringLiteral(", "));
    // Four labels A, B, C and D read "A, B +2".
    return labels.first(2).join(QStringLiteral(", ")) + QStringLiteral(" +%1").arg(labels.size() - 2);
}

QString exclusionSummary(const QStringList& excluded) {
    if (excluded.isEmpty())
        return QStringLiteral("None");
    const auto n = excluded.size();
    return QStringLiteral("%1 ingredient%2").arg(n).arg(n == 1 ? QString() : QStringLiteral("s"));
}

QString householdText(int size) {
    return QStringLiteral("%1 %2").arg(size).arg(size == 1 ? QStringLiteral("person") : QStringLiteral("people"));
}

QString measurementSummary(const QString& system) {
    return system == QStringLiteral("imperial") ? QStringLiteral("Imperial (lb, oz, fl oz)")
                                                : QStringLiteral("Metric (g, ml, kg)");
}

QString notificationsSummary(bool enabled) { return enabled ? QStringLiteral("On") : QStringLiteral("Off"); }

QList<CookScheduleEntry> toggleDay(QList<CookScheduleEntry> schedule, int weekday) {
    const auto sameDay = [weekday](const CookScheduleEntry& e) { return e.weekday == weekday; };
    if (std::any_of(schedule.cbegin(), schedule.cend(), sameDay)) {
        schedule.removeIf(sameDay);
        return schedule;
    }
    schedule.append({weekday, 10, 0});
    // The new entry is appended first and then sorted into place: weekdays 1, 5 with 3 toggled
    // become 1, 5, 3 and then 1, 3, 5.
    std::stable_sort(schedule.begin(), schedule.end(),
                     [](const CookScheduleEntry& a, const CookScheduleEntry& b) { return a.weekday < b.weekday; });
    return schedule;
}

// A weekday without an entry leaves the list unchanged. The hour and minute are stored without a
// range check, so the caller has to pass a valid time.
QList<CookScheduleEntry> setTime(QList<CookScheduleEntry> schedule, int weekday, int hour, int minute) {
    for (CookScheduleEntry& e : schedule) {
        if (e.weekday == weekday) {
            e = e.copyWith(hour, minute);
            break;
        }
    }
    return schedule;
}

QStringList toggleValue(QStringList selected, const QString& value) {
    // removeOne() is both the test and the edit: it returns false when the value is absent, and
    // only then is the value appended.
    if (!selected.removeOne(value))
        selected.append(value);
    return selected;
}

QString exclusionToAdd(const QStringList& items, const QString& typed) {
    // Normalising before the lookup makes " Cilantro " match a listed "cilantro". Blank input
    // becomes an empty text here and is returned as such.
    const QString text = typed.trimmed().toLower();
    return items.contains(text) ? QString() : text;
}

QString exclusionAddedText(const QString& item) { return item + QStringLiteral(" added to excluded ingredients"); }

QStringList removeExclusion(QStringList items, const QString& item) {
    items.removeOne(item);
    return items;
}

// The remainder sends both 0 and 12 to 0, which the dial shows as 12; 15 gives 3.
int hourOnDial(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

// The remainder turns a dial hour of 12 into 0 before the afternoon's 12 is added: 12 PM is 0 + 12
// = 12, 3 PM is 3 + 12 = 15.
int hourOfDay(int dialHour, bool pm) { return dialHour % 12 + (pm ? 12 : 0); }

} // namespace ProfileRules
