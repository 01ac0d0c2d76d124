import QtQuick
import Larderly

// A row of the notifications sheet: icon, title, subtitle and a switch drawn
// here. The switch only shows `checked`; a tap reports `activated` and the
// owner decides whether it changes. A screen reader hears a check box named
// by the title.
Tappable {
    id: root

    property int icon: 0
    property string title
    property string subtitle

    checkable: true
    accessibleName: title
    accessibleDescription: subtitle
    focusRadius: 14
    implicitHeight: Math.max(texts.height, 32) + 16

    MaterialIcon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        codePoint: root.icon
        size: 20
        color: Theme.palette.inkSoft
    }
    Column {
        id: texts
        anchors.left: glyph.right
        anchors.leftMargin: 14
        anchors.right: track.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            width: parent.width
            text: root.title
            textStyle: Theme.bodyLarge
            weight: 500
            elide: Text.ElideRight
        }
        AppText {
            objectName: "subtitle"
            width: parent.width
            text: root.subtitle
            textStyle: Theme.bodySmall
            color: Theme.palette.inkMuted
            elide: Text.ElideRight
        }
    }
    Rectangle {
        id: track
        objectName: "track"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 32
        radius: height / 2
        color: root.checked ? Qt.alpha(Theme.palette.primary, 0.35) : Theme.palette.line
        Behavior on color { ColorAnimation { duration: 160 } }

        Rectangle {
            objectName: "thumb"
            width: 24
            height: 24
            radius: 12
            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? parent.width - width - 4 : 4
            color: root.checked ? Theme.palette.primary : Theme.palette.card
            Behavior on x { NumberAnimation { duration: 160 } }
            Behavior on color { ColorAnimation { duration: 160 } }
        }
    }
}
