#pragma once
// The user's onboarding answers and settings, with the weekly cook schedule and
// the daily meal reminders. Stored as JSON whose keys are the field names.

#include "data/optionalvalue.h"
#include "strictjson.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

struct CookScheduleEntry {
    Q_GADGET
    QML_VALUE_TYPE(cookScheduleEntry)
    Q_PROPERTY(int weekday MEMBER weekday)
    Q_PROPERTY(int hour MEMBER hour)
    Q_PROPERTY(int minute MEMBER minute)

public:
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
    Q_GADGET
    QML_VALUE_TYPE(mealReminderSettings)
    Q_PROPERTY(bool breakfastEnabled MEMBER breakfastEnabled)
    Q_PROPERTY(int breakfastHour MEMBER breakfastHour)
    Q_PROPERTY(int breakfastMinute MEMBER breakfastMinute)
    Q_PROPERTY(bool lunchEnabled MEMBER lunchEnabled)
    Q_PROPERTY(int lunchHour MEMBER lunchHour)
    Q_PROPERTY(int lunchMinute MEMBER lunchMinute)
    Q_PROPERTY(bool dinnerEnabled MEMBER dinnerEnabled)
    Q_PROPERTY(int dinnerHour MEMBER dinnerHour)
    Q_PROPERTY(int dinnerMinute MEMBER dinnerMinute)

public:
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
// lists without repeats. goal and prepStyle read as null in views when absent.
struct UserProfile {
    Q_GADGET
    QML_VALUE_TYPE(userProfile)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant goal READ goalOrNull)
    Q_PROPERTY(QStringList struggles MEMBER struggles)
    Q_PROPERTY(QVariant prepStyle READ prepStyleOrNull)
    Q_PROPERTY(int prepDaysPerWeek MEMBER prepDaysPerWeek)
    Q_PROPERTY(QStringList dietaryRestrictions MEMBER dietaryRestrictions)
    Q_PROPERTY(QStringList cuisinePreferences MEMBER cuisinePreferences)
    Q_PROPERTY(QStringList mealTypes MEMBER mealTypes)
    Q_PROPERTY(QStringList allergies MEMBER allergies)
    Q_PROPERTY(QStringList excludedIngredients MEMBER excludedIngredients)
    Q_PROPERTY(int householdSize MEMBER householdSize)
    Q_PROPERTY(QString measurementSystem MEMBER measurementSystem)
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(int timezoneOffset MEMBER timezoneOffset)
    Q_PROPERTY(bool onboardingComplete MEMBER onboardingComplete)
    Q_PROPERTY(bool notificationsEnabled MEMBER notificationsEnabled)
    Q_PROPERTY(QList<CookScheduleEntry> cookSchedule MEMBER cookSchedule)
    Q_PROPERTY(MealReminderSettings mealReminders MEMBER mealReminders)

public:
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

    [[nodiscard]] QVariant goalOrNull() const { return optionalToVariant(goal); }
    [[nodiscard]] QVariant prepStyleOrNull() const { return optionalToVariant(prepStyle); }

    friend bool operator==(const UserProfile&, const UserProfile&) = default;
};

Q_DECLARE_METATYPE(CookScheduleEntry)
Q_DECLARE_METATYPE(MealReminderSettings)
Q_DECLARE_METATYPE(UserProfile)
