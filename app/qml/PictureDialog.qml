pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Pictures from the desktop's files stand for a phone's photo library: a
// dialog of the app's own, a layer like every other (ModalDialog), over one
// folder at a time. Its folders come first, then the pictures this machine
// decodes; a row names itself with its size and date, Up goes to the folder
// above. Arrows move through the list, which is one stop in the Tab chain; a
// picture's row answers `picked(url)`, Cancel, Escape and a tap outside
// `cancelled()`. Loaded on the first request: nothing of it stands in the way
// to the first frame.
//
// `saving` makes it a save dialog (`openToSave(url)`): its folders and the
// pictures already there, a field with the name (selected up to its ending,
// where typing replaces it), and "Save", which Return in the field presses
// too. A name that is taken is asked about before it is replaced; the chosen
// file is answered by `savePicked(url)`.
ModalDialog {
    id: root

    // What this machine decodes, in any letter case ("Images (*.[jJ][pP][gG] …)").
    property alias nameFilters: files.nameFilters
    property alias folder: files.folder
    readonly property alias files: files

    property bool saving: false
    // What a saved file's name ends in, added when the name typed has no such ending.
    property string saveSuffix: ".png"

    signal picked(url file)
    signal savePicked(url file)
    signal cancelled()

    // Opens as a save dialog on the folder of `target`, with its name in the field.
    function openToSave(target: url) {
        nameField.text = files.openFolderOf(target)
        const ending = nameField.text.toLowerCase().lastIndexOf(saveSuffix.toLowerCase())
        nameField.select(0, ending > 0 ? ending : nameField.text.length)
        open()
    }
    // Saves under the name in the field, after asking when a file has it.
    function save() {
        const name = files.savedName(nameField.text, saveSuffix)
        if (!shown || name === "")
            return
        const file = files.fileUrl(name)
        if (files.holds(file)) {
            replaceQuestion.name = name
            replaceQuestion.file = file
            replaceQuestion.open()
            return
        }
        finishSave(file)
    }
    function finishSave(file: url) {
        close()
        savePicked(file)
    }

    function pick(file: url) {
        if (!shown)
            return
        close()
        picked(file)
    }
    function cancel() {
        if (!shown)
            return
        close()
        cancelled()
    }

    objectName: "pictureDialog"
    title: saving ? "Save image" : "Choose a photo"
    cardWidth: Math.min(width - 32, 480)
    initialFocus: saving ? nameField : list
    onDismissed: cancel()
    // A question still open as its owner closes the dialog goes with it.
    onShownChanged: if (!shown && replaceQuestion.shown) replaceQuestion.close()

    PictureFolderModel {
        id: files
        nameFilters: Cameras.pictureFilters
        // A folder opens at its top.
        onStatusChanged: if (status === PictureFolderModel.Ready) list.currentIndex = count > 0 ? 0 : -1
    }

    Column {
        id: naming
        visible: root.saving
        width: parent.width
        spacing: 6
        AppText {
            text: "File name"
            textStyle: Theme.labelMedium
            color: Theme.palette.inkSoft
            // Said as the field's name.
            Accessible.ignored: true
        }
        Rectangle {
            width: parent.width
            height: 48
            radius: 12
            color: Theme.palette.surface
            FocusOutline {
                cornerRadius: 12
                shown: nameField.activeFocus
            }
            TextInput {
                id: nameField
                objectName: "pictureName"
                x: 14
                width: parent.width - 28
                anchors.verticalCenter: parent.verticalCenter
                font: Theme.bodyLarge.font
                color: Theme.palette.ink
                selectionColor: Theme.palette.highlight
                selectedTextColor: Theme.palette.ink
                selectByMouse: true
                clip: true
                activeFocusOnTab: root.saving
                Accessible.role: Accessible.EditableText
                Accessible.name: "File name"
                onAccepted: root.save()
            }
        }
    }

    Item {
        id: place
        width: parent.width
        height: 44

        Tappable {
            id: upButton
            objectName: "pictureUp"
            visible: files.parentFolder !== ""
            width: 44
            height: 44
            focusRadius: 22
            accessibleName: "Up to " + files.parentName
            onActivated: files.folder = files.parentFolder
            Rectangle {
                anchors.fill: parent
                radius: 22
                color: Theme.palette.surfaceMuted
            }
            // The back arrow, turned to point up.
            MaterialIcon {
                anchors.centerIn: parent
                codePoint: 0xF572
                rotation: 90
                color: Theme.palette.ink
            }
        }
        Column {
            anchors.left: upButton.visible ? upButton.right : parent.left
            anchors.leftMargin: upButton.visible ? 12 : 0
            anchors.right: filter.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            AppText {
                objectName: "pictureFolder"
                width: parent.width
                text: files.folderName
                textStyle: Theme.titleMedium
                elide: Text.ElideMiddle
                Accessible.role: Accessible.StaticText
                Accessible.name: "Folder " + text
            }
            AppText {
                width: parent.width
                text: files.folder
                textStyle: Theme.bodySmall
                color: Theme.palette.inkMuted
                elide: Text.ElideLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        // The filter by its label alone: the patterns behind it say nothing to a person.
        Rectangle {
            id: filter
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: files.filterLabel !== ""
            width: visible ? filterText.implicitWidth + 20 : 0
            height: 28
            radius: 14
            color: Theme.palette.surfaceMuted
            AppText {
                id: filterText
                objectName: "pictureFilter"
                anchors.centerIn: parent
                text: files.filterLabel
                textStyle: Theme.labelMedium
                color: Theme.palette.inkSoft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !filter.visible
            }
        }
    }

    Item {
        width: parent.width
        height: Math.max(160, root.height - 96 - root.titleHeight - place.height - actions.height - 3 * 16
                         - (naming.visible ? naming.height + 16 : 0))

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.palette.surface
        }

        ListView {
            id: list
            objectName: "pictureList"
            anchors.fill: parent
            anchors.margins: 4
            // Room for the focus outline round the first and the last row.
            topMargin: 3
            bottomMargin: 3
            clip: true
            model: files
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            Accessible.name: files.folderName + ", " + root.stateText
            delegate: PictureDialogRow {
                // Into a folder: the list keeps the keyboard while its rows change,
                // and the first row takes it once they are there.
                onEntered: path => files.folder = path
                // Saving, a picture there gives its name, to save over it.
                onChosen: file => {
                    if (!root.saving) {
                        root.pick(file)
                        return
                    }
                    nameField.text = name
                    nameField.forceActiveFocus()
                }
            }
        }

        // Why the list is empty.
        AppText {
            objectName: "pictureMessage"
            anchors.centerIn: parent
            width: parent.width - 48
            visible: files.count === 0
            text: root.stateText.charAt(0).toUpperCase() + root.stateText.slice(1)
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }

    Item {
        id: actions
        width: parent.width
        height: 40
        Row {
            anchors.right: parent.right
            spacing: 8
            DialogButton {
                id: cancelButton
                objectName: "pictureCancel"
                label: "Cancel"
                onActivated: root.cancel()
            }
            DialogButton {
                objectName: "pictureSave"
                visible: root.saving
                enabled: files.savedName(nameField.text, root.saveSuffix) !== ""
                label: "Save"
                onActivated: root.save()
            }
        }

        // Drawn over the dialog while it asks (a layer over a layer); Escape,
        // a tap outside and "Cancel" go back to the name.
        ModalDialog {
            id: replaceQuestion
            property string name
            property url file
            objectName: "replaceQuestion"
            title: "Replace “" + name + "”?"
            initialFocus: keepButton
            onDismissed: close()
            // Back inside the dialog once answered: the layer draws it in the
            // sheets' host, where the dialog opened again would cover it.
            onShownChanged: if (!shown) parent = actions

            AppText {
                width: parent.width
                text: "A file with this name is already in " + files.folderName + ". Saving replaces it."
                textStyle: Theme.bodyMedium
                color: Theme.palette.inkSoft
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                DialogButton {
                    id: keepButton
                    objectName: "replaceCancel"
                    label: "Cancel"
                    onActivated: replaceQuestion.close()
                }
                DialogButton {
                    objectName: "replaceConfirm"
                    label: "Replace"
                    color: Theme.palette.warning
                    onActivated: {
                        replaceQuestion.close()
                        root.finishSave(replaceQuestion.file)
                    }
                }
            }
        }
    }

    // What the folder holds, as the list's name and the message over an empty one.
    readonly property string stateText: files.status === PictureFolderModel.Loading ? "reading the folder…"
        : files.status === PictureFolderModel.Unreadable ? "this folder can't be opened"
        : files.count === 0 ? "no pictures here"
        : Ui.countLabel(files.count, "item")
}
