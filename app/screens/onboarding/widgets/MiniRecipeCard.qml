import QtQuick
import Larderly

// A picked recipe in the plan preview: picture, name and one fact.
Item {
    id: root

    property var card
    implicitHeight: box.height
    Accessible.role: Accessible.StaticText
    Accessible.name: card.subtitle !== "" ? card.name + ", " + card.subtitle : card.name

    BoxShadow {
        anchors.fill: box
        anchors.margins: -margin
        color: Qt.rgba(0, 0, 0, 0.07)
        blurRadius: 12
        offsetY: 4
        radius: 20
    }
    Rectangle {
        id: box
        width: parent.width
        height: column.implicitHeight + 24
        radius: 20
        color: "white"
        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            FoodImage {
                width: parent.width
                height: width / 1.3
                source: root.card.imageUrl
                fallbackText: root.card.name.charAt(0)
                fit: RoundedImage.Contain
                radius: 12
            }
            Item { width: 1; height: 8 }
            AppText {
                width: parent.width
                text: root.card.name
                textStyle: Theme.labelMedium
                weight: 600
                heightFactor: 1.3
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
            }
            Item { width: 1; height: 3; visible: root.card.subtitle !== "" }
            AppText {
                visible: root.card.subtitle !== ""
                width: parent.width
                text: root.card.subtitle
                textStyle: Theme.labelSmall
                color: Theme.palette.inkMuted
            }
        }
    }
}
