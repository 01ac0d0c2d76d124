import QtQuick
import Larderly

// A step of the demo as a chat bubble on its side (sharp bottom corner on that
// side), with an optional picture above it.
Item {
    id: root

    property var item
    readonly property bool rightSide: item.right
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 10

        FoodImage {
            visible: root.item.image !== ""
            x: root.rightSide ? parent.width - width : 0
            width: parent.width * 0.82
            height: width / 1.4
            source: root.item.image
            fallbackText: ""
            radius: 22
        }
        Item {
            x: root.rightSide ? parent.width - width : 0
            width: parent.width * 0.82
            height: bubbleText.implicitHeight + 34
            Rectangle {
                anchors.fill: parent
                radius: 22
                color: "white"
            }
            // The sharp corner on the bubble's own side: the big corner filled
            // in, then rounded at 6.
            Rectangle {
                x: root.rightSide ? parent.width - 22 : 6
                y: parent.height - 22
                width: 16
                height: 22
                color: "white"
            }
            Rectangle {
                x: root.rightSide ? parent.width - 22 : 0
                y: parent.height - 22
                width: 22
                height: 16
                color: "white"
            }
            Rectangle {
                x: root.rightSide ? parent.width - 22 : 0
                y: parent.height - 22
                width: 22
                height: 22
                radius: 6
                color: "white"
            }
            Column {
                id: bubbleText
                x: 20
                y: 16
                width: parent.width - 40
                spacing: 4
                AppText {
                    width: parent.width
                    text: root.item.numberText
                    textStyle: Theme.labelSmall
                    color: Theme.palette.inkMuted
                    font.letterSpacing: 1.2
                    horizontalAlignment: root.rightSide ? Text.AlignRight : Text.AlignLeft
                }
                AppText {
                    width: parent.width
                    text: root.item.title
                    textStyle: Theme.bodyLarge
                    heightFactor: 1.45
                    wrapMode: Text.WordWrap
                    horizontalAlignment: root.rightSide ? Text.AlignRight : Text.AlignLeft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.item.numberText + " " + text
                }
            }
        }
    }
}
