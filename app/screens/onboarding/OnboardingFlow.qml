import QtQuick
import Larderly

// The onboarding questionnaire: a header with back control and progress bar,
// the page of the current step (cross-faded, keyed by step) and the bottom
// button. Completing it marks the profile's onboarding complete; the root
// router then shows the shell in its place.
Rectangle {
    id: root

    readonly property alias flow: model
    readonly property Item currentPage: pages.currentItem

    color: Theme.palette.background

    OnboardingFlowViewModel {
        id: model
        profile: Profile
        analytics: Analytics
        recipes: Recipes
        notifications: Notifications
        haptics: Haptics
    }
    Component.onCompleted: model.start()

    Column {
        id: header
        objectName: "header"
        visible: model.headerVisible
        width: parent.width
        topPadding: 16
        bottomPadding: 8

        Row {
            x: 24
            width: parent.width - 48
            Tappable {
                id: backControl
                objectName: "back"
                accessibleName: "Back"
                width: 38
                height: 26
                focusRadius: 8
                onActivated: model.back()
                MaterialIcon {
                    x: 0
                    y: 4
                    codePoint: 0xF570
                    mirrored: true
                    size: 18
                    color: Theme.palette.ink
                }
            }
            OnboardingProgressBar {
                objectName: "progressBar"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - backControl.width
                current: model.progressStep
                total: model.progressTotal
            }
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
        index: model.step
        duration: 380
        fadeInEasing: Curves.linear
        fadeOutEasing: Curves.linear
        components: [splash, referral, struggles, goal, socialProof, review, household, dietary, allergies,
                     dishes, mealTypes, demo, prepStyle, generating]
        // Keyboard focus moves into each new page.
        onCurrentItemChanged: if (currentItem) currentItem.forceActiveFocus()
    }

    AppButton {
        id: button
        objectName: "continueButton"
        visible: model.buttonVisible
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: OnboardingLook.bottomPadding(0)
        height: 52
        label: model.buttonLabel
        fontSize: 14
        sheen: 0.32
        fillColor: Theme.palette.primary
        contentColor: Theme.palette.onPrimary
        enabled: model.buttonEnabled
        onTapped: model.continueTapped()
    }

    Component {
        id: splash
        OnboardingSplashPage {}
    }
    Component {
        id: referral
        ReferralPage {
            selected: model.referralSource
            options: model.referralOptions
            onChosen: id => model.selectReferral(id)
        }
    }
    Component {
        id: struggles
        OnboardingMultiSelectPage {
            title: model.strugglesTitle
            options: model.struggleOptions
            selected: model.struggles
            rows: true
            onToggled: value => model.toggleStruggle(value)
        }
    }
    Component {
        id: goal
        OnboardingSingleSelectPage {
            title: model.goalsTitle
            options: model.goalOptions
            selected: model.goal
            showIcons: true
            onChosen: value => model.selectGoal(value)
        }
    }
    Component {
        id: socialProof
        SocialProofPage {
            goal: model.goal
        }
    }
    Component {
        id: review
        ReviewRequestPage {}
    }
    Component {
        id: household
        HouseholdPage {
            flow: model
        }
    }
    Component {
        id: dietary
        OnboardingMultiSelectPage {
            title: model.dietaryTitle
            options: model.dietaryOptions
            selected: model.dietaryRestrictions
            rows: false
            onToggled: value => model.toggleDietary(value)
        }
    }
    Component {
        id: allergies
        OnboardingMultiSelectPage {
            title: model.allergiesTitle
            options: model.allergyOptions
            selected: model.allergies
            rows: false
            onToggled: value => model.toggleAllergy(value)
        }
    }
    Component {
        id: dishes
        DishPickerPage {
            flow: model
        }
    }
    Component {
        id: mealTypes
        OnboardingMultiSelectPage {
            title: model.mealTypesTitle
            options: model.mealTypeOptions
            selected: model.mealTypes
            rows: true
            onToggled: value => model.toggleMealType(value)
        }
    }
    Component {
        id: demo
        RecipeDemoPage {
            flow: model
        }
    }
    Component {
        id: prepStyle
        OnboardingSingleSelectPage {
            title: model.prepStylesTitle
            options: model.prepStyleOptions
            selected: model.prepStyle
            showIcons: false
            onChosen: value => model.selectPrepStyle(value)
        }
    }
    Component {
        id: generating
        OnboardingGeneratingPage {
            flow: model
        }
    }
}
