import QtQuick
import Larderly

// The desktop's answer to a share: save the picture as a file (where the
// app's save dialog, PictureDialog, is told), copy it (with the recipe's name
// as text) to the clipboard, or cancel. Whichever way the sheet closes, the
// share request is completed by its opener.
Item {
    id: root

    property var route: null
    property int requestId: 0
    property string suggestedName
    property string subject

    implicitHeight: column.implicitHeight + 24

    // Writes the picture to `target`; a failure is said, never passed over,
    // and so is where a saved one went (nothing on screen shows it).
    function save(target: url) {
        if (ShareChooser.saveTo(root.requestId, target))
            Announcer.tell(ShareChooser.savedText(target))
        else
            SnackBars.show("Couldn't save the image")
        root.route.close(undefined)
    }

    // Asks where, in the app's own save dialog, made on the first request.
    function askWhereToSave() {
        saveDialog.active = true
        saveDialog.item.openToSave(ShareChooser.suggestedTarget(root.requestId))
    }

    // Says what happened either way: nothing on the clipboard shows no change.
    function copy() {
        SnackBars.show(ShareChooser.copyToClipboard(root.requestId) ? "Image copied" : "Couldn't copy the image")
        root.route.close(undefined)
    }

    component ChoiceRow: Tappable {
        id: choice
        property string label
        property int icon
        width: parent ? parent.width : 0
        height: 52
        accessibleName: label
        focusRadius: 12
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                codePoint: choice.icon
                size: 22
                color: Theme.palette.ink
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: choice.label
                textStyle: Theme.bodyLarge
                heightFactor: 0
            }
        }
    }

    Column {
        id: column
        x: 20
        width: parent.width - 40

        SheetHeader {
            width: parent.width
            title: root.subject
        }
        Item { width: 1; height: 8 }
        ChoiceRow {
            objectName: "saveChoice"
            label: "Save image…"
            icon: 0xF120
            onActivated: root.askWhereToSave()
        }
        ChoiceRow {
            objectName: "copyChoice"
            label: "Copy image"
            icon: 0xF66C
            onActivated: root.copy()
        }
        ChoiceRow {
            objectName: "cancelChoice"
            label: "Cancel"
            icon: 0xF647
            onActivated: root.route.close(undefined)
        }
    }

    Loader {
        id: saveDialog
        active: false
        sourceComponent: PictureDialog {
            objectName: "saveDialog"
            saving: true
            nameFilters: ["PNG images (*.[pP][nN][gG])"]
            onSavePicked: file => root.save(file)
        }
    }
}
