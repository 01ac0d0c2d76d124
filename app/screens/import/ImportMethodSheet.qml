import QtQuick
import Larderly

// "Add recipe": by image (then the source sheet) or by text (the text page).
// The sheet closes before the next step starts.
Item {
    id: root

    property var route: null

    implicitHeight: column.height

    function close() {
        if (root.route)
            root.route.close(undefined)
    }

    Column {
        id: column
        x: 20
        width: parent.width - 40
        bottomPadding: 8
        SheetHeader {
            width: parent.width
            topPadding: 20
            handle: false
            title: "Add recipe"
            titleStyle: Theme.titleLarge
        }
        Item { width: 1; height: 16 }
        ImportOptionTile {
            objectName: "addByImage"
            width: parent.width
            codePoint: 0xF120
            title: "Add by image"
            subtitle: "Take a photo or choose from library"
            onActivated: {
                root.close()
                Navigator.showImportSourceSheet()
            }
        }
        Item { width: 1; height: 10 }
        ImportOptionTile {
            objectName: "addByText"
            width: parent.width
            codePoint: 0xF00D
            title: "Add by text"
            subtitle: "Paste or describe a recipe"
            onActivated: {
                root.close()
                Navigator.openImportPage("")
            }
        }
        Item { width: 1; height: 8 }
    }
}
