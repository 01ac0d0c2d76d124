import QtQuick
import Larderly

// A round button of the plan wizard's portion stepper: faded and inert when
// disabled. The view model gives the haptic.
Tappable {
    id: root

    property int codePoint

    width: 34
    height: 34
    focusRadius: 17

    MaterialIcon {
        anchors.centerIn: parent
        codePoint: root.codePoint
        size: 16
        color: root.enabled ? Theme.palette.ink : Theme.palette.inkMuted
        opacity: root.enabled ? 1 : 0.4
    }
}
