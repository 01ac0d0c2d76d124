import QtQuick
import Larderly

// The star on a recipe card: saves or unsaves the recipe without opening it.
// Named with its recipe: among many cards, "Save recipe" would not say which.
Tappable {
    id: root

    property bool saved: false
    property string recipeName

    width: 32
    height: 32
    checkable: true
    checked: saved
    accessibleName: "Save " + recipeName
    focusRadius: 16

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Ui.withAlpha(Theme.palette.card, 0.85)
    }
    MaterialIcon {
        objectName: "starIcon"
        anchors.centerIn: parent
        codePoint: root.saved ? 0xF01D4 : 0xF01CF
        size: 18
        color: root.saved ? Theme.palette.accent : Theme.palette.ink
    }
}
