import QtQuick
import QtQuick.Shapes

// A turning arc (white unless told): something is on its way.
Item {
    id: root

    property real size: 28
    property real stroke: 2.4
    property color color: "white"

    width: size
    height: size

    Shape {
        anchors.fill: parent
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.visible
        }
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.stroke
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: root.size / 2 - root.stroke
                radiusY: root.size / 2 - root.stroke
                startAngle: 0
                sweepAngle: 270
            }
        }
    }
}
