import QtQuick
import Larderly

// A minus or plus of the portions stepper; disabled it draws its icon faint.
Tappable {
    id: root

    property int icon: 0

    width: 38
    height: 38
    focusRadius: 19

    MaterialIcon {
        objectName: "icon"
        anchors.centerIn: parent
        codePoint: root.icon
        size: 18
        color: root.enabled ? Theme.palette.ink : Ui.withAlpha(Theme.palette.inkMuted, 0.4)
    }
}
