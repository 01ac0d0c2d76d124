pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// "Excluded ingredients": a field with an add button (Enter adds too), a chip
// per ingredient with its remove button, and Done, which stores the list.
// Closing the sheet any other way stores nothing.
Item {
    id: root

    property var route: null
    readonly property alias viewModel: vm

    implicitHeight: column.height + 8

    ExclusionsSheetViewModel {
        id: vm
        profile: Profile
        haptics: Haptics
        announcer: Announcer
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    // Whatever the field held, it is empty afterwards.
    function add() {
        vm.add(input.text)
        input.clear()
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48

        SheetHeader {
            width: parent.width
            handle: false
            title: "Excluded ingredients"
            titleStyle: Theme.titleLarge
        }
        Item { width: 1; height: 16 }
        Item {
            width: parent.width
            height: 48
            Rectangle {
                id: field
                anchors.left: parent.left
                anchors.right: addButton.left
                anchors.rightMargin: 10
                height: parent.height
                radius: height / 2
                color: Theme.palette.card

                FocusOutline {
                    cornerRadius: field.radius
                    shown: input.activeFocus
                }

                TextInput {
                    id: input
                    objectName: "exclusionInput"
                    x: 18
                    width: parent.width - 36
                    anchors.verticalCenter: parent.verticalCenter
                    font: Theme.bodyMedium.font
                    color: Theme.palette.ink
                    selectionColor: Theme.palette.primary
                    clip: true
                    focus: true
                    activeFocusOnTab: true
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "Ingredient to exclude"
                    Keys.onReturnPressed: root.add()
                    Keys.onEnterPressed: root.add()

                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: input.text.length === 0
                        text: "e.g. cilantro, mushrooms…"
                        textStyle: Theme.bodyMedium
                        color: Theme.palette.inkMuted
                    }
                }
            }
            Tappable {
                id: addButton
                objectName: "addButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                focusRadius: 22
                accessibleName: "Add ingredient"
                onActivated: root.add()
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.palette.ink
                }
                MaterialIcon {
                    anchors.centerIn: parent
                    codePoint: 0xF537
                    size: 20
                    color: Theme.palette.background
                }
            }
        }
        Item { width: 1; height: 16; visible: vm.items.length > 0 }
        Flow {
            objectName: "items"
            visible: vm.items.length > 0
            width: parent.width
            spacing: 8
            Repeater {
                model: vm.items
                Rectangle {
                    id: chip
                    required property string modelData
                    width: row.width + 24
                    height: row.height + 16
                    radius: height / 2
                    color: Theme.palette.card
                    Row {
                        id: row
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData
                            textStyle: Theme.labelLarge
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Tappable {
                            objectName: "remove-" + chip.modelData
                            anchors.verticalCenter: parent.verticalCenter
                            width: 15
                            height: 15
                            focusRadius: 8
                            accessibleName: "Remove " + chip.modelData
                            onActivated: vm.remove(chip.modelData)
                            MaterialIcon {
                                anchors.centerIn: parent
                                codePoint: 0xF647
                                size: 15
                                color: Theme.palette.inkMuted
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 24 }
        ProfileDoneButton {
            onTapped: vm.done()
        }
        Item { width: 1; height: 8 }
    }
}
