import QtQuick
import Larderly

// The recipe import flow's choice of method (opened with Navigator.showImportMethodSheet).
Item {
    id: root

    property var route: null

    implicitHeight: 240

    SheetHeader {
        x: 24
        width: parent.width - 48
        handle: false
        title: "Add a recipe"
        titleStyle: Theme.headlineMedium
    }
}
