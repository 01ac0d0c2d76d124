pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The unit of a draft: tapping opens the list of units beneath it.
Column {
    id: root

    property string value
    property var units: []
    property bool open: false
    signal chosen(string unit)

    Tappable {
        objectName: "unitField"
        width: root.width
        height: 38
        focusRadius: 19
        accessibleName: "Unit " + root.value
        onActivated: root.open = !root.open
        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.palette.background }
        AppText {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            text: root.value
            textStyle: Theme.bodyLarge
        }
        MaterialIcon {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            codePoint: 0xF720
            size: 18
            color: Theme.palette.inkMuted
        }
    }
    Rectangle {
        visible: root.open
        width: root.width
        height: visible ? list.height + 8 : 0
        radius: 18
        color: Theme.palette.card
        border.width: 1
        border.color: Theme.palette.line
        Flow {
            id: list
            x: 8
            y: 4
            width: parent.width - 16
            Repeater {
                model: root.units
                Tappable {
                    id: option
                    required property string modelData
                    width: optionText.implicitWidth + 20
                    height: 32
                    accessibleName: modelData
                    onActivated: {
                        root.open = false
                        root.chosen(modelData)
                    }
                    AppText {
                        id: optionText
                        anchors.centerIn: parent
                        text: option.modelData
                        textStyle: Theme.bodyLarge
                        weight: option.modelData === root.value ? 600 : 400
                    }
                }
            }
        }
    }
}
