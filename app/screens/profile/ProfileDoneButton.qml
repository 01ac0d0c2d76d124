import QtQuick
import Larderly

// "Done" at the foot of a profile sheet: full width, ink.
AppButton {
    objectName: "doneButton"
    width: parent ? parent.width : implicitWidth
    height: 52
    label: "Done"
    fillColor: Theme.palette.ink
    contentColor: Theme.palette.background
    fontSize: 14
    sheen: 0.18
}
