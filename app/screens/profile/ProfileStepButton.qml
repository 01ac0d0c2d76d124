import QtQuick
import Larderly

// A round 32 px step of the household stepper: ink with a light icon, or line
// grey with a faint icon and no response while disabled.
Tappable {
    id: root

    property int codePoint: 0

    implicitWidth: 32
    implicitHeight: 32
    focusRadius: 16

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.enabled ? Theme.palette.ink : Theme.palette.line
    }
    MaterialIcon {
        anchors.centerIn: parent
        codePoint: root.codePoint
        size: 16
        color: root.enabled ? Theme.palette.background : Theme.palette.inkMuted
    }
}
