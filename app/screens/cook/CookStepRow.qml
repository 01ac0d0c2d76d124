import QtQuick
import Larderly

// One row of the cook list: a step bubble (tap: done or not done), with its
// timer control when the step has one, or the "UP NEXT" card. Bubbles slide
// in from their side and fade within 140 px of the list's top and bottom
// edges; their visibility moves only on scrolls and size changes.
Item {
    id: row

    required property int index
    required property string key
    required property bool isBreak
    required property string recipeName
    required property string recipeLabel
    required property string number
    required property string instruction
    required property string imageUrl
    required property string fallbackLetter
    required property bool fromLeft
    required property int gapAfter
    required property bool hasTimer
    required property bool done
    required property int timerState
    required property string timerText
    required property real progress
    required property bool showCompleted
    required property string timerName
    required property string timeLeft

    required property CookScreenViewModel viewModel
    required property ListView list

    // 0 … 1: how far the bubble has come in; it starts out until measured.
    property real visibility: 0

    width: list.width - 40
    x: 20
    height: (isBreak ? card.implicitHeight : bubble.implicitHeight) + gapAfter

    function recompute() {
        if (isBreak || height <= 0 || !list)
            return
        const top = row.y - list.contentY - list.originY + list.y
        const target = row.viewModel.scrollVisibility(top, bubble.implicitHeight, list.height + list.y)
        visibility = row.viewModel.settleVisibility(visibility, target)
    }
    Component.onCompleted: Qt.callLater(recompute)

    onYChanged: recompute()
    onHeightChanged: recompute()
    Connections {
        target: row.list
        function onContentYChanged() { row.recompute() }
        function onHeightChanged() { row.recompute() }
    }

    CookBreakCard {
        id: card
        visible: row.isBreak
        width: parent.width
        recipeName: row.recipeName
        imageUrl: row.imageUrl
        fallbackLetter: row.fallbackLetter
    }

    // The whole bubble is the tap target; the timer pills lie above it.
    Tappable {
        id: bubbleTap
        objectName: "bubbleTap"
        visible: !row.isBreak
        x: bubble.x + (row.fromLeft ? 0 : bubble.width - bubble.widest)
        y: bubble.implicitHeight - panelHeight
        width: bubble.widest
        height: panelHeight
        readonly property real panelHeight: bubble.implicitHeight - (row.imageUrl !== "" ? bubble.widest / 1.4 + 10 : 0)
        opacity: bubble.opacity
        checkable: true
        checked: row.done
        // The bubble's text is read here, once: the instruction, then its
        // number (and its recipe's name where several recipes cook).
        accessibleName: row.instruction
        accessibleDescription: (row.recipeLabel !== "" ? row.recipeName + ", " : "") + "Step " + row.number
        focusRadius: 22
        onActivated: row.viewModel.toggleStep(row.key)
    }

    StepBubble {
        id: bubble
        objectName: "cookBubble"
        visible: !row.isBreak
        width: parent.width
        look: StepBubble.Chat
        maxWidth: parent.width * 0.82
        number: row.number
        instruction: row.instruction
        imageUrl: row.imageUrl
        fromLeft: row.fromLeft
        pictureFallback: row.fallbackLetter
        overline: row.recipeLabel
        done: row.done
        accessibleName: ""
        opacity: row.visibility
        transform: Translate { x: (row.fromLeft ? -1 : 1) * (1 - row.visibility) * 90 }

        CookTimerControl {
            objectName: "timerControl"
            visible: row.hasTimer
            width: parent.width
            height: visible ? implicitHeight : 0
            layoutDirection: row.fromLeft ? Qt.LeftToRight : Qt.RightToLeft
            timerState: row.timerState
            timerText: row.timerText
            progress: row.progress
            showCompleted: row.showCompleted
            timerName: row.timerName
            timeLeft: row.timeLeft
            onStart: row.viewModel.startTimer(row.key)
            onStop: row.viewModel.stopTimer(row.key)
            onDismiss: row.viewModel.dismissTimer(row.key)
            onComplete: row.viewModel.completeTimer(row.key)
        }
    }
}
