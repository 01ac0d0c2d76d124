import QtQuick
import Larderly

// A welcome-deck card: a white card with a soft shadow around a recipe picture.
Item {
    id: root

    property string image

    BoxShadow {
        anchors.fill: box
        anchors.margins: -margin
        color: Qt.rgba(0, 0, 0, 0.08)
        blurRadius: 28
        offsetY: 10
        radius: 26
    }
    Rectangle {
        id: box
        anchors.fill: parent
        radius: 26
        color: "white"
        FoodImage {
            anchors.fill: parent
            anchors.margins: 14
            source: root.image
            fallbackText: ""
            fit: RoundedImage.Contain
            radius: 14
        }
    }
}
