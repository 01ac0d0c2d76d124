#pragma once
// The questionnaire's steps, in the order they are shown. The one list of them:
// the rules decide by these names and the flow's page picks its view by them
// (`OnboardingStep.RecipeDemo` in QML); a step's number is its place here.

#include <QObject>
#include <QtQmlIntegration>

namespace OnboardingStep {
Q_NAMESPACE
QML_ELEMENT

enum Step {
    Splash,
    Referral,
    Struggles,
    Goal,
    SocialProof,
    ReviewRequest,
    Household,
    Dietary,
    Allergies,
    DishPicker,
    MealTypes,
    RecipeDemo, // draws its own controls
    PrepStyle,
    Generating, // the plan preview
};
Q_ENUM_NS(Step)

inline constexpr int first = Splash;
inline constexpr int last = Generating;

} // namespace OnboardingStep
