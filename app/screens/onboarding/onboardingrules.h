#pragma once
// The questionnaire's decisions, as functions of the step and the draft: which
// step shows what, when its button may continue, what each step reports, and
// how the answer pages turn a tap into a new answer. Steps are numbered by
// their place in OnboardingStep; the recipe demo draws its own controls.

#include "data/onboardingdraft.h"
#include "screens/onboarding/onboardingstep.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace OnboardingRules {

// The progress bar is full from the recipe demo on.
inline constexpr int progressTotal = OnboardingStep::RecipeDemo;
inline constexpr int maxHousehold = 6;

// The analytics screen name of a step; empty for a number that is no step.
[[nodiscard]] QString screenName(int step);
[[nodiscard]] bool headerVisible(int step);
[[nodiscard]] bool buttonVisible(int step);
[[nodiscard]] QString buttonLabel(int step);
[[nodiscard]] bool buttonEnabled(int step, const OnboardingDraft& draft);
// The progress bar's value: the step within 1..progressTotal.
[[nodiscard]] int progressStep(int step);

struct Answer {
    QString screen;
    QVariant value;
    friend bool operator==(const Answer&, const Answer&) = default;
};
// What the step's button reports; none for the welcome step and the steps
// without a button.
[[nodiscard]] std::optional<Answer> answerFor(int step, const OnboardingDraft& draft);

// A multi-select tap: the id removed when present, else added at the end.
[[nodiscard]] QStringList toggled(const QStringList& set, const QString& id);
// The meal-type answer after the page offers `next` in place of `current`:
// choosing "all" clears the single meals, choosing a single meal drops "all",
// and nothing chosen means "all".
[[nodiscard]] QStringList mealTypeRule(const QStringList& current, const QStringList& next);
// A cuisine card tap: "everything" gives way to the first cuisine and comes back
// when the last one is deselected.
[[nodiscard]] QStringList dishToggle(const QStringList& set, const QString& id);
[[nodiscard]] int clampHousehold(int size);
// "Just me", "Me + partner", "Family of 3", "Household of 5".
[[nodiscard]] QString householdLabel(int size);
// The dish picker shows vegetarian pictures for vegetarians and vegans.
[[nodiscard]] bool vegetarianMode(const QStringList& dietary);

// Space under a bottom button: the safe inset plus 8 on devices with one, else 24.
[[nodiscard]] double bottomPadding(double safeInset);
// A colour at opacity 0.1 x t laid over white: the selected look of an answer.
[[nodiscard]] QColor tint(const QColor& color, double t);
// A colour at `opacity` laid over white.
[[nodiscard]] QColor overWhite(const QColor& color, double opacity);
// Linear interpolation of each channel, alpha included.
[[nodiscard]] QColor lerp(const QColor& from, const QColor& to, double t);

} // namespace OnboardingRules
