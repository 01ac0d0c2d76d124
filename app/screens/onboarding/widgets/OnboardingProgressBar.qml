import QtQuick
import Larderly

// The questionnaire's progress: a thin pill filled to current / total. It
// jumps with the step (the page cross-fade hides the jump).
Item {
    id: root

    property int current: 1
    property int total: 11

    implicitHeight: 3
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Step " + current + " of " + total

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.palette.line
        clip: true

        Rectangle {
            objectName: "progressValue"
            width: parent.width * Math.max(0, Math.min(1, root.current / root.total))
            height: parent.height
            radius: height / 2
            color: Theme.palette.primaryDeep
        }
    }
}
