import QtQuick
import Larderly

// One step of a suggested recipe as a speech bubble: even steps at the left,
// odd ones at the right, the lower corner on the bubble's own side pointed.
Item {
    id: bubble

    required property int index
    required property string label
    required property string instruction
    required property string image
    required property bool leftSide
    property real maxWidth: width

    readonly property real bubbleWidth: Math.min(width, maxWidth)

    implicitHeight: content.implicitHeight
    height: implicitHeight
    opacity: 0
    SequentialAnimation on opacity {
        PauseAnimation { duration: 240 + 50 * bubble.index }
        NumberAnimation { from: 0; to: 1; duration: 300 }
    }

    Column {
        id: content
        x: bubble.leftSide ? 0 : bubble.width - width
        width: bubble.bubbleWidth
        spacing: 8

        RoundedImage {
            visible: bubble.image !== "" && ready
            width: parent.width
            height: visible ? width * 3 / 4 : 0
            source: bubble.image
            radius: 22
            fit: RoundedImage.Cover
        }

        Item {
            width: parent.width
            height: text.implicitHeight + 14 + 16
            Accessible.role: Accessible.StaticText
            Accessible.name: "Step " + bubble.label + ": " + bubble.instruction

            // Corners of 22, the lower one on the bubble's own side of 6: a
            // rounded panel with a less rounded square over that corner.
            Rectangle {
                anchors.fill: parent
                radius: 22
                color: "#1C1C1E"
            }
            Rectangle {
                x: bubble.leftSide ? 0 : parent.width - width
                y: parent.height - height
                width: 22
                height: 22
                radius: 6
                color: "#1C1C1E"
            }
            Column {
                id: text
                x: 18
                y: 14
                width: parent.width - 36
                spacing: 6
                AppText {
                    text: bubble.label
                    size: 11
                    weight: 600
                    letterSpacing: 1.6
                    heightFactor: 0
                    color: Qt.rgba(1, 1, 1, 0.3)
                }
                AppText {
                    width: parent.width
                    text: bubble.instruction
                    size: 15
                    heightFactor: 1.5
                    color: Qt.rgba(1, 1, 1, 0.9)
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
