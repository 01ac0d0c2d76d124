import QtQuick
import QtTest
import Larderly
import LarderlyTest

Item {
    id: root
    width: 390
    height: 844

    SnackBarHost {
        id: host
        anchors.fill: parent
        floatingInset: 100
    }

    SignalSpy {
        id: actions
        target: SnackBars
        signalName: "actionTriggered"
    }

    TestCase {
        name: "SnackBars"
        when: windowShown

        function cleanup() {
            SnackBars.clear()
            actions.clear()
        }

        function test_showsTextPlain() {
            SnackBars.show("<i>Basil</i> added", { durationMs: 0 })
            const bar = findChild(host, "snackBar")
            tryVerify(() => bar.opacity === 1, 3000)
            compare(findChild(host, "snackText").text, "<i>Basil</i> added")
            compare(findChild(host, "snackText").textFormat, Text.PlainText)
            compare(bar.y, root.height - bar.height)
            compare(bar.x, 0)
        }

        function test_floatingSitsAboveTheInset() {
            SnackBars.show("Floating", { durationMs: 0, floating: true })
            const bar = findChild(host, "snackBar")
            compare(bar.x, 16)
            compare(bar.y, root.height - bar.height - 112)
        }

        function test_actionTap() {
            SnackBars.show("Mix failed", { durationMs: 0, action: "Retry" })
            const action = findChild(host, "snackAction")
            tryVerify(() => findChild(host, "snackBar").opacity === 1, 3000)
            verify(action.visible)
            mouseClick(action)
            compare(actions.count, 1)
            verify(!SnackBars.showing)
        }

        function test_queueShowsNext() {
            SnackBars.show("first", { durationMs: 100 })
            SnackBars.show("second", { durationMs: 0 })
            compare(findChild(host, "snackText").text, "first")
            TestHelpers.advanceClockMs(100)
            tryCompare(findChild(host, "snackText"), "text", "second", 3000)
        }

        function test_swipeAway() {
            SnackBars.show("swipe me", { durationMs: 0 })
            const bar = findChild(host, "snackBar")
            tryVerify(() => bar.opacity === 1, 3000)
            mouseDrag(bar, 100, bar.height / 2, 250, 0, Qt.LeftButton, Qt.NoModifier, 50)
            tryVerify(() => !SnackBars.showing, 1000)
        }
    }
}
