import QtQuick
import Larderly

// A text button in the light colour, over the dark camera.
Tappable {
    id: root

    property string label

    accessibleName: label
    implicitWidth: text.implicitWidth + 24
    implicitHeight: text.implicitHeight + 16

    AppText {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.labelLarge
        color: Theme.palette.background
    }
}
