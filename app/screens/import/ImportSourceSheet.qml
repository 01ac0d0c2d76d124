import QtQuick
import Larderly

// Where the photo of a recipe comes from: the camera or the photo library.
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
        // No title: the two choices speak for themselves.
        SheetHeader {
            width: parent.width
            topPadding: 20
            handle: false
            sheetName: "Add by image"
        }
        ImportOptionTile {
            objectName: "takePhoto"
            width: parent.width
            codePoint: 0xEF1E
            title: "Take a photo"
            onActivated: {
                root.close()
                Navigator.openImportCapture()
            }
        }
        Item { width: 1; height: 10 }
        ImportOptionTile {
            objectName: "chooseFromLibrary"
            width: parent.width
            codePoint: 0xF29D
            title: "Choose from library"
            onActivated: {
                root.close()
                Navigator.pickImportPhoto()
            }
        }
        Item { width: 1; height: 8 }
    }
}
