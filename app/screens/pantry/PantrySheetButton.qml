import QtQuick
import Larderly

// The full-width ink pill of the pantry's sheets ("Save", "Mark as bought",
// "Add to pantry"); greyed and disabled while not usable.
Tappable {
    id: root

    property string label
    property bool usable: true

    implicitHeight: text.implicitHeight + 32
    focusRadius: height / 2
    enabled: usable
    accessibleName: label

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.usable ? Theme.palette.ink : Theme.palette.line
    }
    AppText {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.labelLarge
        weight: 600
        color: root.usable ? Theme.palette.background : Theme.palette.inkMuted
    }
}
