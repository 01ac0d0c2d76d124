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
        text: input.text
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
                height: Math.min(Math.max(input.contentHeight, lineHeight * 3), lineHeight * 5) + 28
                radius: 14
                color: Theme.palette.surfaceMuted

                FontMetrics {
                    id: metrics
                    font: input.font
                }

                // A click anywhere in the box writes in it: on its margins the
                // text goes on at its end.
                MouseArea {
                    objectName: "fieldArea"
                    anchors.fill: parent
                    cursorShape: Qt.IBeamCursor
                    onClicked: {
                        input.forceActiveFocus(Qt.MouseFocusReason)
                        input.cursorPosition = input.length
                    }
                }

                Flickable {
                    id: scroller
                    objectName: "scroller"
                    x: 14
                    y: 14
                    width: parent.width - 28
                    height: parent.height - 28
                    contentWidth: width
                    contentHeight: input.contentHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    function follow(r: rect) {
                        if (contentY >= r.y)
                            contentY = r.y
                        else if (contentY + height <= r.y + r.height)
                            contentY = r.y + r.height - height
                    }

                    TextEdit {
                        id: input
                        objectName: "feedbackInput"
                        width: scroller.width
                        // The whole box, not only the lines written so far, takes a click.
                        height: Math.max(contentHeight, scroller.height)
                        font: Theme.bodyMedium.font
                        color: Theme.palette.ink
                        selectionColor: Theme.palette.primary
                        wrapMode: TextEdit.Wrap
                        textFormat: Text.PlainText
                        activeFocusOnTab: true
                        Accessible.role: Accessible.EditableText
                        Accessible.name: "What could we improve?"
                        Accessible.multiLine: true
                        onCursorRectangleChanged: scroller.follow(cursorRectangle)
                        // Tab moves on instead of typing a tab.
                        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

                        AppText {
                            visible: input.text.length === 0
                            text: "What could we improve?"
                            textStyle: Theme.bodyMedium
                            color: Theme.palette.inkMuted
                        }
                    }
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
