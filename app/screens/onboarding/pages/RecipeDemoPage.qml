pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Two recipes picked for the answers so far and their first steps as bubbles,
// revealed one by one on the view model's timetable while the page scrolls
// along; then "Continue" fades in. The page draws its own back control and
// button (the flow's header and button are hidden here). The timetable ends
// with the page.
QuestionPage {
    id: root

    required property OnboardingFlowViewModel flow
    readonly property int visibleCount: vm.visibleCount

    title: "Perfect meals,\nstep by step."
    body: "We pick the right recipes for you and walk you through every cook."
    bodySpacing: 8
    contentSpacing: 28
    showsBack: true
    buttonLabel: "Continue"
    buttonShown: vm.buttonShown
    onBackTapped: root.flow.back()
    onButtonTapped: root.flow.demoContinued()

    RecipeDemoViewModel {
        id: vm
        flow: root.flow
        onFollowScroll: durationMs => root.scrollToEnd(durationMs, Curves.easeInOut)
        onFinalScroll: durationMs => {
            if (!root.scrollToEnd(durationMs, Curves.easeOut))
                vm.scrollEnded()
        }
    }
    NumberAnimation {
        id: scroll
        target: root.flickable
        property: "contentY"
        onFinished: vm.scrollEnded()
    }
    // Answers whether there was anywhere to scroll to.
    function scrollToEnd(duration, curve) {
        const flick = root.flickable
        const target = Math.max(0, flick.contentHeight - flick.height)
        if (Math.abs(flick.contentY - target) < 0.5)
            return false
        root.keepFocusInSight(target)
        scroll.stop()
        scroll.to = target
        scroll.duration = duration
        scroll.easing = curve
        scroll.start()
        return true
    }
    // The page scrolls by itself: a focus it would carry out of sight (the
    // heading the page arrived at) goes to the back control, which stays.
    function keepFocusInSight(contentY: real) {
        const flick = root.flickable
        const focused = root.Window.activeFocusItem
        let inside = false
        for (let item = focused; item && !inside; item = item.parent)
            inside = item === flick.contentItem
        if (!inside)
            return
        const top = focused.mapToItem(flick.contentItem, 0, 0).y
        if (top < contentY || top + focused.height > contentY + flick.height)
            root.backControl.forceActiveFocus(Qt.OtherFocusReason)
    }

    // The cards and bubbles reach 4 px further out than the text.
    Column {
        id: column
        x: -4
        width: parent.width + 8

        Repeater {
            model: vm.items
            Item {
                id: slot
                required property var modelData
                required property int index
                readonly property bool shown: index < root.visibleCount
                width: column.width
                height: (index === 0 ? 0 : (modelData.isCard ? 24 : 12)) + content.height

                Item {
                    id: content
                    y: slot.index === 0 ? 0 : (slot.modelData.isCard ? 24 : 12)
                    width: parent.width
                    height: slot.modelData.isCard ? card.implicitHeight : bubble.implicitHeight
                    x: slot.shown ? 0 : (slot.modelData.step.fromLeft ? -1 : 1) * width * 0.05
                    Behavior on x { NumberAnimation { duration: 350; easing: Curves.easeOut } }
                    Accessible.ignored: !slot.shown

                    // Each fades in itself: the bubble fades as one layer.
                    DemoRecipeCard {
                        id: card
                        visible: slot.modelData.isCard
                        width: parent.width
                        item: slot.modelData
                        opacity: slot.shown ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 350 } }
                    }
                    StepBubble {
                        id: bubble
                        visible: !slot.modelData.isCard
                        width: parent.width
                        maxWidth: width * 0.82
                        look: StepBubble.Chat
                        number: slot.modelData.step.number
                        instruction: slot.modelData.step.instruction
                        imageUrl: slot.modelData.step.imageUrl
                        fromLeft: slot.modelData.step.fromLeft
                        opacity: slot.shown ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 350 } }
                    }
                }
            }
        }
    }
}
