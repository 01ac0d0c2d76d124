import QtQuick
import QtTest
import Larderly

// What lies below a touch blocker gets none of the presses, touches and wheel
// turns made on it (hovering too, when asked), and all of those made beside it.
Item {
    id: root
    width: 200
    height: 100

    MouseArea {
        id: below
        property int reached: 0
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: ++reached
        onWheel: ++reached
    }
    TouchBlocker {
        id: blocker
        width: 100
        height: 100
    }

    TestCase {
        name: "TouchBlocker"
        when: windowShown

        function init() {
            below.reached = 0
            blocker.hoverEnabled = false
        }

        function test_keepsInputOffWhatIsBelow_data() {
            return [
                { tag: "left press", act: (x, y) => mouseClick(root, x, y, Qt.LeftButton) },
                { tag: "right press", act: (x, y) => mouseClick(root, x, y, Qt.RightButton) },
                { tag: "double click", act: (x, y) => mouseDoubleClickSequence(root, x, y) },
                { tag: "wheel", act: (x, y) => mouseWheel(root, x, y, 0, -120) },
                { tag: "touch", act: (x, y) => {
                    const touch = touchEvent(root)
                    touch.press(0, root, x, y).commit()
                    touch.release(0, root, x, y).commit()
                } },
            ]
        }
        function test_keepsInputOffWhatIsBelow(data) {
            data.act(50, 50)
            compare(below.reached, 0, "on the blocker")
            data.act(150, 50)
            verify(below.reached > 0, "beside the blocker")
        }

        function test_hover() {
            mouseMove(root, 150, 50)
            tryVerify(() => below.containsMouse)
            mouseMove(root, 50, 50)
            verify(below.containsMouse, "hovering goes through unless asked")
            blocker.hoverEnabled = true
            mouseMove(root, 150, 50)
            mouseMove(root, 50, 50)
            tryVerify(() => !below.containsMouse)
        }
    }
}
