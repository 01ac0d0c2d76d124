/*
 * Reads, writes and edits the user's profile with its cook schedule and meal reminders. Reading
 * fills missing fields from a default-constructed object, so the defaults need no second list
 * here. Lists treated as sets lose their duplicates, and schedule entries with an impossible day
 * or time are dropped, both when JSON is read and when copyWith applies a change; toJson writes
 * the fields as they stand. Edits go through copyWith, which returns a changed copy and leaves the
 * original untouched.
 */
#include "data/userprofile.h"

#include <QDebug>

using namespace strictjson;

namespace {

// A set held as a list: first occurrences only, in their order.
QStringList uniqueInOrder(const QStringList& elements) {
    // The list a, b, a becomes a, b. Each element is compared with the ones kept so far, which
    // takes quadratic time and suits short lists.
    QStringList set;
    set.reserve(elements.size());
    for (const QString& element : elements) {
        if (!set.contains(element))
            set.append(element);
    }
    return set;
}

QStringList readSet(const Json& json, std::string_view key) { return uniqueInOrder(optStringList(json, key)); }

// No change keeps the current list as it is; a given list replaces it whole, so an empty one
// clears the set.
QStringList changedSet(const std::optional<QStringList>& change, const QStringList& current) {
    return change ? uniqueInOrder(*change) : current;
}

int readInt(const Json& json, std::string_view key, int fallback) {
    return narrow<int>(optInteger(json, key, fallback), key);
}

// For fields whose number may carry a fraction, which is cut toward zero: 2.9 reads as 2. readInt
// goes through optInteger instead.
int readTruncated(const Json& json, std::string_view key, int fallback) {
    return narrow<int>(optTruncated(json, key, fallback), key);
}

Json optionalText(const std::optional<QString>& text) { return text ? str(*text) : Json(nullptr); }

} // namespace

// ---- CookScheduleEntry --------------------------------------------------------

CookScheduleEntry CookScheduleEntry::fromJson(const Json& json) {
    // All three fields are required, but their ranges are not checked here; isValid does that
    // later, so an entry can be read and then dropped.
    requireObject(json, "cookSchedule");
    CookScheduleEntry entry;
    entry.weekday = narrow<int>(requireInteger(json, "weekday"), "weekday");
    entry.hour = narrow<int>(requireInteger(json, "hour"), "hour");
    entry.minute = narrow<int>(requireInteger(json, "minute"), "minute");
    return entry;
}

bool CookScheduleEntry::isValid() const {
    return weekday >= 1 && weekday <= 7 && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

// Keeps the valid entries in their order and logs the rest, so one bad entry does not cost the
// user the whole schedule. Duplicates are kept.
QList<CookScheduleEntry> validCookSchedule(const QList<CookScheduleEntry>& schedule) {
    QList<CookScheduleEntry> valid;
    valid.reserve(schedule.size());
    for (const CookScheduleEntry& entry : schedule) {
        if (entry.isValid()) {
            valid.append(entry);
            continue;
        }
        qDebug().noquote() << QStringLiteral("[profile] dropped cook-schedule entry (weekday %1, hour %2, minute %3)")
                                  .arg(entry.weekday)
                                  .arg(entry.hour)
                                  .arg(entry.minute);
    }
    return valid;
}

Json CookScheduleEntry::toJson() const {
    Json json = Json::object();
    json["weekday"] = weekday;
    json["hour"] = hour;
    json["minute"] = minute;
    return json;
}

// ---- MealReminderSettings -----------------------------------------------------

MealReminderSettings MealReminderSettings::fromJson(const Json& json) {
    requireObject(json, "mealReminders");
    // Supplies the fallback for each missing field, so a partial object still gives complete
    // settings. Hours and minutes are not range-checked, unlike those of the cook schedule.
    const MealReminderSettings d;
    MealReminderSettings s;
    s.breakfastEnabled = optBool(json, "breakfastEnabled", d.breakfastEnabled);
    s.breakfastHour = readInt(json, "breakfastHour", d.breakfastHour);
    s.breakfastMinute = readInt(json, "breakfastMinute", d.breakfastMinute);
    s.lunchEnabled = optBool(json, "lunchEnabled", d.lunchEnabled);
    s.lunchHour = readInt(json, "lunchHour", d.lunchHour);
    s.lunchMinute = readInt(json, "lunchMinute", d.lunchMinute);
    s.dinnerEnabled = optBool(json, "dinnerEnabled", d.dinnerEnabled);
    s.dinnerHour = readInt(json, "dinnerHour", d.dinnerHour);
    s.dinnerMinute = readInt(json, "dinnerMinute", d.dinnerMinute);
    return s;
}

Json MealReminderSettings::toJson() const {
    Json json = Json::object();
    json["breakfastEnabled"] = breakfastEnabled;
    json["breakfastHour"] = breakfastHour;
    json["breakfastMinute"] = breakfastMinute;
    json["lunchEnabled"] = lunchEnabled;
    json["lunchHour"] = lunchHour;
    json["lunchMinute"] = lunchMinute;
    json["dinnerEnabled"] = dinnerEnabled;
    json["dinnerHour"] = dinnerHour;
    json["dinnerMinute"] = dinnerMinute;
    return json;
}

// Only the switches can change here; the times come along with the copy. A switch left out keeps
// its current value, and false counts as a given value.
MealReminderSettings MealReminderSettings::copyWith(std::optional<bool> newBreakfastEnabled,
                                                    std::optional<bool> newLunchEnabled,
                                                    std::optional<bool> newDinnerEnabled) const {
    MealReminderSettings s = *this;
    s.breakfastEnabled = newBreakfastEnabled.value_or(breakfastEnabled);
    s.lunchEnabled = newLunchEnabled.value_or(lunchEnabled);
    s.dinnerEnabled = newDinnerEnabled.value_or(dinnerEnabled);
    return s;
}

// ---- UserProfile --------------------------------------------------------------

UserProfile UserProfile::fromJson(const Json& json) {
    requireObject(json, "profile");
    const UserProfile d;
    UserProfile p;
    p.name = optString(json, "name", d.name);
    p.goal = optionalString(json, "goal");
    p.struggles = readSet(json, "struggles");
    p.prepStyle = optionalString(json, "prepStyle");
    p.prepDaysPerWeek = readTruncated(json, "prepDaysPerWeek", d.prepDaysPerWeek);
    p.dietaryRestrictions = readSet(json, "dietaryRestrictions");
    p.cuisinePreferences = readSet(json, "cuisinePreferences");
    p.mealTypes = readSet(json, "mealTypes");
    p.allergies = readSet(json, "allergies");
    // Excluded ingredients are an ordinary list, not a set: duplicates stay, here and in copyWith.
    p.excludedIngredients = optStringList(json, "excludedIngredients");
    p.householdSize = readTruncated(json, "householdSize", d.householdSize);
    p.measurementSystem = optString(json, "measurementSystem", d.measurementSystem);
    p.language = optString(json, "language", d.language);
    p.timezoneOffset = readTruncated(json, "timezoneOffset", d.timezoneOffset);
    p.onboardingComplete = optBool(json, "onboardingComplete", d.onboardingComplete);
    p.notificationsEnabled = optBool(json, "notificationsEnabled", d.notificationsEnabled);
    // Without a schedule the default one stays. Entries are read before they are judged: a
    // malformed one makes the whole profile fail to read, while a well-formed one out of range,
    // such as hour 25, is only dropped.
    if (const Json* schedule = optArray(json, "cookSchedule")) {
        QList<CookScheduleEntry> entries;
        entries.reserve(qsizetype(schedule->size()));
        for (const Json& element : *schedule)
            entries.append(CookScheduleEntry::fromJson(element));
        p.cookSchedule = validCookSchedule(entries);
    }
    if (const Json* reminders = optObject(json, "mealReminders"))
        p.mealReminders = MealReminderSettings::fromJson(*reminders);
    return p;
}

Json UserProfile::toJson() const {
    Json json = Json::object();
    json["name"] = str(name);
    // An unset goal is written as null rather than left out.
    json["goal"] = optionalText(goal);
    json["struggles"] = fromStringList(struggles);
    json["prepStyle"] = optionalText(prepStyle);
    json["prepDaysPerWeek"] = prepDaysPerWeek;
    json["dietaryRestrictions"] = fromStringList(dietaryRestrictions);
    json["cuisinePreferences"] = fromStringList(cuisinePreferences);
    json["mealTypes"] = fromStringList(mealTypes);
    json["allergies"] = fromStringList(allergies);
    json["excludedIngredients"] = fromStringList(excludedIngredients);
    json["householdSize"] = householdSize;
    json["measurementSystem"] = str(measurementSystem);
    json["language"] = str(language);
    json["timezoneOffset"] = timezoneOffset;
    json["onboardingComplete"] = onboardingComplete;
    json["notificationsEnabled"] = notificationsEnabled;
    Json schedule = Json::array();
    for (const CookScheduleEntry& entry : cookSchedule)
        schedule.push_back(entry.toJson());
    json["cookSchedule"] = std::move(schedule);
    json["mealReminders"] = mealReminders.toJson();
    return json;
}

// Fields absent from the changes keep their current values, and the name is carried over
// unchanged.
UserProfile UserProfile::copyWith(const Changes& c) const {
    UserProfile p = *this;
    // An empty optional already means no change, so removing the goal needs its own flag, and the
    // flag wins when a new goal is also given. The prep style follows the same rule.
    p.goal = c.clearGoal ? std::nullopt : (c.goal ? c.goal : goal);
    p.struggles = changedSet(c.struggles, struggles);
    p.prepStyle = c.clearPrepStyle ? std::nullopt : (c.prepStyle ? c.prepStyle : prepStyle);
    p.prepDaysPerWeek = c.prepDaysPerWeek.value_or(prepDaysPerWeek);
    p.dietaryRestrictions = changedSet(c.dietaryRestrictions, dietaryRestrictions);
    p.cuisinePreferences = changedSet(c.cuisinePreferences, cuisinePreferences);
    p.mealTypes = changedSet(c.mealTypes, mealTypes);
    p.allergies = changedSet(c.allergies, allergies);
    p.excludedIngredients = c.excludedIngredients.value_or(excludedIngredients);
    p.householdSize = c.householdSize.value_or(householdSize);
    p.measurementSystem = c.measurementSystem.value_or(measurementSystem);
    p.language = c.language.value_or(language);
    p.timezoneOffset = c.timezoneOffset.value_or(timezoneOffset);
    p.onboardingComplete = c.onboardingComplete.value_or(onboardingComplete);
    p.notificationsEnabled = c.notificationsEnabled.value_or(notificationsEnabled);
    // A new schedule is filtered as on reading, while the current one is copied unfiltered. If
    // every new entry is invalid the schedule ends up empty, not unchanged.
    p.cookSchedule = c.cookSchedule ? validCookSchedule(*c.cookSchedule) : cookSchedule;
    p.mealReminders = c.mealReminders.value_or(mealReminders);
    return p;
}
