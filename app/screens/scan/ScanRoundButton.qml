import QtQuick
import Larderly

// A round translucent button over the camera.
Tappable {
    id: root

    property int icon: 0

    width: 44
    height: 44
    focusRadius: 22

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    MaterialIcon {
        anchors.centerIn: parent
        codePoint: root.icon
        size: 20
        mirrored: true
        color: "white"
    }
}
