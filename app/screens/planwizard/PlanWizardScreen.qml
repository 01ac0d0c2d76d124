import QtQuick
import Larderly

// The plan wizard: from the plan cart to a running cook in three steps (the
// recipes and their portions, the pantry check, the strategy). Its own top bar
// replaces the frame's way out: a chevron closes it on the first step, an arrow
// goes one step back on the others; Escape closes it from any step. While the
// backend merges the plan, the mixing overlay covers the page.
ScreenScaffold {
    id: root

    readonly property alias viewModel: vm

    navigation: ScreenScaffold.None

    PlanWizardViewModel {
        id: vm
        recipes: Recipes
        cart: Cart
        pantry: Pantry
        ingredients: Ingredients
        backend: Backend
        cookSession: CookSession
        mix: Mix
        snackBars: SnackBars
        haptics: Haptics
        // A route on its way out runs nothing more.
        mounted: root.route ? !root.route.leaving : true
        onOpenCookScreen: (recipeIds, strategy) => Navigator.openCookScreenReplacing(recipeIds, strategy)
    }

    Item {
        id: page
        objectName: "wizardPage"
        anchors.fill: parent

        PlanTopBar {
            id: topBar
            width: parent.width
            model: vm
            onCloseTapped: root.goBack()
        }

        FadeSwitcher {
            id: body
            objectName: "stepBody"
            anchors.top: topBar.bottom
            anchors.bottom: continueBar.top
            width: parent.width
            index: vm.step
            duration: 240
            fadeInEasing: Curves.linear
            fadeOutEasing: Curves.linear
            components: [recipesStep, pantryStep, strategyStep]
            focusOnSwitch: true
        }

        Item {
            id: continueBar
            anchors.bottom: parent.bottom
            width: parent.width
            height: 8 + 56 + 14
            AppButton {
                objectName: "continueButton"
                x: 20
                y: 8
                width: parent.width - 40
                height: 56
                label: vm.continueLabel
                enabled: vm.canContinue
                fillColor: Theme.palette.ink
                contentColor: Theme.palette.background
                sheen: 0.32
                trailingIcon: 0xF57A
                onTapped: vm.next()
            }
        }
    }

    Component {
        id: recipesStep
        PlanStepFrame {
            empty: vm.planEmpty
            PlanRecipesStep { anchors.fill: parent; model: vm }
        }
    }
    Component {
        id: pantryStep
        PlanStepFrame {
            empty: vm.planEmpty
            PlanPantryStep { anchors.fill: parent; model: vm }
        }
    }
    Component {
        id: strategyStep
        PlanStepFrame {
            empty: vm.planEmpty
            PlanStrategyStep { anchors.fill: parent; model: vm }
        }
    }

    Loader {
        id: overlay
        objectName: "mixingOverlay"
        anchors.fill: parent
        active: vm.mixing
        sourceComponent: MixingOverlay {
            recipeIds: vm.mixRecipeIds
            backdropSource: page
        }
    }
}
