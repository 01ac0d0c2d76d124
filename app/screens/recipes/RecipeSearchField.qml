import QtQuick
import Larderly

// The Recipes tab's search pill. It keeps its own text; every change is
// reported as it is typed.
Rectangle {
    id: root

    readonly property alias text: input.text
    signal edited(string text)

    implicitHeight: 52
    radius: height / 2
    color: Theme.palette.card

    FocusOutline {
        cornerRadius: root.radius
        shown: input.activeFocus
    }

    MaterialIcon {
        id: icon
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        codePoint: 0xF013D
        size: 20
        color: Theme.palette.inkMuted
    }

    TextInput {
        id: input
        objectName: "searchInput"
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        font: Theme.bodyMedium.font
        color: Theme.palette.ink
        selectionColor: Theme.palette.primary
        clip: true
        activeFocusOnTab: true
        Accessible.role: Accessible.EditableText
        Accessible.name: "Search recipes…"
        onTextChanged: root.edited(text)

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: input.text.length === 0
            text: "Search recipes…"
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkMuted
        }
    }
}
