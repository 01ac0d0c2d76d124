pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Adds an ingredient by hand, to the pantry or the shopping list. Only typing
// searches (textEdited), so the name a picked chip puts in the field keeps the pick.
Item {
    id: root

    property var route: null
    property bool inHome: true
    property PantryScreenViewModel opener: null

    implicitHeight: column.height + 24

    AddProductSheetViewModel {
        id: vm
        inHome: root.inHome
        pantry: Pantry
        opener: root.opener
        ingredients: Ingredients
        haptics: Haptics
        announcer: Announcer
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48

        SheetHeader {
            width: parent.width
            topPadding: 20
            handleWidth: 40
            handleSpacing: 22
            title: vm.title
            titleStyle: Theme.headlineSmall
        }
        Item { width: 1; height: 20 }
        Rectangle {
            width: parent.width
            height: nameField.implicitHeight + 32
            radius: 16
            color: Theme.palette.card
            FocusOutline {
                cornerRadius: 16
                shown: nameField.activeFocus
            }
            TextInput {
                id: nameField
                objectName: "nameField"
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                font: Theme.bodyLarge.font
                color: Theme.palette.ink
                selectionColor: Theme.palette.primary
                clip: true
                focus: true
                // Back by Shift+Tab from the chips or the button, to mend a typo.
                activeFocusOnTab: true
                Accessible.role: Accessible.EditableText
                Accessible.name: "Search ingredient…"
                onTextEdited: vm.nameEdited(text)
                // Return in the sheet's one field does what its button does.
                onAccepted: vm.add()
                Component.onCompleted: Qt.callLater(() => nameField.forceActiveFocus())
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: nameField.text.length === 0
                    text: "Search ingredient…"
                    textStyle: Theme.bodyLarge
                    color: Theme.palette.inkMuted
                }
            }
        }
        Item { width: 1; height: 10; visible: vm.results.count > 0 }
        Flow {
            objectName: "chips"
            visible: vm.results.count > 0
            width: parent.width
            spacing: 6
            Repeater {
                model: vm.results
                Tappable {
                    id: chip
                    required property int index
                    required property string name
                    required property string imageUrl
                    width: chipRow.implicitWidth + 17
                    height: 36
                    focusRadius: 18
                    accessibleName: name
                    onActivated: {
                        nameField.text = vm.selectEntry(index)
                        nameField.focus = false
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.palette.card
                    }
                    Row {
                        id: chipRow
                        x: 5
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        IngredientAvatar {
                            size: 26
                            name: chip.name
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.name
                            textStyle: Theme.bodyMedium
                            weight: 500
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 16; visible: vm.hasSelection }
        Item {
            objectName: "quantityRow"
            visible: vm.hasSelection
            width: parent.width
            height: 36
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Quantity"
                textStyle: Theme.bodyMedium
                color: Theme.palette.inkSoft
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Tappable {
                    objectName: "countMinus"
                    width: 36
                    height: 36
                    focusRadius: 18
                    enabled: vm.count > 1
                    accessibleName: "Remove one"
                    onActivated: vm.decrement()
                    MaterialIcon {
                        anchors.centerIn: parent
                        codePoint: 0xF00F1
                        size: 16
                        color: vm.count > 1 ? Theme.palette.ink : Ui.withAlpha(Theme.palette.inkMuted, 0.4)
                    }
                }
                AppText {
                    width: 36
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: vm.count
                    textStyle: Theme.titleMedium
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Count " + text
                }
                Tappable {
                    objectName: "countPlus"
                    width: 36
                    height: 36
                    focusRadius: 18
                    accessibleName: "Add one"
                    onActivated: vm.increment()
                    MaterialIcon { anchors.centerIn: parent; codePoint: 0xF537; size: 16; color: Theme.palette.ink }
                }
                AppText {
                    visible: vm.unitLabel !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 6
                    text: vm.unitLabel
                    textStyle: Theme.bodyMedium
                    color: Theme.palette.inkSoft
                }
            }
        }
        Item { width: 1; height: 20 }
        PantrySheetButton {
            objectName: "addButton"
            width: parent.width
            label: vm.title
            usable: vm.canAdd
            onActivated: vm.add()
        }
    }
}
