import QtQuick
import Larderly

// The pantry's search pill; every change is reported as typed.
Rectangle {
    id: root

    readonly property alias text: input.text
    signal edited(string text)

    implicitHeight: 44
    radius: height / 2
    color: Theme.palette.card

    FocusOutline {
        cornerRadius: root.radius
        shown: input.activeFocus
    }

    MaterialIcon {
        id: icon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        codePoint: 0xF013D
        size: 18
        color: Theme.palette.inkMuted
    }
    TextInput {
        id: input
        objectName: "pantrySearch"
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.bodyMedium.font
        color: Theme.palette.ink
        selectionColor: Theme.palette.primary
        clip: true
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: "Search ingredients"
        onTextChanged: root.edited(text)
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text.length === 0
            text: "Search ingredients"
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkMuted
        }
    }
}
