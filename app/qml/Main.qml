import QtQuick
import Larderly

// The app's root: the routes (the root router is the first), the modal sheets
// above them and the snack bars above everything; over the routes, while a
// change could not be stored, a bar that says so.
Item {
    id: root

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }

    // First, so a screen reader reads it before the page below it.
    SaveProblemBanner {
        id: saveProblem
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
    }

    // An open sheet or dialog (in the sheets' host) takes the routes out of
    // play until it closes: Tab stays within it and a screen reader reads it alone.
    PageStack {
        id: pages
        objectName: "pages"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: saveProblem.bottom
        anchors.bottom: parent.bottom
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
        function onRequested(requestId: int, suggestedName: string, subject: string) {
            Navigator.showShareChooser(requestId, suggestedName, subject)
        }
    }

    // Pictures from the desktop's files stand for a phone's photo library.
    Loader {
        id: pictureDialog
        property int requestId: 0
        active: false
        source: "PictureDialog.qml"
        function ask(requestId: int) {
            active = true
            pictureDialog.requestId = requestId
            item.open()
        }
    }
    Connections {
        target: Cameras.pickerDialog
        function onRequested(requestId: int) {
            pictureDialog.ask(requestId)
        }
    }
    Connections {
        target: pictureDialog.item
        function onPicked(file: url) {
            Cameras.pickerDialog.choose(pictureDialog.requestId, file)
        }
        function onCancelled() {
            Cameras.pickerDialog.cancel(pictureDialog.requestId)
        }
    }

    // Tab and the accessibility bus can move the focus out of sight: bring it
    // back; and when its control goes, on to the nearest one left.
    FocusFollower {
        window: root.Window.window
    }

    // Last, over every sheet and dialog: what the app tells a screen reader.
    AnnouncementView {}

    Component.onCompleted: {
        Navigator.pageStack = pages
        Navigator.sheetHost = sheets
    }
}
