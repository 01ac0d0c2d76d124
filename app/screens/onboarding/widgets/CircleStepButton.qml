import QtQuick
import Larderly

// A round 56 px step button (the household counter's minus and plus). Grey and
// inert when disabled.
Tappable {
    id: root

    property int codePoint: 0

    implicitWidth: 56
    implicitHeight: 56
    focusRadius: 28

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.enabled ? Theme.palette.card : Theme.palette.line
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    MaterialIcon {
        anchors.centerIn: parent
        codePoint: root.codePoint
        size: 24
        color: root.enabled ? Theme.palette.ink : Theme.palette.inkMuted
    }
}
