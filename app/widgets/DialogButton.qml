import QtQuick
import Larderly

// A dialog's text button: its label in the button's colour, no pill.
Tappable {
    id: root

    property string label
    property color color: Theme.palette.primary

    width: text.implicitWidth + 24
    height: 40
    accessibleName: label
    focusRadius: 20

    AppText {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.labelLarge
        color: root.color
    }
}
