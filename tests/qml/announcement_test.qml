import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The announcements' notification: a text told as the focus moves shows only
// once the focus has settled where it went (a screen reader reads the focus
// event first and would cut the text off), and once shown it leaves the bus
// again, so a later look over the screen finds no old message.
Item {
    id: root
    width: 390
    height: 844

    Tappable {
        id: first
        width: 100
        height: 40
        accessibleName: "First"
    }
    Tappable {
        id: second
        y: 60
        width: 100
        height: 40
        accessibleName: "Second"
    }
    // Moves while a sheet's exit would: frames come until it ends.
    Rectangle {
        id: sliding
        y: 120
        width: 40
        height: 40
        color: "black"
        NumberAnimation on x {
            id: exit
            running: false
            from: 0
            to: 300
            duration: 400
        }
    }

    AnnouncementView {
        id: announcement
    }
    // Where the focus was each time the notification came into view.
    property var focusWhenShown: []
    Connections {
        target: announcement
        function onVisibleChanged() {
            if (announcement.visible)
                root.focusWhenShown.push(root.Window.window.activeFocusItem)
        }
    }

    TestCase {
        name: "Announcement"
        when: windowShown

        function init() {
            first.forceActiveFocus()
            tryVerify(() => !announcement.visible && !announcement.waiting, 5000)
            root.focusWhenShown = []
        }

        // The focus moves just after the text is told: on the next turn (a
        // control that disabled itself hands it on) or at the end of an exit
        // that takes several frames (a sheet that closes gives it back).
        function test_waitsForTheFocusToSettle_data() {
            return [
                { tag: "next turn", move: () => Qt.callLater(() => second.forceActiveFocus()) },
                { tag: "after an exit", move: () => {
                    const moveOn = () => {
                        exit.finished.disconnect(moveOn)
                        second.forceActiveFocus()
                    }
                    exit.finished.connect(moveOn)
                    exit.restart()
                } },
            ]
        }
        function test_waitsForTheFocusToSettle(data) {
            Announcer.tell("Image copied")
            data.move()
            verify(!announcement.visible)
            tryVerify(() => announcement.visible, 5000)
            compare(root.focusWhenShown, [second])
            compare(announcement.Accessible.name, "Image copied")
        }

        // Once told it leaves the tree, not only the view (a hidden node
        // would still be found, text and all, by a look over the screen); the
        // next text comes into view anew, the same text included.
        function test_leavesOnceTold() {
            for (let i = 0; i < 2; ++i) {
                Announcer.tell("3 of 6 portions left")
                tryVerify(() => announcement.visible, 5000)
                compare(announcement.Accessible.name, "3 of 6 portions left")
                verify(TestHelpers.accessibleNames(root).indexOf("3 of 6 portions left") >= 0)
                tryVerify(() => !announcement.visible, 10000)
                const left = TestHelpers.accessibleNames(root).filter(name => name.indexOf("portions") >= 0)
                compare(left, [], "still in the tree once told")
                compare(TestHelpers.unnamedAccessibles(root), [])
            }
            compare(root.focusWhenShown.length, 2)
        }

        // Told again while the last one still shows: it goes and comes anew.
        function test_eachTextComesAnew() {
            Announcer.tell("first")
            tryVerify(() => announcement.visible, 5000)
            Announcer.tell("second")
            verify(!announcement.visible)
            tryVerify(() => announcement.visible, 5000)
            compare(announcement.Accessible.name, "second")
            compare(root.focusWhenShown.length, 2)
        }
    }
}
