pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The sheet of one pantry item: at home (amount, unit, save, move to the
// list, remove) or to buy (needed amount, mark as bought, remove). A typed
// number is committed on Enter, when the field loses focus, or before another
// control of the sheet acts; dragging the sheet away or tapping outside it
// commits nothing.
Item {
    id: root

    property var route: null
    property var item
    property bool toBuy: false
    property PantryScreenViewModel opener: null

    implicitHeight: column.height + 32

    PantryItemSheetViewModel {
        id: vm
        item: root.item
        toBuy: root.toBuy
        pantry: Pantry
        opener: root.opener
        haptics: Haptics
        announcer: Announcer
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    // A number being typed is taken before any other control acts.
    function flush() {
        if (vm.editing)
            vm.commit(field.text)
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48

        SheetHeader {
            width: parent.width
            topPadding: 20
            handleWidth: 40
            handleSpacing: 24
            title: vm.name
            titleStyle: Theme.headlineSmall
            titleAlignment: Text.AlignHCenter
            titleWraps: true
        }
        Item { width: 1; height: 32 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            PantryQtyButton {
                objectName: "qtyMinus"
                anchors.verticalCenter: parent.verticalCenter
                icon: 0xF00F1
                label: "Less"
                toldValue: vm.displayParts.join(" ")
                usable: vm.canMinus
                onActivated: {
                    root.flush()
                    vm.minus()
                }
            }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: vm.editing ? 120 : amount.implicitWidth
                height: 48
                FocusOutline {
                    shown: field.activeFocus
                }
                Tappable {
                    id: amount
                    objectName: "amount"
                    visible: !vm.editing
                    anchors.centerIn: parent
                    implicitWidth: parts.implicitWidth
                    implicitHeight: parts.implicitHeight
                    // Named as the field it turns into, its value read after
                    // its name; what a tap does is the role's to say.
                    accessibleName: "Amount"
                    accessibleDescription: vm.displayParts.join(" ")
                    onActivated: {
                        vm.startEditing()
                        field.text = vm.editText
                        field.selectAll()
                        field.forceActiveFocus()
                    }
                    Row {
                        id: parts
                        spacing: 6
                        Repeater {
                            model: vm.displayParts
                            AppText {
                                required property string modelData
                                text: modelData
                                textStyle: Theme.displaySmall
                                weight: 700
                            }
                        }
                    }
                }
                TextInput {
                    id: field
                    objectName: "amountField"
                    visible: vm.editing
                    anchors.fill: parent
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    font: Theme.displaySmall.fontFor(Theme.displaySmall.pixelSize, 700, 0)
                    color: Theme.palette.ink
                    selectionColor: Theme.palette.primary
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    // Tab and Shift+Tab go on from it to the steps beside it.
                    activeFocusOnTab: true
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "Amount"
                    onAccepted: root.flush()
                    onActiveFocusChanged: if (!activeFocus && !(root.route && root.route.closing)) root.flush()
                }
            }
            PantryQtyButton {
                objectName: "qtyPlus"
                anchors.verticalCenter: parent.verticalCenter
                icon: 0xF537
                label: "More"
                toldValue: vm.displayParts.join(" ")
                onActivated: {
                    root.flush()
                    vm.plus()
                }
            }
        }
        AppText {
            visible: !vm.editing
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 6
            text: "tap number to type"
            textStyle: Theme.labelSmall
            color: Theme.palette.inkMuted
        }
        Item { width: 1; height: root.toBuy ? 30 : 14 }

        ListView {
            objectName: "unitChips"
            visible: !root.toBuy
            width: parent.width
            height: 36
            orientation: ListView.Horizontal
            SidewaysWheel.enabled: true
            spacing: 8
            clip: true
            model: vm.units
            delegate: Tappable {
                id: chip
                required property string modelData
                readonly property bool selected: modelData === vm.unit
                height: 36
                width: chipText.implicitWidth + 32
                checkable: true
                accessibleRole: Accessible.RadioButton
                checked: selected
                accessibleName: vm.unitLabel(modelData)
                focusRadius: 18
                onActivated: {
                    root.flush()
                    vm.chooseUnit(modelData)
                }
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: chip.selected ? Theme.palette.ink : Theme.palette.card
                    Behavior on color { ColorAnimation { duration: 180 } }
                }
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    text: vm.unitLabel(chip.modelData)
                    size: 13
                    weight: 500
                    color: chip.selected ? Theme.palette.background : Theme.palette.inkSoft
                }
            }
        }
        Item { width: 1; height: root.toBuy ? 0 : 28 }

        PantrySheetButton {
            objectName: root.toBuy ? "markBought" : "save"
            width: parent.width
            label: vm.primaryLabel
            onActivated: {
                root.flush()
                vm.tapPrimary()
            }
        }
        Item { width: 1; height: root.toBuy ? 12 : 4 }
        PantryTextButton {
            objectName: "moveToList"
            visible: !root.toBuy
            width: parent.width
            label: "Move to shopping list"
            color: Theme.palette.inkSoft
            padding: 14
            onActivated: {
                root.flush()
                vm.moveToList()
            }
        }
        PantryTextButton {
            objectName: "remove"
            width: parent.width
            label: vm.removeLabel
            color: Theme.palette.warning
            padding: root.toBuy ? 14 : 10
            onActivated: {
                root.flush()
                vm.remove()
            }
        }
    }
}
