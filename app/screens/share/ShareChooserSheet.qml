import QtQuick
import QtQuick.Dialogs
import Larderly

// The desktop's answer to a share: save the picture as a file, copy it (with
// the recipe's name as text) to the clipboard, or cancel. Whichever way the
// sheet closes, the share request is completed by its opener.
Item {
    id: root

    property var route: null
    property int requestId: 0
    property string suggestedName
    property string subject

    implicitHeight: column.implicitHeight + 24

    // Writes the picture to `target`; a failure is said, never passed over.
    function save(target: url) {
        if (!ShareChooser.saveTo(root.requestId, target))
            SnackBars.show("Couldn't save the image")
        root.route.close(undefined)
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
            onActivated: saveDialog.open()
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

    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: "Save image"
        fileMode: FileDialog.SaveFile
        nameFilters: ["PNG image (*.png)"]
        defaultSuffix: "png"
        selectedFile: ShareChooser.suggestedTarget(root.requestId)
        onAccepted: root.save(selectedFile)
    }
}
