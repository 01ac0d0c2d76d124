pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Dietary restrictions or allergies: a chip per option, chosen or not, and
// Done, which stores the choice. Closing the sheet any other way stores nothing.
Item {
    id: root

    property var route: null
    property int kind: MultiSelectSheetViewModel.Dietary
    readonly property alias viewModel: vm

    implicitHeight: column.height + 8

    MultiSelectSheetViewModel {
        id: vm
        kind: root.kind
        profile: Profile
        haptics: Haptics
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48

        SheetHeader {
            width: parent.width
            handle: false
            title: vm.title
            titleStyle: Theme.titleLarge
        }
        Item { width: 1; height: 20 }
        Flow {
            width: parent.width
            spacing: 10
            Repeater {
                model: vm.chips
                ProfileChip {
                    required property string value
                    required label
                    required property bool selected
                    objectName: "chip-" + value
                    checked: selected
                    onActivated: vm.toggle(value)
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
