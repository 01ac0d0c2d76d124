import QtQuick
import Larderly

// A modal dialog: a card centred on a scrim. Declared in the page that uses it,
// it is drawn over the whole app while shown (in the sheets' host, over the
// routes and any sheet) and owns the keyboard and the screen reader
// (ModalLayer): the focus moves to `initialFocus`, Tab goes round the card,
// nothing behind it can be reached or is read out, and closing gives the focus
// back to the control that opened it. A tap outside, the scrim's "Close" and
// Escape report `dismissed`; the card's own buttons call `close()`. The card
// reads as a dialog named `title`, shown as its heading; its content is laid
// out in its column below it.
FocusScope {
    id: root

    readonly property bool shown: _shown
    property string title
    property Item initialFocus: null
    property real cardWidth: Math.min(width - 48, 320)
    default property alias content: column.data
    // The height the title takes at the card's top.
    readonly property alias titleHeight: heading.height

    // A tap outside, the scrim's "Close" or Escape.
    signal dismissed()

    // Shown before the layer takes the focus, hidden after it gives it back.
    property bool _shown: false
    function open() {
        _shown = true
        layer.open = true
    }
    function close() {
        layer.open = false
        _shown = false
    }

    visible: shown
    anchors.fill: parent
    Keys.onEscapePressed: event => {
        event.accepted = true
        root.dismissed()
    }

    ModalLayer {
        id: layer
        item: root
        host: Navigator.sheetHost
        focusTarget: root.initialFocus ? root.initialFocus : card
    }

    Tappable {
        objectName: "dialogScrim"
        anchors.fill: parent
        activeFocusOnTab: false
        accessibleName: "Close"
        onActivated: root.dismissed()
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.54
        }
    }

    Rectangle {
        id: card
        objectName: "dialogCard"
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        Accessible.ignored: !root.visible
        width: root.cardWidth
        height: column.implicitHeight + 48
        anchors.centerIn: parent
        radius: 28
        color: Theme.palette.card

        // Touches on the card stay on the card.
        TouchBlocker {
            anchors.fill: parent
        }

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16

            // The title, read as the card's heading; the content follows it.
            AppText {
                id: heading
                visible: root.title !== ""
                width: parent.width
                text: root.title
                textStyle: Theme.headlineSmall
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }
}
