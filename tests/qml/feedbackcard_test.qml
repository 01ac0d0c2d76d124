import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The feedback card: the button waits for text, a press sends the trimmed text
// as a mail (and keeps it in the field, so a second press sends it again),
// the field grows from three lines to five, then scrolls, and takes a click
// anywhere in its box.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    Component {
        id: cardComponent
        FeedbackCard { y: 120; width: root.width }
    }

    TestCase {
        name: "FeedbackCard"
        when: windowShown

        function open() {
            const card = createTemporaryObject(cardComponent, root)
            verify(card)
            TestHelpers.waitForFrame(card)
            TestHelpers.clearOpenedUrls()
            TestHelpers.clearHaptics()
            return card
        }
        function type(card, text) {
            const input = findChild(card, "feedbackInput")
            input.forceActiveFocus()
            for (const ch of text)
                keyClick(ch)
        }

        function test_emptyThenSent() {
            const card = open()
            const button = findChild(card, "sendButton")
            verify(!button.enabled)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "feedback-card-empty")
            mouseClick(button)
            compare(TestHelpers.openedUrls(), [])
            type(card, "  ")
            verify(!button.enabled)
            keyClick(Qt.Key_Return)
            verify(!button.enabled)
            type(card, "x")
            verify(button.enabled)
            mouseClick(button)
            mouseClick(button)
            compare(TestHelpers.openedUrls().length, 2)
            verify(TestHelpers.openedUrls()[0].endsWith("?subject=App%20Feedback&body=x"))
            compare(TestHelpers.haptics(), ["medium", "medium"])
            compare(findChild(card, "feedbackInput").text, "  \nx")
        }

        function test_growsThenScrolls() {
            const card = open()
            const scroller = findChild(card, "scroller")
            const threeLines = scroller.height
            type(card, "More soups")
            compare(scroller.height, threeLines)
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Return)
                type(card, "line " + (i + 2))
            }
            verify(scroller.height > threeLines)
            const fiveLines = scroller.height
            for (let i = 0; i < 3; ++i) {
                keyClick(Qt.Key_Return)
                type(card, "more")
            }
            compare(scroller.height, fiveLines)
            verify(scroller.contentY > 0)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "feedback-card-filled")
        }

        // A click anywhere in the three-line box starts writing, not only on
        // its first line: on a lower line, and on the box's margins.
        function test_clickAnywhereInTheField_data() {
            return [
                { tag: "third line", x: 0.5, y: 0.75 },
                { tag: "bottom margin", x: 0.5, y: 0.97 },
                { tag: "left margin", x: 0.02, y: 0.5 },
            ]
        }
        function test_clickAnywhereInTheField(data) {
            const card = open()
            const input = findChild(card, "feedbackInput")
            const box = findChild(card, "scroller").parent
            verify(!input.activeFocus)
            mouseClick(box, box.width * data.x, box.height * data.y)
            verify(input.activeFocus)
            keyClick(Qt.Key_A)
            compare(input.text, "a")
        }

        function test_keyboard() {
            const card = open()
            type(card, "Great app")
            keyClick(Qt.Key_Tab)
            const button = findChild(card, "sendButton")
            verify(button.activeFocus)
            keyClick(Qt.Key_Space)
            compare(TestHelpers.openedUrls().length, 1)
        }
    }
}
