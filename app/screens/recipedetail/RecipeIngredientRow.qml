import QtQuick
import Larderly

// One ingredient line of the recipe detail: its picture, then the quantity,
// the name in bold and the note (styled runs made from escaped data).
Item {
    id: root

    required property string runs
    required property string label
    required property string imageUrl
    required property string fallbackLetter

    implicitHeight: Math.max(56, line.implicitHeight)

    Rectangle {
        id: tile
        width: 56
        height: 56
        anchors.verticalCenter: parent.verticalCenter
        radius: 14
        color: Theme.palette.card
        clip: true

        FoodImage {
            anchors.fill: parent
            source: root.imageUrl
            fallbackText: root.fallbackLetter
            radius: 14
            fit: RoundedImage.Contain
            imageHeight: 56
        }
    }

    Text {
        id: line
        anchors.left: tile.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // Built in C++ from HTML-escaped data only.
        textFormat: Text.RichText
        text: root.runs
        wrapMode: Text.WordWrap
        font: Theme.bodyLarge.font
        color: Theme.palette.ink
        Accessible.role: Accessible.StaticText
        Accessible.name: root.label
    }
}
