import QtQuick
import Larderly

// A pill of a step's timer control: an icon and a label on a fully rounded
// fill. Its label keeps the width of its widest-digit form, so a countdown
// does not jitter (Qt 6.4 cannot switch on tabular figures).
Tappable {
    id: root

    property string label
    property int icon: 0
    property color background
    property color foreground
    // 0 … 1: a thin bar along the bottom edge (the running timer); < 0: none.
    property real progress: -1

    accessibleName: label
    focusRadius: height / 2
    implicitWidth: 14 + 18 + 6 + labelText.width + 16
    implicitHeight: 9 + Math.max(18, labelText.implicitHeight) + 9

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.background
        opacity: root.pressed ? 0.85 : 1
    }
    Row {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        MaterialIcon {
            codePoint: root.icon
            size: 18
            color: root.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        AppText {
            id: labelText
            objectName: "pillLabel"
            text: root.label
            textStyle: Theme.labelLarge
            size: 14
            weight: 700
            letterSpacing: 0.4
            color: root.foreground
            width: Math.ceil(Ui.steadyTextWidth(text, font))
            horizontalAlignment: Text.AlignHCenter
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Rectangle {
        objectName: "progressTrack"
        visible: root.progress >= 0
        x: 6
        width: parent.width - 12
        y: parent.height - 4 - height
        height: 2
        radius: 1
        color: Qt.rgba(root.foreground.r, root.foreground.g, root.foreground.b, 0.2)
        Rectangle {
            objectName: "progressFill"
            width: parent.width * Math.max(0, Math.min(1, root.progress))
            height: parent.height
            radius: 1
            color: root.foreground
        }
    }
}
