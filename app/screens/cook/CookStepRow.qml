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

    // Tab from one row to the next goes by index: the list makes its rows
    // only as they come into view, and the card between two recipes takes no
    // focus, so the next step may not exist yet when Tab leaves this row.
    // Within a row, and past the first or last row, Tab goes its usual way.
    function tab(event) {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) {
            event.accepted = false
            return
        }
        const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
        event.accepted = row.tabToNextRow(forward)
    }
    function tabToNextRow(forward: bool): bool {
        const next = row.Window.activeFocusItem ? row.Window.activeFocusItem.nextItemInFocusChain(forward) : null
        if (row.holds(next))
            return false
        // This row may go once the list has moved on.
        const view = row.list
        const step = forward ? 1 : -1
        for (let i = row.index + step; i >= 0 && i < view.count; i += step) {
            view.positionViewAtIndex(i, ListView.Contain)
            const other = view.itemAtIndex(i)
            const target = other ? other.tabTarget(forward) : null
            if (target) {
                target.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                return true
            }
        }
        return false
    }
    // Where Tab enters this row: its bubble going down, its last control going up.
    function tabTarget(forward: bool): Item {
        if (row.isBreak)
            return null
        let target = bubbleTap
        if (!forward) {
            for (let next = target.nextItemInFocusChain(true); row.holds(next) && next !== bubbleTap;
                 next = next.nextItemInFocusChain(true))
                target = next
        }
        return target
    }
    function holds(item: Item): bool {
        for (let it = item; it; it = it.parent)
            if (it === row)
                return true
        return false
    }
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
        Keys.onTabPressed: event => row.tab(event)
        Keys.onBacktabPressed: event => row.tab(event)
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
            onStart: row.viewModel.startTimer(row.key)
            onStop: row.viewModel.stopTimer(row.key)
            onDismiss: row.viewModel.dismissTimer(row.key)
            onComplete: row.viewModel.completeTimer(row.key)
            onTabKey: event => row.tab(event)
        }
    }
}
