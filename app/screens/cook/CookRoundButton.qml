import QtQuick
import Larderly

// A white 44 × 44 circle with an icon, no haptic of its own.
Tappable {
    id: root

    property int icon: 0
    property bool mirrored: false

    implicitWidth: 44
    implicitHeight: 44
    focusRadius: 22

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.pressed ? Theme.palette.surfaceMuted : Theme.palette.card
    }
    MaterialIcon {
        anchors.centerIn: parent
        codePoint: root.icon
        mirrored: root.mirrored
        size: 20
        color: Theme.palette.ink
    }
}
