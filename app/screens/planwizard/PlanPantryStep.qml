import QtQuick
import Larderly

// Step 1 of the plan wizard: every ingredient of the plan once, to buy first,
// then on the grocery list, then at home; a banner puts what is to buy on the
// grocery list.
Flickable {
    id: root

    required property PlanWizardViewModel model

    objectName: "pantryStep"
    contentWidth: width
    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column
        width: root.width
        bottomPadding: 24

        PlanStepHeader {
            width: parent.width
            title: "What you'll need"
            subtitle: root.model.pantrySubtitle
        }

        Item {
            visible: root.model.toBuyCount > 0
            width: parent.width
            height: visible ? nudge.height + 16 : 0

            Tappable {
                id: nudge
                objectName: "groceryNudge"
                x: 20
                width: parent.width - 40
                height: nudgeRow.height + 28
                focusRadius: 18
                accessibleName: Ui.sentences([root.model.nudgeText, "Add to grocery list"])
                onActivated: root.model.addToGroceryList()

                Rectangle {
                    anchors.fill: parent
                    radius: 18
                    color: Ui.withAlpha(Theme.palette.warning, 0.1)
                }
                Item {
                    id: nudgeRow
                    x: 16
                    y: 14
                    width: parent.width - 32
                    height: Math.max(20, nudgeText.height, nudgeAction.height)
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        codePoint: 0xE59C
                        size: 20
                        color: Theme.palette.warning
                    }
                    AppText {
                        id: nudgeText
                        x: 30
                        anchors.verticalCenter: parent.verticalCenter
                        width: nudgeAction.x - 8 - x
                        text: root.model.nudgeText
                        textStyle: Theme.bodyMedium
                        weight: 600
                        color: Theme.palette.ink
                        wrapMode: Text.WordWrap
                    }
                    AppText {
                        id: nudgeAction
                        anchors.verticalCenter: parent.verticalCenter
                        x: parent.width - width
                        text: "Add to grocery list"
                        textStyle: Theme.labelSmall
                        weight: 700
                        letterSpacing: 0.6
                        color: Theme.palette.warning
                    }
                }
            }
        }

        Column {
            x: 20
            width: parent.width - 40
            spacing: 8
            Repeater {
                model: root.model.pantryRows
                PlanPantryRowView {
                    width: parent ? parent.width : 0
                }
            }
        }
    }
}
