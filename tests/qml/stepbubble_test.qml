import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The step bubble while it is partly transparent: its panel fades as one
// shape, so the pointed corner is no brighter than the rest of the panel; its
// side, its staggered entrance and what a screen reader reads of it.
Item {
    id: root
    width: 390
    height: 400

    // A dark ground under a light bubble and a light one under a dark bubble,
    // so any overlap inside a translucent bubble would show.
    Rectangle {
        id: ground
        anchors.fill: parent
        color: "#2A4D7A"
    }

    Component {
        id: bubbleComponent
        StepBubble {
            x: 20
            y: 40
            width: 350
            number: "01"
            instruction: "Chop the onion."
            imageUrl: ""
            fromLeft: true
        }
    }

    TestCase {
        name: "StepBubble"
        when: windowShown

        // Inside the pointed corner (every corner shape covers it) and in the
        // panel's bottom padding away from it, both on the bubble's side.
        function cornerAndPanel(item) {
            const panel = findChild(item, "stepBubble")
            const cornerX = item.fromLeft ? 12 : panel.width - 12
            const panelX = item.fromLeft ? 60 : panel.width - 60
            return [TestHelpers.pixel(panel, cornerX, panel.height - 10),
                    TestHelpers.pixel(panel, panelX, panel.height - 10)]
        }

        function sameColour(a, b) {
            return Math.abs(a.r - b.r) <= 1 / 255 && Math.abs(a.g - b.g) <= 1 / 255 && Math.abs(a.b - b.b) <= 1 / 255
        }

        function test_fadesEvenly_data() {
            return [
                { tag: "light, fading out on scroll", look: StepBubble.Light, fromLeft: true, fadeOut: 0.5, opacity: -1 },
                { tag: "light on the right", look: StepBubble.Light, fromLeft: false, fadeOut: 0.5, opacity: -1 },
                { tag: "dark", look: StepBubble.Dark, fromLeft: true, fadeOut: 0.5, opacity: -1 },
                { tag: "chat, faded in by its page", look: StepBubble.Chat, fromLeft: false, fadeOut: 0, opacity: 0.5 },
            ]
        }
        function test_fadesEvenly(data) {
            const props = { look: data.look, fromLeft: data.fromLeft, fadeOut: data.fadeOut }
            if (data.opacity >= 0)
                props.opacity = data.opacity
            const bubble = createTemporaryObject(bubbleComponent, root, props)
            compare(bubble.opacity, 0.5)
            const [corner, panel] = cornerAndPanel(bubble)
            verify(!sameColour(panel, ground.color), "the bubble is there: " + panel)
            verify(sameColour(corner, panel), "corner " + corner + " panel " + panel)
            // Nothing but the bubble fades: beside a bubble that hugs its text is the ground.
            if (bubble.hugsText) {
                const beside = TestHelpers.pixel(bubble, bubble.fromLeft ? bubble.width - 4 : 4, 10)
                verify(sameColour(beside, ground.color), "beside " + beside)
            }
        }

        function test_opaque() {
            const bubble = createTemporaryObject(bubbleComponent, root, { fromLeft: false })
            compare(bubble.opacity, 1)
            const [corner, panel] = cornerAndPanel(bubble)
            verify(sameColour(corner, panel), "corner " + corner + " panel " + panel)
            // Hung from the right: the bubble hugs its text at the right edge.
            const panelItem = findChild(bubble, "stepBubble")
            compare(panelItem.mapToItem(bubble, panelItem.width, 0).x, bubble.width)
            verify(panelItem.width < bubble.width)
        }

        // Every look reads out the step's instruction with its number, as one
        // text; a bubble its page reads otherwise (through the control around
        // it) is not read at all.
        function test_readOut_data() {
            return [
                { tag: "light", look: StepBubble.Light, name: undefined, said: ["Step 01: Chop the onion."] },
                { tag: "dark", look: StepBubble.Dark, name: undefined, said: ["Step 01: Chop the onion."] },
                { tag: "chat", look: StepBubble.Chat, name: undefined, said: ["01 Chop the onion."] },
                { tag: "read by its page", look: StepBubble.Light, name: "", said: [] },
            ]
        }
        function test_readOut(data) {
            const props = { look: data.look }
            if (data.name !== undefined)
                props.accessibleName = data.name
            const bubble = createTemporaryObject(bubbleComponent, root, props)
            compare(TestHelpers.accessibleNames(bubble).filter(name => name.indexOf("Chop") >= 0), data.said)
        }

        // The staggered entrance: transparent when made, then fading in.
        function test_entrance() {
            const bubble = createTemporaryObject(bubbleComponent, root,
                                                 { look: StepBubble.Dark, entranceDelay: 50 })
            compare(bubble.opacity, 0)
            let between = 0
            bubble.opacityChanged.connect(() => {
                if (bubble.opacity > 0 && bubble.opacity < 1)
                    ++between
            })
            tryCompare(bubble, "opacity", 1, 3000)
            verify(between > 0)
            compare(findChild(bubble, "stepBubble").Accessible.name, "Step 01: Chop the onion.")
        }
    }
}
