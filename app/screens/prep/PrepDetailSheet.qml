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

    SheetHeader {
        x: 24
        width: parent.width - 48
        handle: false
        title: "Prep"
        titleStyle: Theme.headlineMedium
    }
}
