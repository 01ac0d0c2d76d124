import QtQuick
import Larderly

// The prep sheet of one recipe's batch (opened with Navigator.showPrepDetailSheet).
Rectangle {
    id: root

    property string recipeId
    property var route: null

    implicitHeight: 320
    color: Theme.palette.surface
    radius: 28

    AppText {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 24
        text: "Prep"
        Accessible.role: Accessible.Heading
        Accessible.name: text
        textStyle: Theme.headlineMedium
    }
}
