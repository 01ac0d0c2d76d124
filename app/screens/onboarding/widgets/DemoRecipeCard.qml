import QtQuick
import Larderly

// A recipe of the demo: picture, name and tagline on a tilted white card.
Item {
    id: root

    property var item
    implicitHeight: box.height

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
        rotation: root.item.tilt * 180 / Math.PI
        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            FoodImage {
                width: parent.width
                height: width / 2.2
                source: root.item.imageUrl
                fallbackText: root.item.title.charAt(0)
                fit: RoundedImage.Contain
                radius: 12
            }
            Item { width: 1; height: 8 }
            AppText {
                width: parent.width
                text: root.item.title
                textStyle: Theme.labelMedium
                weight: 600
                heightFactor: 1.3
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 2 }
            AppText {
                width: parent.width
                text: root.item.subtitle
                textStyle: Theme.labelSmall
                color: Theme.palette.inkMuted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
