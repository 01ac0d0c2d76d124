pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// "Cooking schedule": seven day chips, a row per chosen day with its time
// (a tap opens the time picker above the sheet) and Done, which stores the
// schedule. Closing the sheet any other way stores nothing.
Item {
    id: root

    property var route: null
    readonly property alias viewModel: vm
    // The time picker while it is open over this sheet.
    property var picker: null
    property int pickerWeekday: 0

    implicitHeight: column.height + 8

    CookScheduleSheetViewModel {
        id: vm
        profile: Profile
        haptics: Haptics
        onOpenTimePicker: (weekday, hour, minute) => {
            root.pickerWeekday = weekday
            root.picker = Navigator.showTimePicker(hour, minute)
        }
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    // Owned by the sheet: an answer that arrives after the sheet has gone reaches nobody.
    Connections {
        target: root.picker
        function onFinished(result) {
            root.picker = null
            if (result !== undefined && result !== null)
                vm.setTime(root.pickerWeekday, result.hour, result.minute)
        }
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48

        SheetHeader {
            width: parent.width
            handle: false
            title: "Cooking schedule"
            titleStyle: Theme.titleLarge
        }
        Item { width: 1; height: 20 }
        Flow {
            objectName: "dayChips"
            width: parent.width
            spacing: 8
            Repeater {
                model: vm.days
                ProfileChip {
                    required property int weekday
                    required property string name
                    required property bool selected
                    objectName: "day" + weekday
                    label: name
                    checked: selected
                    dark: true
                    onActivated: vm.toggleDay(weekday)
                }
            }
        }
        Item { width: 1; height: 20; visible: !vm.empty }
        Repeater {
            model: vm.rows
            Tappable {
                id: entry
                required property int weekday
                required property string dayName
                required property string timeText
                objectName: "entry" + weekday
                width: column.width
                height: 26 + 20
                focusRadius: 14
                accessibleName: dayName + ", " + timeText
                accessibleDescription: "Change the time"
                onActivated: vm.pickTime(weekday)

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.dayName
                    textStyle: Theme.bodyLarge
                    weight: 500
                }
                AppText {
                    objectName: "time"
                    anchors.right: chevron.left
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.timeText
                    textStyle: Theme.bodyLarge
                    color: Theme.palette.inkSoft
                }
                MaterialIcon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    codePoint: 0xF63B
                    mirrored: true
                    size: 18
                    color: Theme.palette.inkMuted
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
