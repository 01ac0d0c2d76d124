pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The floating card of the recipe detail: meta row, portions stepper, the
// pantry coverage and the scaled shopping list, then "Add to plan" and "Start
// cooking". Collapsed (the page scrolled down) it keeps a one-line summary
// above the buttons.
Item {
    id: root

    required property RecipeDetailViewModel model

    implicitHeight: content.height + 36

    BoxShadow {
        anchors.fill: panel
        anchors.margins: -margin
        color: Ui.withAlpha(Theme.palette.shadow, 0.16)
        blurRadius: 28
        offsetY: 10
        radius: 28
    }
    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 28
        color: Theme.palette.card
    }

    Column {
        id: content
        x: 20
        y: 18
        width: parent.width - 40

        Item {
            id: details
            objectName: "cardDetails"
            width: parent.width
            // How much of the details shows; their own height follows the list at once.
            property real shown: root.model.collapsed ? 0 : 1
            height: detailColumn.height * shown
            clip: true
            // Folded away, they are neither read nor reached by Tab.
            visible: shown > 0
            Behavior on shown { NumberAnimation { duration: 280; easing: Curves.easeOutCubic } }

            Column {
                id: detailColumn
                width: parent.width

                Item { width: 1; height: 8 }
                Row {
                    id: meta
                    width: parent.width
                    // Equal space between the three cells.
                    spacing: (width - cellsWidth()) / 2
                    function cellsWidth() {
                        let w = 0
                        for (let i = 0; i < metaCells.count; ++i)
                            w += metaCells.itemAt(i) ? metaCells.itemAt(i).implicitWidth : 0
                        return w
                    }
                    Repeater {
                        id: metaCells
                        model: root.model.metaCells
                        RecipeMetaCell {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }
                Item { width: 1; height: 18 }
                Item {
                    width: parent.width
                    height: stepper.height
                    AppText {
                        id: portionsLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Portions"
                        textStyle: Theme.bodyLarge
                        weight: 600
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    AppText {
                        anchors.left: portionsLabel.right
                        anchors.leftMargin: 8
                        anchors.baseline: portionsLabel.baseline
                        text: root.model.containersText
                        textStyle: Theme.bodySmall
                        color: Theme.palette.inkMuted
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Rectangle {
                        id: stepper
                        anchors.right: parent.right
                        width: stepperRow.width
                        height: stepperRow.height
                        radius: height / 2
                        color: Theme.palette.surfaceMuted
                        Row {
                            id: stepperRow
                            RecipeStepperButton {
                                objectName: "minus"
                                icon: 0xF00F1
                                enabled: root.model.canDecrement
                                accessibleName: "Fewer portions"
                                toldValue: root.model.portionsText
                                onActivated: root.model.decrement()
                            }
                            AppText {
                                objectName: "portionsValue"
                                width: 28
                                anchors.verticalCenter: parent.verticalCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: root.model.portions
                                textStyle: Theme.titleMedium
                                weight: 600
                                Accessible.role: Accessible.StaticText
                                Accessible.name: root.model.portionsText
                            }
                            RecipeStepperButton {
                                objectName: "plus"
                                icon: 0xF537
                                accessibleName: "More portions"
                                toldValue: root.model.portionsText
                                onActivated: root.model.increment()
                            }
                        }
                    }
                }
                Item { width: 1; height: 14 }
                Tappable {
                    id: header
                    objectName: "shoppingHeader"
                    width: parent.width
                    height: headerRow.height + 8
                    checkable: true
                    checked: root.model.shoppingOpen
                    accessibleName: root.model.shoppingHeaderName
                    onActivated: root.model.toggleShopping()

                    AppText {
                        id: headerTitle
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Shopping list"
                        textStyle: Theme.bodyLarge
                        weight: 600
                    }
                    Row {
                        id: headerRow
                        anchors.left: headerTitle.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        layoutDirection: Qt.LeftToRight
                        spacing: 4
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.itemCountText
                            textStyle: Theme.bodySmall
                            color: Theme.palette.inkMuted
                        }
                    }
                    Row {
                        anchors.right: chevron.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Rectangle {
                            visible: root.model.haveCount > 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8; height: 8; radius: 4
                            color: Theme.palette.success
                        }
                        AppText {
                            objectName: "haveText"
                            visible: root.model.haveCount > 0
                            text: root.model.haveCount + " have"
                            textStyle: Theme.bodySmall
                            color: Theme.palette.inkSoft
                        }
                        Item { visible: root.model.haveCount > 0 && root.model.missingCount > 0; width: 6; height: 1 }
                        Rectangle {
                            visible: root.model.missingCount > 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8; height: 8; radius: 4
                            color: Theme.palette.warning
                        }
                        AppText {
                            objectName: "needText"
                            visible: root.model.missingCount > 0
                            text: root.model.missingCount + " need"
                            textStyle: Theme.bodySmall
                            color: Theme.palette.inkSoft
                        }
                    }
                    MaterialIcon {
                        id: chevron
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        codePoint: 0xF720
                        size: 20
                        color: Theme.palette.inkMuted
                        rotation: root.model.shoppingOpen ? 180 : 0
                        Behavior on rotation { NumberAnimation { duration: 220 } }
                    }
                }
                Item {
                    objectName: "shoppingList"
                    width: parent.width
                    property real shown: root.model.shoppingOpen ? 1 : 0
                    height: (shoppingColumn.height + 10) * shown
                    clip: true
                    visible: shown > 0
                    Behavior on shown { NumberAnimation { duration: 220; easing: Curves.easeOutCubic } }

                    Column {
                        id: shoppingColumn
                        y: 10
                        width: parent.width
                        Repeater {
                            model: root.model.shopping
                            Item {
                                id: shoppingRow
                                required property string runs
                                required property string label
                                required property bool have
                                required property string status
                                width: shoppingColumn.width
                                height: Math.max(rowText.implicitHeight, status.implicitHeight) + 8
                                Accessible.role: Accessible.StaticText
                                Accessible.name: shoppingRow.label + ", " + status.text
                                Rectangle {
                                    id: dot
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 8; height: 8; radius: 4
                                    color: shoppingRow.have ? Theme.palette.success : Theme.palette.warning
                                }
                                Text {
                                    id: rowText
                                    anchors.left: dot.right
                                    anchors.leftMargin: 12
                                    anchors.right: status.left
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    // Built in C++ from HTML-escaped data only.
                                    textFormat: Text.RichText
                                    text: shoppingRow.runs
                                    font: Theme.bodyMedium.font
                                    color: Theme.palette.ink
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                }
                                AppText {
                                    id: status
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: shoppingRow.status
                                    textStyle: Theme.labelSmall
                                    color: shoppingRow.have ? Theme.palette.success : Theme.palette.warning
                                    letterSpacing: 0.4
                                }
                            }
                        }
                    }
                }
                Item { width: 1; height: 16 }
            }
        }

        Item {
            objectName: "summary"
            visible: root.model.collapsed
            width: parent.width
            height: visible ? summaryText.height + 4 + 12 : 0
            AppText {
                id: summaryText
                objectName: "summaryText"
                y: 4
                width: parent.width
                text: root.model.summaryText
                textStyle: Theme.bodySmall
                color: Theme.palette.inkMuted
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Item {
            id: buttons
            width: parent.width
            height: 52
            readonly property real labelScale: root.model.buttonTextScale(width)

            AppButton {
                id: addButton
                objectName: "addToPlan"
                width: (parent.width - 10) / 2
                height: 52
                label: root.model.planButtonLabel
                fillColor: root.model.inPlan ? Theme.palette.surfaceMuted : Theme.palette.ink
                contentColor: root.model.inPlan ? Theme.palette.ink : Theme.palette.background
                sheen: root.model.inPlan ? 0 : 0.22
                leadingIcon: root.model.planButtonIcon
                fontSize: 14 * buttons.labelScale
                Accessible.role: Accessible.Button
                Accessible.name: label
                onTapped: root.model.tapPlanButton()
            }
            AppButton {
                objectName: "startCooking"
                anchors.right: parent.right
                width: (parent.width - 10) / 2
                height: 52
                label: "Start cooking"
                fillColor: Theme.palette.primaryDeep
                contentColor: Theme.palette.onPrimary
                sheen: 0.32
                trailingIcon: 0xF57A
                fontSize: 14 * buttons.labelScale
                Accessible.role: Accessible.Button
                Accessible.name: label
                onTapped: root.model.startCooking()
            }
        }
    }
}
