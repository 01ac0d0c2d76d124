import QtQuick
import Larderly

// The app's announcements on the accessibility bus (Announcer): a notification
// named with the text told last, shown anew for each one, which a screen
// reader reads out as it comes into view. It draws nothing. The app's root
// declares it last, so that no open sheet or dialog hides it from the bus.
//
// A text told as the focus moves (a sheet that closes and hands the focus
// back, a control that disables itself and passes it on) would be cut off by
// the focus event, which a screen reader reads first and over everything
// else: the notification waits until the focus has settled, that is until the
// window is at rest (no frame for `restMs`, so a sheet's exit has ended) with
// the focus where it was, or at most `maxFrames` frames (a spinner never
// rests). Once told it leaves the bus again after `holdMs`, so a review of the
// screen later does not come upon an old message as if it were showing: not
// only hidden (a hidden node stays in the tree, text and all) but taken out of
// the tree. It comes back into the tree before it shows, since the bridge
// reports an item coming into view only while the item is in the tree.
Item {
    id: root

    objectName: "announcement"
    // Reported on screen (showing) only with a place in the window.
    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.ignored: !_onBus

    // Told, not shown yet: waiting for the focus to settle.
    readonly property bool waiting: _text !== ""
    property int restMs: 150
    property int maxFrames: 60
    property int holdMs: 2000

    property string _text
    property int _frames: 0
    // In the accessibility tree: from just before it shows until it has hidden.
    property bool _onBus: false
    // Where the focus is: a move while a text waits starts the wait again.
    readonly property Item focusItem: Window.activeFocusItem

    function _askFrame() {
        if (root.Window.window)
            root.Window.window.update()
    }
    function _wait() {
        rest.restart()
        root._askFrame()
    }
    function _show() {
        const text = root._text
        root._text = ""
        rest.stop()
        if (text === "")
            return
        root.Accessible.name = text
        label.Accessible.name = text
        root._onBus = true
        root.visible = true
        hold.restart()
    }
    function _hide() {
        hold.stop()
        root.visible = false
        root._onBus = false
        root.Accessible.name = ""
        label.Accessible.name = ""
    }

    onFocusItemChanged: if (root.waiting) root._wait()

    // Orca reads a notification out from the labels inside it; other readers
    // take its name.
    Item {
        id: label
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !root._onBus
    }

    FrameWatch {
        window: root.Window.window
        active: root.waiting
        onShown: {
            root._frames += 1
            if (root._frames >= root.maxFrames)
                root._show()
            else
                rest.restart()
        }
    }

    // No frame and no focus move for this long: the window is at rest.
    Timer {
        id: rest
        interval: root.restMs
        onTriggered: root._show()
    }

    Timer {
        id: hold
        interval: root.holdMs
        onTriggered: root._hide()
    }

    Connections {
        target: Announcer
        function onTold() {
            // Each text comes into view anew, the same one twice included.
            root._hide()
            root._frames = 0
            root._text = Announcer.text
            root._wait()
        }
    }
}
