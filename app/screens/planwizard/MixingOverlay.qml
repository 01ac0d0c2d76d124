pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Covers the plan wizard while the backend merges the plan: the page beneath
// blurred and tinted, a pulsing dot, cards about the coming cook that come out
// one by one, and a 30-second countdown that eases towards "Almost ready…".
// It takes every tap, and while it is up it owns the keyboard and the screen
// reader (ModalLayer): the focus moves onto it, and the wizard beneath can be
// neither reached nor read out until it goes, when the focus goes back to the
// control that started the mix.
FocusScope {
    id: root

    property var recipeIds: []
    // The page beneath, grabbed once for the blurred backdrop.
    property Item backdropSource: null
    // Milliseconds since the overlay came, for the countdown.
    property real elapsed: 0
    readonly property alias viewModel: vm

    MixingOverlayViewModel {
        id: vm
        recipes: Recipes
        recipeIds: root.recipeIds
        onRevealed: root.scrollPending = true
    }

    // A card just revealed has no height until the column is laid out for the
    // next frame: the list scrolls to its end once that frame's layout is done.
    property bool scrollPending: false
    FrameWatch {
        window: root.Window.window
        active: root.scrollPending
        onLaidOut: {
            root.scrollPending = false
            root.scrollToEnd()
        }
    }

    function scrollToEnd() {
        const end = Math.max(0, list.contentHeight - list.height)
        scroll.stop()
        scroll.to = end
        scroll.start()
    }

    NumberAnimation on elapsed {
        from: 0
        to: 30000
        duration: 30000
        running: true
    }

    Accessible.role: Accessible.Dialog
    Accessible.name: headerText.text

    ModalLayer {
        id: layer
        item: root
        open: true
    }
    Component.onDestruction: layer.open = false

    TouchBlocker {
        anchors.fill: parent
        hoverEnabled: true
    }

    // The page's own background under its blurred picture, whose margins
    // are see-through where the page draws nothing.
    Rectangle {
        anchors.fill: parent
        visible: backdrop.ready
        color: Theme.palette.background
    }

    BlurredBackdrop {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent
        source: root.backdropSource
        sigma: 18
    }

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        color: "#CC1A1F14"
    }

    Item {
        id: header
        width: parent.width
        height: 40 + headerText.height + 20

        Rectangle {
            id: dot
            x: 24
            y: 40 + (headerText.height - height) / 2
            width: 7
            height: 7
            radius: 3.5
            color: "#FF8BA55F"
            property real pulse: 0
            opacity: 0.35 + 0.65 * pulse
            SequentialAnimation on pulse {
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 1; duration: 1100 }
                NumberAnimation { from: 1; to: 0; duration: 1100 }
            }
        }
        AppText {
            id: headerText
            objectName: "overlayHeader"
            x: 24 + 7 + 8
            y: 40
            width: parent.width - x - 24
            text: "Planning your session — best quality takes ~30 seconds."
            textStyle: Theme.labelSmall
            color: Qt.rgba(1, 1, 1, 0.6)
            letterSpacing: 0.3
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Flickable {
        id: list
        objectName: "waitCards"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: cards.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        NumberAnimation {
            id: scroll
            target: list
            property: "contentY"
            duration: 400
            easing: Curves.easeOutCubic
        }

        Column {
            id: cards
            x: 24
            width: parent.width - 48
            topPadding: 16
            bottomPadding: 16 + 8
            spacing: 12
            Repeater {
                model: vm.cards
                MixingWaitCard {
                    width: parent ? parent.width : 0
                }
            }
        }
    }

    Column {
        id: footer
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48
        topPadding: 16
        bottomPadding: 32
        spacing: 10

        readonly property real progress: vm.progressAt(root.elapsed)

        Rectangle {
            objectName: "progressTrack"
            width: parent.width
            height: 2
            radius: 2
            color: "#40FFFFFF"
            Rectangle {
                objectName: "progressBar"
                width: parent.width * footer.progress
                height: parent.height
                radius: 2
                color: "white"
            }
        }
        AppText {
            objectName: "countdown"
            text: vm.countdownText(root.elapsed)
            textStyle: Theme.labelSmall
            color: Qt.rgba(1, 1, 1, 0.6)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
