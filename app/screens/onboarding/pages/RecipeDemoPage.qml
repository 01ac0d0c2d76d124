pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Two recipes picked for the answers so far and their first steps as bubbles,
// revealed one by one while the page scrolls along; then "Continue" fades in.
// The page draws its own back control and button (the flow's header and
// button are hidden here). Every timer ends with it.
QuestionPage {
    id: root

    required property OnboardingFlowViewModel flow
    readonly property var items: flow.demoItems()
    property int visibleCount: 0

    title: "Perfect meals,\nstep by step."
    body: "We pick the right recipes for you and walk you through every cook."
    bodySpacing: 8
    contentSpacing: 28
    showsBack: true
    buttonLabel: "Continue"
    onBackTapped: root.flow.back()
    onButtonTapped: root.flow.demoContinued()

    Timer {
        id: reveal
        objectName: "revealTimer"
        interval: 500
        running: true
        onTriggered: {
            if (root.visibleCount < root.items.length) {
                const i = root.visibleCount
                root.visibleCount = i + 1
                if (root.items[i].isCard && i > 0)
                    root.scrollToEnd(1500, Curves.easeInOut)
                interval = 360
                restart()
            } else {
                root.finalScrolling = true
                if (!root.scrollToEnd(500, Curves.easeOut))
                    buttonDelay.start()
            }
        }
    }
    property bool finalScrolling: false
    Timer {
        id: buttonDelay
        interval: 300
        onTriggered: root.buttonShown = true
    }
    NumberAnimation {
        id: scroll
        target: root.flickable
        property: "contentY"
        onFinished: if (root.finalScrolling) buttonDelay.start()
    }
    // Answers whether there was anywhere to scroll to.
    function scrollToEnd(duration, curve) {
        const flick = root.flickable
        const target = Math.max(0, flick.contentHeight - flick.height)
        if (Math.abs(flick.contentY - target) < 0.5)
            return false
        scroll.stop()
        scroll.to = target
        scroll.duration = duration
        scroll.easing = curve
        scroll.start()
        return true
    }

    // The cards and bubbles reach 4 px further out than the text.
    Column {
        id: column
        x: -4
        width: parent.width + 8

        Repeater {
            model: root.items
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
                    x: slot.shown ? 0 : (slot.modelData.right ? 1 : -1) * width * 0.05
                    opacity: slot.shown ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 350 } }
                    Behavior on x { NumberAnimation { duration: 350; easing: Curves.easeOut } }
                    Accessible.ignored: !slot.shown

                    DemoRecipeCard {
                        id: card
                        visible: slot.modelData.isCard
                        width: parent.width
                        item: slot.modelData
                    }
                    OnboardingStepBubble {
                        id: bubble
                        visible: !slot.modelData.isCard
                        width: parent.width
                        item: slot.modelData
                    }
                }
            }
        }
    }
}
