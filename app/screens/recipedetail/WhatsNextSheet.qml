pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// "What's next?" after a recipe went into the plan: the plan so far, then
// "Choose more" (back to the Recipes tab) or "Start session" (the plan wizard).
// It follows the plan while it is open.
Item {
    id: root

    // The sheet's frame (set by the sheet host) and the view model of the detail
    // page below it, which the sheet's actions close.
    property var route: null
    property RecipeDetailViewModel detail: null

    implicitHeight: column.height + 16

    WhatsNextViewModel {
        id: vm
        cart: Cart
        recipes: Recipes
        tabs: Tabs
        haptics: Haptics
        detail: root.detail
        onCloseRequested: {
            if (root.route)
                root.route.close(undefined)
        }
        onOpenPlanWizard: Navigator.openPlanWizard()
    }

    // Rounded top corners; the rectangle runs past the bottom edge.
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -24
        radius: 24
        color: Theme.palette.background
    }

    Column {
        id: column
        x: 20
        width: parent.width - 40

        SheetHeader {
            width: parent.width
            handle: false
            title: "What's next?"
            titleStyle: Theme.titleLarge
            subtitle: vm.countText
            subtitleSpacing: 4
        }
        Item { width: 1; height: 20 }
        Repeater {
            model: vm.items
            Column {
                id: item
                required property string recipeId
                required property string name
                required property string imageUrl
                required property string fallbackLetter
                required property string portionsText
                width: column.width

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
        Item { width: 1; height: 16 }
        Item {
            width: parent.width
            height: 52
            AppButton {
                id: chooseMore
                objectName: "chooseMore"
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
}
