import QtQuick
import Larderly

// The feedback card at the end of the today view and the pantry: a field for
// what could be better and "Share feedback", which sends the text as an
// analytics event and opens a mail with it to the support address. The text
// stays in the field afterwards; nothing is stored.
Item {
    id: root

    readonly property alias viewModel: vm

    implicitWidth: 390
    implicitHeight: card.height

    FeedbackCardViewModel {
        id: vm
        analytics: Analytics
        supportMail: SupportMail
        text: scroller.text
    }

    Rectangle {
        id: card
        x: 20
        width: root.width - 40
        height: column.height + 40
        radius: 22
        color: Theme.palette.card

        Column {
            id: column
            x: 20
            y: 20
            width: parent.width - 40

            Row {
                width: parent.width
                spacing: 14
                RoundedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    source: "assets/images/logo.png"
                    fit: RoundedImage.Contain
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 54
                    text: "Please share how we can improve the app 🤍"
                    textStyle: Theme.bodyMedium
                    color: Theme.palette.inkSoft
                    heightFactor: 1.4
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Item { width: 1; height: 16 }
            Rectangle {
                id: field
                width: parent.width
                // Three to five lines, then the text scrolls.
                readonly property real lineHeight: Math.ceil(metrics.height)
                height: Math.min(Math.max(scroller.edit.contentHeight, lineHeight * 3), lineHeight * 5) + 28
                radius: 14
                color: Theme.palette.surfaceMuted

                FocusOutline {
                    cornerRadius: field.radius
                    shown: scroller.edit.activeFocus
                }

                FontMetrics {
                    id: metrics
                    font: scroller.edit.font
                }

                // A click anywhere in the box writes in it: on its margins the
                // text goes on at its end.
                MouseArea {
                    objectName: "fieldArea"
                    anchors.fill: parent
                    cursorShape: Qt.IBeamCursor
                    onClicked: {
                        scroller.edit.forceActiveFocus(Qt.MouseFocusReason)
                        scroller.edit.cursorPosition = scroller.edit.length
                    }
                }

                ScrollingTextEdit {
                    id: scroller
                    objectName: "scroller"
                    x: 14
                    y: 14
                    width: parent.width - 28
                    height: parent.height - 28
                    // The face's own line height, which the box's three to five lines are counted in.
                    heightFactor: 0
                    placeholder: "What could we improve?"
                    accessibleName: "What could we improve?"
                    edit.objectName: "feedbackInput"
                }
            }
            Item { width: 1; height: 12 }
            AppButton {
                objectName: "sendButton"
                width: parent.width
                height: 44
                label: "Share feedback"
                fillColor: Theme.palette.ink
                contentColor: Theme.palette.background
                fontSize: 14
                sheen: 0.32
                trailingIcon: 0xF57A
                enabled: vm.canSend
                onTapped: vm.send()
            }
        }
    }
}
