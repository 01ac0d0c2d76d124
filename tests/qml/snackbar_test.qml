import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The snack bars: plain text, where they sit, the action, the queue, a
// swipe, and each one told to a screen reader once, as it shows.
Item {
    id: root
    width: 390
    height: 844

    SnackBarHost {
        id: host
        anchors.fill: parent
        floatingInset: 100
    }
    AnnouncementView {
        id: announcement
    }
    SignalSpy {
        id: shown
        target: announcement
        signalName: "visibleChanged"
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
            shown.clear()
        }

        // Each snack bar is told as it shows, not while it waits: the
        // notification takes its text and comes into view anew, also for the
        // same text twice.
        function test_eachIsToldOnceAsItShows() {
            const before = Announcer.count
            SnackBars.show("Image copied", { durationMs: 100 })
            SnackBars.show("Image copied", { durationMs: 0 })
            compare(Announcer.count, before + 1)
            compare(Announcer.text, "Image copied")
            compare(announcement.Accessible.role, Accessible.Notification)
            tryVerify(() => announcement.visible, 5000)
            compare(announcement.Accessible.name, "Image copied")
            shown.clear()
            TestHelpers.advanceClockMs(100)
            tryCompare(Announcer, "count", before + 2, 3000)
            // Shown anew (when the first still showed: hidden, then shown again).
            tryVerify(() => shown.count > 0 && announcement.visible, 5000)
            compare(announcement.Accessible.name, "Image copied")
            // Nothing new shows: nothing more is told.
            TestHelpers.advanceClockMs(5000)
            compare(Announcer.count, before + 2)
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
