#pragma once
// The user's onboarding answers and settings, with the weekly cook schedule and
// the daily meal reminders. Stored as JSON whose keys are the field names.

#include "strictjson.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct CookScheduleEntry {
    int weekday = 1; // 1 = Monday ... 7 = Sunday
    int hour = 0;
    int minute = 0;

    [[nodiscard]] static CookScheduleEntry fromJson(const strictjson::Json& json);
    [[nodiscard]] strictjson::Json toJson() const;
    [[nodiscard]] CookScheduleEntry copyWith(int hour, int minute) const { return {weekday, hour, minute}; }
    // Weekday 1 to 7, hour 0 to 23, minute 0 to 59.
    [[nodiscard]] bool isValid() const;
    friend bool operator==(const CookScheduleEntry&, const CookScheduleEntry&) = default;
};

// The valid entries of a schedule, in order; each one dropped is logged. A
// schedule read from storage or handed to a setter passes through here, so a
// stored weekday 0 cannot reach the reminders.
[[nodiscard]] QList<CookScheduleEntry> validCookSchedule(const QList<CookScheduleEntry>& schedule);

struct MealReminderSettings {
    bool breakfastEnabled = false;
    int breakfastHour = 8;
    int breakfastMinute = 0;
    bool lunchEnabled = false;
    int lunchHour = 12;
    int lunchMinute = 30;
    bool dinnerEnabled = false;
    int dinnerHour = 18;
    int dinnerMinute = 30;

    [[nodiscard]] static MealReminderSettings fromJson(const strictjson::Json& json);
    [[nodiscard]] strictjson::Json toJson() const;
    [[nodiscard]] MealReminderSettings copyWith(std::optional<bool> breakfastEnabled = std::nullopt,
                                                std::optional<bool> lunchEnabled = std::nullopt,
                                                std::optional<bool> dinnerEnabled = std::nullopt) const;
    friend bool operator==(const MealReminderSettings&, const MealReminderSettings&) = default;
};

// Sets keep the order in which their elements were first added; they are held as
// lists without repeats.
struct UserProfile {
    QString name;
    std::optional<QString> goal;
    QStringList struggles;
    std::optional<QString> prepStyle;
    int prepDaysPerWeek = 3;
    QStringList dietaryRestrictions;
    QStringList cuisinePreferences;
    QStringList mealTypes;
    QStringList allergies;
    QStringList excludedIngredients; // a list: repeats allowed
    int householdSize = 1;
    QString measurementSystem = QStringLiteral("metric");
    QString language = QStringLiteral("en");
    int timezoneOffset = 0; // minutes east of UTC
    bool onboardingComplete = false;
    bool notificationsEnabled = false;
    QList<CookScheduleEntry> cookSchedule;
    MealReminderSettings mealReminders;

    [[nodiscard]] static UserProfile fromJson(const strictjson::Json& json);
    [[nodiscard]] strictjson::Json toJson() const;

    // Every field but `name` can be given; absent keeps the current value. The
    // clear flags make goal / prepStyle absent whatever value is given.
    struct Changes {
        std::optional<QString> goal;
        std::optional<QStringList> struggles;
        std::optional<QString> prepStyle;
        std::optional<int> prepDaysPerWeek;
        std::optional<QStringList> dietaryRestrictions;
        std::optional<QStringList> cuisinePreferences;
        std::optional<QStringList> mealTypes;
        std::optional<QStringList> allergies;
        std::optional<QStringList> excludedIngredients;
        std::optional<int> householdSize;
        std::optional<QString> measurementSystem;
        std::optional<QString> language;
        std::optional<int> timezoneOffset;
        std::optional<bool> onboardingComplete;
        std::optional<bool> notificationsEnabled;
        std::optional<QList<CookScheduleEntry>> cookSchedule;
        std::optional<MealReminderSettings> mealReminders;
        bool clearGoal = false;
        bool clearPrepStyle = false;
    };
    // Sets given here lose their repeats like sets read from JSON; a cook
    // schedule keeps only its valid entries, like one read from JSON.
    [[nodiscard]] UserProfile copyWith(const Changes& changes) const;

    friend bool operator==(const UserProfile&, const UserProfile&) = default;
};
