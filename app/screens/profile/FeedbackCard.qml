import QtQuick
import Larderly

// The feedback card at the end of the today view and the pantry.
Rectangle {
    id: root

    implicitWidth: 320
    implicitHeight: 120
    radius: 24
    color: Theme.palette.card

    AppText {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 20
        text: "Feedback"
        Accessible.role: Accessible.Heading
        Accessible.name: text
        textStyle: Theme.titleLarge
    }
}
