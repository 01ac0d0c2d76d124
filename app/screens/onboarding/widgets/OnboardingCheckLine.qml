import QtQuick
import Larderly

// A ticked line of the plan preview: the check pops in on a spring while the
// line fades and rises into place.
Item {
    id: root

    property string text
    property bool shown: false
    property real progress: 0

    implicitHeight: row.implicitHeight
    opacity: Curves.valueAt(Curves.easeOut, progress)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !shown

    onShownChanged: if (shown) motion.restart()
    Component.onCompleted: if (shown) motion.restart()
    NumberAnimation {
        id: motion
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 450
    }

    Row {
        id: row
        width: parent.width
        y: height * 0.3 * (1 - Curves.valueAt(Curves.easeOut, root.progress))
        spacing: 14
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 14
            color: Theme.palette.primary
            scale: Curves.valueAt(Curves.elasticOut, root.progress)
            MaterialIcon {
                anchors.centerIn: parent
                codePoint: 0xF636
                size: 16
                color: "white"
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 42
            text: root.text
            textStyle: Theme.bodyLarge
            weight: 500
            wrapMode: Text.WordWrap
        }
    }
}
