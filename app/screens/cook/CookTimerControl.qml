import QtQuick
import Larderly

// The timer of a step inside its bubble, in the state the list row gives:
// idle (the step's length, tap to start), running (the countdown with its
// bar, tap to stop, and "Completed") or finished (the pulsing "Ready" pill,
// tap to dismiss, and "Completed"). It keeps no state of its own.
// The pills are placed by bindings, not by a positioner: a Flow places a pill
// that comes into view only when it next lays out (before the next frame),
// and until then "Completed" stands on the first pill, taking a tap meant for it.
Item {
    id: root

    required property int timerState
    required property string timerText
    required property real progress
    required property bool showCompleted
    // What a screen reader hears: the timer's name, which stays put, and the
    // time left ("4:59 left", "Ready").
    required property string timerName
    required property string timeLeft

    signal start()
    signal stop()
    signal dismiss()
    signal complete()

    property int layoutDirection: Qt.LeftToRight
    readonly property real spacing: 8
    readonly property bool rightToLeft: layoutDirection === Qt.RightToLeft
    // "Completed" beside the first pill where both fit, else under it.
    readonly property bool oneLine: first.width + spacing + second.width <= width

    implicitWidth: second.visible ? (oneLine ? first.width + spacing + second.width : Math.max(first.width, second.width))
                                  : first.width
    implicitHeight: second.visible && !oneLine ? first.height + spacing + second.height
                                               : Math.max(first.height, second.visible ? second.height : 0)

    CookTimerPill {
        id: first
        objectName: "timerPill"
        x: root.rightToLeft ? root.width - width : 0
        label: root.timerText
        icon: root.timerState === CookTimerState.Idle ? 0xF00A0
            : root.timerState === CookTimerState.Running ? 0xF01DC : 0xF0026
        background: root.timerState === CookTimerState.Idle ? Theme.palette.surfaceMuted
                  : root.timerState === CookTimerState.Running ? Theme.palette.ink : Theme.palette.warning
        foreground: root.timerState === CookTimerState.Idle ? Theme.palette.ink : Theme.palette.background
        progress: root.timerState === CookTimerState.Running ? root.progress : -1
        accessibleName: root.timerName
        // A screen reader reads out each change of the focused control's
        // description, so while the pill holds the focus the time left is the
        // one it had when the focus came (or after the user's own press), not
        // a countdown read aloud every second; its end is told instead.
        accessibleDescription: activeFocus ? heldTimeLeft : root.timeLeft
        property string heldTimeLeft
        property bool pressedSince: false
        onActiveFocusChanged: if (activeFocus) heldTimeLeft = root.timeLeft
        Connections {
            target: root
            function onTimeLeftChanged() {
                if (first.pressedSince) {
                    first.pressedSince = false
                    first.heldTimeLeft = root.timeLeft
                }
            }
        }
        onActivated: {
            first.pressedSince = true
            if (root.timerState === CookTimerState.Idle)
                root.start()
            else if (root.timerState === CookTimerState.Running)
                root.stop()
            else
                root.dismiss()
        }

        // The Ready pill breathes while it is shown; a tick does not restart it.
        SequentialAnimation on opacity {
            running: root.timerState === CookTimerState.Finished
            loops: Animation.Infinite
            alwaysRunToEnd: false
            NumberAnimation { from: 1; to: 0.7; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 0.7; to: 1; duration: 700; easing.type: Easing.InOutQuad }
        }
        Binding on opacity {
            when: root.timerState !== CookTimerState.Finished
            value: 1
        }
    }
    CookTimerPill {
        id: second
        objectName: "completedPill"
        x: root.oneLine ? (root.rightToLeft ? first.x - root.spacing - width : first.x + first.width + root.spacing)
                        : (root.rightToLeft ? root.width - width : 0)
        y: root.oneLine ? 0 : first.height + root.spacing
        visible: root.showCompleted
        label: "Completed"
        icon: 0xF636
        background: root.timerState === CookTimerState.Finished ? Theme.palette.success : Theme.palette.surfaceMuted
        foreground: root.timerState === CookTimerState.Finished ? Theme.palette.background : Theme.palette.ink
        onActivated: root.complete()
    }
}
