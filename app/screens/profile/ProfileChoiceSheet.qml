pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The goal sheet or the measurement sheet: its choices with a check on the
// current one; a tap stores the choice and closes the sheet, an arrow key
// stores the one it moves to.
Item {
    id: root

    property var route: null
    property int kind: ChoiceSheetViewModel.Goal
    readonly property alias viewModel: vm

    implicitHeight: column.height

    ChoiceSheetViewModel {
        id: vm
        kind: root.kind
        profile: Profile
        haptics: Haptics
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    Column {
        id: column
        width: parent.width

        SheetHeader {
            x: 24
            width: parent.width - 48
            bottomPadding: 8
            handle: false
            title: vm.title
            titleStyle: Theme.titleLarge
        }
        Repeater {
            model: vm.choices
            Tappable {
                id: option
                required property string value
                required property string label
                required property bool selected
                required property int index
                objectName: "choice" + index
                width: column.width
                height: labelText.implicitHeight + 30
                checkable: true
                checked: selected
                accessibleName: label
                accessibleRole: Accessible.RadioButton
                focusRadius: 0
                onActivated: option.chosenByArrow ? vm.select(value) : vm.choose(value)

                AppText {
                    id: labelText
                    x: 24
                    width: parent.width - 48 - 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.label
                    textStyle: Theme.bodyLarge
                    elide: Text.ElideRight
                }
                MaterialIcon {
                    objectName: "check"
                    visible: option.selected
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    codePoint: 0xF636
                    size: 20
                    color: Theme.palette.primary
                }
            }
        }
        Item { width: 1; height: 12 }
    }
}
