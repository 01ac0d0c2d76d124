import QtQuick
import Larderly

// The ring round a control that holds the keyboard focus, 3 px outside the
// item it fills: every Tappable draws it, and a text field draws it round its
// box (the field itself is only the line of text inside). `cornerRadius` is
// the control's own corner radius.
Rectangle {
    id: root

    property real cornerRadius: 12
    property bool shown: false

    objectName: "focusOutline"
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.palette.primary
    visible: shown
    z: 100
}
