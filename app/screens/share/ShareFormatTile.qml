import QtQuick
import Larderly

// One format of the share sheet: a live preview of the card in that format,
// its ratio and its name. The whole tile is one control.
Tappable {
    id: tile

    property shareFormatOption option
    property shareCardContent content
    readonly property bool selected: option.selected

    accessibleName: option.nameLabel + " " + option.ratioLabel
    accessibleRole: Accessible.RadioButton
    checkable: true
    checked: selected
    focusRadius: 8
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: 130

            Item {
                id: box
                objectName: "previewBox"
                anchors.centerIn: parent
                // The format's shape, as large as fits the tile's share of the row.
                width: Math.min(parent.width, parent.height * tile.option.aspect)
                height: width / tile.option.aspect

                Item {
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    ShareCard {
                        content: tile.content
                        format: tile.option.format
                        transformOrigin: Item.TopLeft
                        scale: parent.width / tile.option.cardWidth
                    }
                }
                Rectangle {
                    objectName: "frame"
                    anchors.fill: parent
                    radius: 8
                    color: "transparent"
                    border.width: 2
                    border.color: tile.selected ? Theme.palette.primary : Theme.palette.line
                    Behavior on border.color {
                        ColorAnimation { duration: 180; easing: Curves.cubic(0, 0, 0.58, 1) }
                    }
                }
            }
        }
        Item { width: 1; height: 8 }
        AppText {
            objectName: "ratioLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.option.ratioLabel
            textStyle: Theme.labelSmall
            weight: 700
            color: tile.selected ? Theme.palette.primary : Theme.palette.ink
            Behavior on color {
                ColorAnimation { duration: 180 }
            }
        }
        Item { width: 1; height: 1 }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.option.nameLabel
            textStyle: Theme.labelSmall
            size: 10
            color: Theme.palette.inkMuted
        }
    }
}
