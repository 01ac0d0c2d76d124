import QtQuick
import Larderly

// Wraps content that enters by fading in and rising `rise` pixels over
// `duration` after `delay` (stagger list items with Ui.staggerDelay).
Item {
    id: root

    default property alias content: holder.data
    property int delay: 0
    property int duration: 300
    property real rise: 8
    property var curve: Curves.linear
    readonly property bool done: !animation.running && opacity === 1

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    opacity: 0
    transform: Translate { id: shift; y: root.rise }

    Item {
        id: holder
        anchors.fill: parent
    }

    SequentialAnimation {
        id: animation
        running: true
        PauseAnimation { duration: root.delay }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: root.duration; easing: root.curve }
            NumberAnimation { target: shift; property: "y"; from: root.rise; to: 0; duration: root.duration; easing: root.curve }
        }
    }
}
