import QtQuick
import QtTest
import Larderly
import LarderlyTest

Item {
    id: root
    width: 390
    height: 400

    Component {
        id: row
        EntranceFade {
            property int index: 0
            delay: Ui.staggerDelay(index, 0, 100)
            Rectangle { width: 100; height: 20; color: "red" }
        }
    }

    TestCase {
        name: "Entrance"
        when: windowShown

        // Timings are checked from below only: a busy machine can only make them longer.
        function test_fadesAndRises() {
            const t0 = Date.now()
            const item = createTemporaryObject(row, root, { index: 0 })
            compare(item.implicitHeight, 20)
            compare(item.opacity, 0)
            // Fading and rising run on one linear curve: the offset tracks the opacity
            // (checked when the offset moves, the second of the two in each step).
            let between = 0
            item.transform[0].yChanged.connect(() => {
                if (item.opacity > 0 && item.opacity < 1
                        && Math.abs(item.transform[0].y - 8 * (1 - item.opacity)) < 0.01)
                    ++between
            })
            tryVerify(() => item.done, 3000)
            verify(between > 0)
            compare(item.transform[0].y, 0)
            if (TestHelpers.animationClockKeepsTime())
                verify(Date.now() - t0 >= 280, String(Date.now() - t0))
        }

        function test_staggered() {
            const t0 = Date.now()
            const first = createTemporaryObject(row, root, { index: 0 })
            const third = createTemporaryObject(row, root, { index: 2 })
            let firstShown = -1
            let thirdShown = -1
            first.opacityChanged.connect(() => { if (firstShown < 0) firstShown = Date.now() - t0 })
            third.opacityChanged.connect(() => { if (thirdShown < 0) thirdShown = Date.now() - t0 })
            tryVerify(() => third.done, 3000)
            verify(firstShown >= 0 && firstShown <= thirdShown, firstShown + " " + thirdShown)
            if (TestHelpers.animationClockKeepsTime())
                verify(thirdShown >= 190, String(thirdShown)) // two steps of 100 ms
        }
    }
}
