import QtQuick
import Larderly

// A pill that shows whether it is chosen, its look easing over 160 ms: primary
// with a border (or, `dark`, ink without one) when checked, card otherwise. A
// screen reader hears a check box with its label.
Tappable {
    id: root

    property string label
    property bool dark: false

    checkable: true
    accessibleName: label
    focusRadius: height / 2
    implicitWidth: text.implicitWidth + 32
    implicitHeight: text.implicitHeight + 20

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.checked ? (root.dark ? Theme.palette.ink : Theme.palette.primary) : Theme.palette.card
        border.width: root.dark ? 0 : 1.5
        border.color: root.checked ? Theme.palette.primary : Theme.palette.line
        Behavior on color { ColorAnimation { duration: 160 } }
        Behavior on border.color { ColorAnimation { duration: 160 } }
    }
    AppText {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.labelLarge
        weight: 500
        color: root.checked ? (root.dark ? Theme.palette.background : Theme.palette.onPrimary) : Theme.palette.ink
        Behavior on color { ColorAnimation { duration: 160 } }
    }
}
