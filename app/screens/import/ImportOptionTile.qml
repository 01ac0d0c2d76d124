import QtQuick
import Larderly

// A choice of the import sheets: a white card with an icon box, a title, an
// optional subtitle and (for methods) a chevron. Selection click, then the action.
Tappable {
    id: root

    property int codePoint
    property string title
    property string subtitle
    property bool chevron: subtitle !== ""

    implicitHeight: Math.max(40, texts.implicitHeight) + (subtitle !== "" ? 32 : 36)
    focusRadius: 18
    accessibleName: title
    accessibleDescription: subtitle

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Theme.palette.card
    }
    Rectangle {
        id: iconBox
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: root.subtitle !== "" ? 40 : 22
        height: width
        radius: 12
        color: root.subtitle !== "" ? Theme.palette.background : "transparent"
        MaterialIcon {
            anchors.centerIn: parent
            codePoint: root.codePoint
            size: root.subtitle !== "" ? 20 : 22
            color: Theme.palette.ink
        }
    }
    Column {
        id: texts
        anchors.left: iconBox.right
        anchors.leftMargin: 14
        anchors.right: parent.right
        anchors.rightMargin: root.chevron ? 44 : 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            width: parent.width
            text: root.title
            textStyle: Theme.bodyLarge
            weight: root.subtitle !== "" ? Font.DemiBold : Font.Medium
        }
        AppText {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            textStyle: Theme.bodySmall
            color: Theme.palette.inkMuted
        }
    }
    MaterialIcon {
        visible: root.chevron
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        codePoint: 0xF63B
        size: 20
        mirrored: true
        color: Theme.palette.inkMuted
    }
    onActivated: Haptics.selectionClick()
}
