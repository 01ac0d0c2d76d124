import QtQuick
import Larderly

// The app's root: the routes (the root router is the first), the modal sheets
// above them and the snack bars above everything.
Item {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }

    PageStack {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        // While a sheet is open, Tab stays within it.
        enabled: sheets.count === 0
        initialPage: Component {
            RootRouter {}
        }
    }

    SheetHost {
        id: sheets
        anchors.fill: parent
    }

    SnackBarHost {
        anchors.fill: parent
        floatingInset: 90
    }

    // Shares on the desktop end in the app's own chooser.
    Connections {
        target: ShareChooser
        function onRequested(requestId, suggestedName, subject) {
            Navigator.showShareChooser(requestId, suggestedName, subject)
        }
    }

    Component.onCompleted: {
        Navigator.pageStack = pages
        Navigator.sheetHost = sheets
    }
}
