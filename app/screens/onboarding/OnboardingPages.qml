import QtQuick
import Larderly

// The onboarding's pages after the splash, a component per step. They are
// apart from the flow so that they compile while the splash already shows.
QtObject {
    id: pages

    required property OnboardingFlowViewModel flow

    function pageFor(step: int): Component {
        switch (step) {
        case OnboardingStep.Referral: return pages.referral
        case OnboardingStep.Struggles: return pages.struggles
        case OnboardingStep.Goal: return pages.goal
        case OnboardingStep.SocialProof: return pages.socialProof
        case OnboardingStep.ReviewRequest: return pages.review
        case OnboardingStep.Household: return pages.household
        case OnboardingStep.Dietary: return pages.dietary
        case OnboardingStep.Allergies: return pages.allergies
        case OnboardingStep.DishPicker: return pages.dishes
        case OnboardingStep.MealTypes: return pages.mealTypes
        case OnboardingStep.RecipeDemo: return pages.demo
        case OnboardingStep.PrepStyle: return pages.prepStyle
        case OnboardingStep.Generating: return pages.generating
        }
        console.warn("OnboardingPages: no page for step", step)
        return null
    }

    readonly property Component referral: Component {
        ReferralPage {
            selected: pages.flow.referralSource
            options: pages.flow.referralOptions
            onChosen: id => pages.flow.selectReferral(id)
        }
    }

    readonly property Component struggles: Component {
        OnboardingMultiSelectPage {
            title: pages.flow.strugglesTitle
            options: pages.flow.struggleOptions
            selected: pages.flow.struggles
            rows: true
            onToggled: value => pages.flow.toggleStruggle(value)
        }
    }

    readonly property Component goal: Component {
        OnboardingSingleSelectPage {
            title: pages.flow.goalsTitle
            options: pages.flow.goalOptions
            selected: pages.flow.goal
            showIcons: true
            onChosen: value => pages.flow.selectGoal(value)
        }
    }

    readonly property Component socialProof: Component {
        SocialProofPage {
            goal: pages.flow.goal
        }
    }

    readonly property Component review: Component {
        ReviewRequestPage {}
    }

    readonly property Component household: Component {
        HouseholdPage {
            flow: pages.flow
        }
    }

    readonly property Component dietary: Component {
        OnboardingMultiSelectPage {
            title: pages.flow.dietaryTitle
            options: pages.flow.dietaryOptions
            selected: pages.flow.dietaryRestrictions
            rows: false
            onToggled: value => pages.flow.toggleDietary(value)
        }
    }

    readonly property Component allergies: Component {
        OnboardingMultiSelectPage {
            title: pages.flow.allergiesTitle
            options: pages.flow.allergyOptions
            selected: pages.flow.allergies
            rows: false
            onToggled: value => pages.flow.toggleAllergy(value)
        }
    }

    readonly property Component dishes: Component {
        DishPickerPage {
            flow: pages.flow
        }
    }

    readonly property Component mealTypes: Component {
        OnboardingMultiSelectPage {
            title: pages.flow.mealTypesTitle
            options: pages.flow.mealTypeOptions
            selected: pages.flow.mealTypes
            rows: true
            onToggled: value => pages.flow.toggleMealType(value)
        }
    }

    readonly property Component demo: Component {
        RecipeDemoPage {
            flow: pages.flow
        }
    }

    readonly property Component prepStyle: Component {
        OnboardingSingleSelectPage {
            title: pages.flow.prepStylesTitle
            options: pages.flow.prepStyleOptions
            selected: pages.flow.prepStyle
            showIcons: false
            onChosen: value => pages.flow.selectPrepStyle(value)
        }
    }

    readonly property Component generating: Component {
        OnboardingGeneratingPage {
            flow: pages.flow
        }
    }
}
