import QtQuick
import Larderly

// The one way back out of a page: an arrow ("Back") or a cross (`close`,
// "Close"). Plain, it is the icon alone, centred in its box; `round`, it is a
// circle floating over the page's top (over a hero picture): 44 px in the page
// colour on a light page, 36 px of translucent white on a `dark` one; a page
// may set its circle's size and colours, and lift it with a soft shadow (`raised`).
// ScreenScaffold places it for a page; the onboarding draws it in its own header.
Tappable {
    id: root

    property bool close: false
    property bool round: false
    property bool dark: false
    // The circle of a round button, and its glyph's colour.
    property color fillColor: dark ? Qt.rgba(1, 1, 1, 0.15) : Theme.palette.background
    property real diameter: dark ? 36 : 44
    property color iconColor: dark ? "white" : Theme.palette.ink
    property bool raised: false

    implicitWidth: round ? diameter : 44
    implicitHeight: round ? diameter : 44
    focusRadius: Math.min(width, height) / 2
    accessibleName: close ? "Close" : "Back"

    BoxShadow {
        visible: root.round && root.raised
        anchors.fill: parent
        anchors.margins: -margin
        color: Ui.withAlpha(Theme.palette.shadow, 0.06)
        blurRadius: 8
        offsetY: 2
        radius: root.width / 2
    }
    Rectangle {
        visible: root.round
        anchors.fill: parent
        radius: width / 2
        color: root.dark || !root.pressed ? root.fillColor : Qt.darker(root.fillColor, 1.06)
    }
    MaterialIcon {
        objectName: "icon"
        anchors.centerIn: parent
        codePoint: root.close ? 0xF647 : root.round ? 0xF572 : 0xF570
        mirrored: !root.close
        size: root.round ? (root.dark ? 18 : 20) : root.close ? 24 : 18
        color: root.iconColor
    }
}
