import QtQuick
import Larderly

// A round button of the recipe detail's top bar.
Tappable {
    id: root

    property int icon: 0
    property bool mirrored: false

    width: 44
    height: 44
    focusRadius: 22

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.pressed ? Qt.darker(Theme.palette.background, 1.06) : Theme.palette.background
    }
    MaterialIcon {
        objectName: "icon"
        anchors.centerIn: parent
        codePoint: root.icon
        mirrored: root.mirrored
        size: 20
        color: Theme.palette.ink
    }
}
