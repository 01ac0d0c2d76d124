import QtQuick
import Larderly

// "Cancel cooking session?" over the cook screen: a modal card on a scrim.
// "Keep cooking" and a tap outside (or Escape) leave everything as it was;
// "Cancel session" answers true.
FocusScope {
    id: root

    property bool shown: false
    signal answered(bool cancel)

    function open() {
        shown = true
        keepButton.forceActiveFocus()
    }
    function close(cancel: bool) {
        if (!shown)
            return
        // Focus leaves the card before it hides.
        keepButton.focus = false
        root.focus = false
        shown = false
        answered(cancel)
    }

    visible: shown
    Keys.onEscapePressed: event => {
        event.accepted = true
        root.close(false)
    }

    Tappable {
        objectName: "dialogScrim"
        anchors.fill: parent
        activeFocusOnTab: false
        accessibleName: "Close"
        onActivated: root.close(false)
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.54
        }
    }

    Rectangle {
        id: card
        objectName: "cancelDialog"
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        width: Math.min(root.width - 48, 320)
        height: content.implicitHeight + 48
        anchors.centerIn: parent
        radius: 28
        color: Theme.palette.card

        // Touches on the card stay on the card.
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16
            AppText {
                id: title
                width: parent.width
                text: "Cancel cooking session?"
                textStyle: Theme.headlineSmall
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AppText {
                width: parent.width
                text: "All step progress and running timers will be discarded."
                textStyle: Theme.bodyMedium
                color: Theme.palette.inkSoft
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                Tappable {
                    id: keepButton
                    objectName: "dialogKeep"
                    width: keepLabel.implicitWidth + 24
                    height: 40
                    accessibleName: keepLabel.text
                    focusRadius: 20
                    onActivated: root.close(false)
                    AppText {
                        id: keepLabel
                        anchors.centerIn: parent
                        text: "Keep cooking"
                        textStyle: Theme.labelLarge
                        color: Theme.palette.primary
                    }
                }
                Tappable {
                    objectName: "dialogCancel"
                    width: cancelLabel.implicitWidth + 24
                    height: 40
                    accessibleName: cancelLabel.text
                    focusRadius: 20
                    onActivated: root.close(true)
                    AppText {
                        id: cancelLabel
                        anchors.centerIn: parent
                        text: "Cancel session"
                        textStyle: Theme.labelLarge
                        color: Theme.palette.warning
                    }
                }
            }
        }
    }
}
