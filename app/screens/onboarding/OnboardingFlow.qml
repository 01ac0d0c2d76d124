import QtQuick
import Larderly

// The onboarding questionnaire: a header with back control and progress bar,
// the page of the current step (cross-faded, keyed by OnboardingStep) and the
// bottom button. Completing it marks the profile's onboarding complete; the
// root router then shows the shell in its place.
ScreenScaffold {
    id: root

    readonly property alias flow: vm
    readonly property Item currentPage: pages.currentItem

    // Its own back control leads through the steps (in the header).
    navigation: ScreenScaffold.None

    OnboardingFlowViewModel {
        id: vm
        profile: Profile
        analytics: Analytics
        recipes: Recipes
        notifications: Notifications
        haptics: Haptics
    }

    // The back arrow 24 in from the left, the progress bar after it, both on a
    // 26 px line 16 from the top.
    Item {
        id: header
        objectName: "header"
        visible: vm.headerVisible
        width: parent.width
        height: 16 + 26 + 8

        NavigationButton {
            id: backControl
            objectName: "back"
            x: 24 - (width - 18) / 2
            y: 16 + (26 - height) / 2
            onActivated: vm.back()
        }
        OnboardingProgressBar {
            objectName: "progressBar"
            x: 24 + 38
            anchors.verticalCenter: backControl.verticalCenter
            width: parent.width - 48 - 38
            current: vm.progressStep
            total: vm.progressTotal
        }
    }

    FadeSwitcher {
        id: pages
        objectName: "pages"
        anchors.top: header.visible ? header.bottom : parent.top
        anchors.bottom: button.visible ? button.top : parent.bottom
        anchors.bottomMargin: button.visible ? 12 : 0
        width: parent.width
        clip: true
        index: vm.step
        duration: 380
        fadeInEasing: Curves.linear
        fadeOutEasing: Curves.linear
        // A page per step, in the order of OnboardingStep.
        components: Array.from(vm.steps, step => root.pageFor(step))
        // Keyboard focus moves into each new page.
        onCurrentItemChanged: if (currentItem) currentItem.forceActiveFocus()
    }

    OnboardingBottomButton {
        id: button
        objectName: "continueButton"
        visible: vm.buttonVisible
        label: vm.buttonLabel
        enabled: vm.buttonEnabled
        // One activation, one step: the rest of a double click (or a second
        // key press) lands while the next page fades in, and goes nowhere.
        inert: pages.switching
        onTapped: vm.continueTapped()
    }

    function pageFor(step: int): Component {
        switch (step) {
        case OnboardingStep.Splash: return splash
        case OnboardingStep.Referral: return referral
        case OnboardingStep.Struggles: return struggles
        case OnboardingStep.Goal: return goal
        case OnboardingStep.SocialProof: return socialProof
        case OnboardingStep.ReviewRequest: return review
        case OnboardingStep.Household: return household
        case OnboardingStep.Dietary: return dietary
        case OnboardingStep.Allergies: return allergies
        case OnboardingStep.DishPicker: return dishes
        case OnboardingStep.MealTypes: return mealTypes
        case OnboardingStep.RecipeDemo: return demo
        case OnboardingStep.PrepStyle: return prepStyle
        case OnboardingStep.Generating: return generating
        }
        console.warn("OnboardingFlow: no page for step", step)
        return null
    }

    Component {
        id: splash
        OnboardingSplashPage {}
    }
    Component {
        id: referral
        ReferralPage {
            selected: vm.referralSource
            options: vm.referralOptions
            onChosen: id => vm.selectReferral(id)
        }
    }
    Component {
        id: struggles
        OnboardingMultiSelectPage {
            title: vm.strugglesTitle
            options: vm.struggleOptions
            selected: vm.struggles
            rows: true
            onToggled: value => vm.toggleStruggle(value)
        }
    }
    Component {
        id: goal
        OnboardingSingleSelectPage {
            title: vm.goalsTitle
            options: vm.goalOptions
            selected: vm.goal
            showIcons: true
            onChosen: value => vm.selectGoal(value)
        }
    }
    Component {
        id: socialProof
        SocialProofPage {
            goal: vm.goal
        }
    }
    Component {
        id: review
        ReviewRequestPage {}
    }
    Component {
        id: household
        HouseholdPage {
            flow: vm
        }
    }
    Component {
        id: dietary
        OnboardingMultiSelectPage {
            title: vm.dietaryTitle
            options: vm.dietaryOptions
            selected: vm.dietaryRestrictions
            rows: false
            onToggled: value => vm.toggleDietary(value)
        }
    }
    Component {
        id: allergies
        OnboardingMultiSelectPage {
            title: vm.allergiesTitle
            options: vm.allergyOptions
            selected: vm.allergies
            rows: false
            onToggled: value => vm.toggleAllergy(value)
        }
    }
    Component {
        id: dishes
        DishPickerPage {
            flow: vm
        }
    }
    Component {
        id: mealTypes
        OnboardingMultiSelectPage {
            title: vm.mealTypesTitle
            options: vm.mealTypeOptions
            selected: vm.mealTypes
            rows: true
            onToggled: value => vm.toggleMealType(value)
        }
    }
    Component {
        id: demo
        RecipeDemoPage {
            flow: vm
        }
    }
    Component {
        id: prepStyle
        OnboardingSingleSelectPage {
            title: vm.prepStylesTitle
            options: vm.prepStyleOptions
            selected: vm.prepStyle
            showIcons: false
            onChosen: value => vm.selectPrepStyle(value)
        }
    }
    Component {
        id: generating
        OnboardingGeneratingPage {
            flow: vm
        }
    }
}
