import QtQuick
import Larderly

// The recipe import flow's choice of method (opened with Navigator.showImportMethodSheet).
Item {
    id: root

    property var route: null

    implicitHeight: 240

    AppText {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 24
        text: "Add a recipe"
        Accessible.role: Accessible.Heading
        Accessible.name: text
        textStyle: Theme.headlineMedium
    }
}
