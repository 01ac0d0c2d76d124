import QtQuick
import QtQuick.Controls
import Larderly

// A time of day on the 12-hour clock: hour, minute and AM/PM wheels, opened
// at a time. "OK" answers { hour, minute } (hour 0-23); "Cancel", the scrim
// and Escape answer nothing.
Item {
    id: root

    property var route: null
    property int hour: 0
    property int minute: 0
    readonly property alias viewModel: vm

    implicitHeight: column.height + 8

    TimePickerViewModel {
        id: vm
        hour: root.hour
        minute: root.minute
    }

    // The wheels' time as hour of day and minute.
    function picked() {
        return { hour: vm.hourOfDay(hours.currentIndex + 1, meridiem.currentIndex === 1),
                 minute: minutes.currentIndex }
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48

        SheetHeader {
            width: parent.width
            handle: false
            title: "Select time"
            titleStyle: Theme.titleLarge
        }
        Item { width: 1; height: 12 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            TimeWheel {
                id: hours
                objectName: "hourWheel"
                model: 12
                wheelName: "Hour"
                firstValue: 1
                currentIndex: vm.startDialHour - 1
            }
            TimeWheel {
                id: minutes
                objectName: "minuteWheel"
                model: 60
                wheelName: "Minute"
                textOf: i => (i < 10 ? "0" : "") + i
                currentIndex: root.minute
            }
            TimeWheel {
                id: meridiem
                objectName: "meridiemWheel"
                model: 2
                wheelName: "AM or PM"
                wrap: false
                textOf: i => i === 0 ? "AM" : "PM"
                currentIndex: vm.startPm ? 1 : 0
            }
        }
        Item { width: 1; height: 16 }
        Row {
            width: parent.width
            spacing: 10
            AppButton {
                objectName: "cancelButton"
                width: (parent.width - 10) / 2
                height: 52
                label: "Cancel"
                fillColor: Theme.palette.card
                contentColor: Theme.palette.ink
                fontSize: 14
                onTapped: if (root.route) root.route.close(undefined)
            }
            AppButton {
                objectName: "okButton"
                width: (parent.width - 10) / 2
                height: 52
                label: "OK"
                fillColor: Theme.palette.ink
                contentColor: Theme.palette.background
                fontSize: 14
                sheen: 0.18
                onTapped: if (root.route) root.route.close(root.picked())
            }
        }
        Item { width: 1; height: 8 }
    }
}
