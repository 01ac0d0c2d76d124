#pragma once
// The onboarding answers collected so far. Nothing of it is stored until the
// questionnaire completes; leaving the app mid-way loses it. Sets are ordered
// lists without repeats (the order in which ids were chosen is the order
// reported to analytics); a page hands back a new set rather than editing one.
// `referralSource` is for analytics only and never reaches the profile.

#include <QString>
#include <QStringList>

#include <optional>

struct OnboardingDraft {
    std::optional<QString> referralSource;
    QStringList struggles;
    std::optional<QString> goal;
    int householdSize = 1; // 1..6
    QStringList dietaryRestrictions;
    QStringList allergies;
    // "everything" stands for no cuisine chosen.
    QStringList cuisinePreferences{QStringLiteral("everything")};
    // "all" stands for every meal.
    QStringList mealTypes{QStringLiteral("all")};
    std::optional<QString> prepStyle;
    int prepDaysPerWeek = 3;
    bool notificationsEnabled = true;

    friend bool operator==(const OnboardingDraft&, const OnboardingDraft&) = default;
};

// The list without repeats, first occurrences kept in order.
[[nodiscard]] QStringList orderedSet(const QStringList& ids);
