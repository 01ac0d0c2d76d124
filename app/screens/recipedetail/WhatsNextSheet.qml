pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// "What's next?" after a recipe went into the plan: the plan so far, then
// "Choose more" (back to the Recipes tab) or "Start session" (the plan wizard).
// It follows the plan while it is open. The plan's list scrolls inside the
// sheet's cap when it is long; the title and the buttons always show.
Item {
    id: root

    // The sheet's frame (set by the sheet host) and the view model of the detail
    // page below it, which the sheet's actions close.
    property var route: null
    property RecipeDetailViewModel opener: null

    // Heading, the whole list, then the buttons; the sheet caps it, and the
    // list takes what the cap leaves.
    implicitHeight: heading.height + list.contentHeight + actions.height + 16

    WhatsNextViewModel {
        id: vm
        cart: Cart
        recipes: Recipes
        tabs: Tabs
        haptics: Haptics
        opener: root.opener
        onCloseRequested: {
            if (root.route)
                root.route.close(undefined)
        }
        onOpenPlanWizard: Navigator.openPlanWizard()
    }

    SheetHeader {
        id: heading
        x: 20
        width: parent.width - 40
        handle: false
        title: "What's next?"
        titleStyle: Theme.titleLarge
        subtitle: vm.countText
        subtitleSpacing: 4
        // The 20 px gap before the plan.
        bottomPadding: 20
    }

    ListView {
        id: list
        objectName: "planList"
        x: 20
        width: parent.width - 40
        anchors.top: heading.bottom
        anchors.bottom: actions.top
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: vm.items
        delegate: Column {
            id: item
            required property string recipeId
            required property string name
            required property string imageUrl
            required property string fallbackLetter
            required property string portionsText
            width: list.width

            PlanItemRow {
                width: parent.width
                name: item.name
                imageUrl: item.imageUrl
                fallbackLetter: item.fallbackLetter
                portionsText: item.portionsText
                onRemoveTapped: vm.remove(item.recipeId)
            }
            Item { width: 1; height: 10 }
        }
    }

    Item {
        id: actions
        objectName: "actions"
        x: 20
        width: parent.width - 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        // The 16 px gap after the plan, then the buttons.
        height: 16 + 52
        AppButton {
            id: chooseMore
            objectName: "chooseMore"
            y: 16
            // A third of the row, yet never less than its label needs.
            width: Math.max((parent.width - 10) / 3, chooseMoreLabel.implicitWidth + 40)
            height: 52
            label: "Choose more"
            fillColor: Theme.palette.card
            contentColor: Theme.palette.ink
            fontSize: 14
            Accessible.role: Accessible.Button
            Accessible.name: label
            onTapped: vm.chooseMore()

            AppText {
                id: chooseMoreLabel
                visible: false
                text: chooseMore.label
                textStyle: Theme.labelLarge
                size: 14
                weight: 500
            }
        }
        AppButton {
            objectName: "startSession"
            y: 16
            anchors.right: parent.right
            width: parent.width - 10 - chooseMore.width
            height: 52
            label: "Start session"
            fillColor: Theme.palette.primaryDeep
            contentColor: Theme.palette.onPrimary
            fontSize: 14
            sheen: 0.32
            trailingIcon: 0xF57A
            enabled: vm.canStart
            Accessible.role: Accessible.Button
            Accessible.name: label
            onTapped: vm.startSession()
        }
    }
}
