import QtQuick
import Larderly

// One pill of the Recipes tab's filter row: filled when selected.
Tappable {
    id: root

    property string label
    property bool selected: false
    // Code point of an optional leading icon (0: none).
    property int icon: 0

    checkable: true
    checked: selected
    accessibleName: label
    focusRadius: height / 2
    implicitWidth: row.implicitWidth + (icon !== 0 ? 14 : 18) + 18
    implicitHeight: row.implicitHeight + 20

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: height / 2
        color: root.selected ? Theme.palette.primary : Theme.palette.card
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    Row {
        id: row
        x: root.icon !== 0 ? 14 : 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        MaterialIcon {
            visible: root.icon !== 0
            anchors.verticalCenter: parent.verticalCenter
            codePoint: root.icon
            size: 14
            color: root.selected ? Theme.palette.onPrimary : Theme.palette.ink
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: Theme.labelLarge
            weight: 500
            color: root.selected ? Theme.palette.onPrimary : Theme.palette.ink
        }
    }
}
