import QtQuick
import QtQuick.Shapes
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

            Shape {
                anchors.fill: parent
                ShapePath {
                    id: path
                    readonly property real w: bubble.bubbleWidth
                    readonly property real h: parent ? parent.height : 0
                    readonly property real bl: bubble.leftSide ? 6 : 22
                    readonly property real br: bubble.leftSide ? 22 : 6
                    strokeWidth: -1
                    fillColor: "#1C1C1E"
                    startX: 22; startY: 0
                    PathLine { x: path.w - 22; y: 0 }
                    PathArc { x: path.w; y: 22; radiusX: 22; radiusY: 22 }
                    PathLine { x: path.w; y: path.h - path.br }
                    PathArc { x: path.w - path.br; y: path.h; radiusX: path.br; radiusY: path.br }
                    PathLine { x: path.bl; y: path.h }
                    PathArc { x: 0; y: path.h - path.bl; radiusX: path.bl; radiusY: path.bl }
                    PathLine { x: 0; y: 22 }
                    PathArc { x: 22; y: 0; radiusX: 22; radiusY: 22 }
                }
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
