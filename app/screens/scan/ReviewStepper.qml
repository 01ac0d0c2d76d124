import QtQuick
import Larderly

// Minus, the value, plus; minus only above 1.
Rectangle {
    id: root

    property int value: 1
    property string label
    property bool plain: false
    signal step(int delta)

    width: row.implicitWidth
    height: 38
    radius: height / 2
    color: plain ? "transparent" : Theme.palette.background

    Row {
        id: row
        Tappable {
            objectName: "minus"
            width: 38
            height: 38
            focusRadius: 19
            // At 1 it is disabled: out of the Tab chain, inert to a screen reader's press.
            enabled: root.value > 1
            accessibleName: "Less " + root.label
            toldValue: root.label + " " + root.value
            onActivated: if (root.value > 1) root.step(-1)
            MaterialIcon {
                anchors.centerIn: parent
                codePoint: 0xF00F1
                size: 16
                color: root.value > 1 ? Theme.palette.ink : Ui.withAlpha(Theme.palette.inkMuted, 0.4)
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.value
            textStyle: Theme.titleMedium
            Accessible.role: Accessible.StaticText
            Accessible.name: root.label + " " + text
        }
        Tappable {
            objectName: "plus"
            width: 38
            height: 38
            focusRadius: 19
            accessibleName: "More " + root.label
            toldValue: root.label + " " + root.value
            onActivated: root.step(1)
            MaterialIcon { anchors.centerIn: parent; codePoint: 0xF537; size: 16; color: Theme.palette.ink }
        }
    }
}
