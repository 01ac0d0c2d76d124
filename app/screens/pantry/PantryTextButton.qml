import QtQuick
import Larderly

// A full-width text button of the pantry's sheets.
Tappable {
    id: root

    property string label
    property color color: Theme.palette.inkSoft
    property real padding: 14

    implicitHeight: text.implicitHeight + 2 * padding
    accessibleName: label

    AppText {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.labelLarge
        weight: 500
        color: root.color
    }
}
