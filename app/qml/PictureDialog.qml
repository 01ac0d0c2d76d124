import QtQuick
import QtQuick.Dialogs
import Larderly

// Pictures from the desktop's files stand for a phone's photo library. Loaded
// on the first request: the dialogs module stays out of the way to the first frame.
FileDialog {
    property int requestId: 0

    objectName: "pictureDialog"
    title: "Choose a photo"
    // What this machine decodes, in any letter case.
    nameFilters: Cameras.pictureFilters
    onAccepted: Cameras.pickerDialog.choose(requestId, selectedFile)
    onRejected: Cameras.pickerDialog.cancel(requestId)
}
