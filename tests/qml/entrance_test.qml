import QtQuick
import QtTest
import Larderly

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

        function test_fadesAndRises() {
            const item = createTemporaryObject(row, root, { index: 0 })
            compare(item.implicitHeight, 20)
            wait(140)
            verify(item.opacity > 0.2 && item.opacity < 0.8, item.opacity)
            verify(item.transform[0].y > 1 && item.transform[0].y < 7, item.transform[0].y)
            tryVerify(() => item.done, 1000)
            compare(item.transform[0].y, 0)
        }

        function test_staggered() {
            const first = createTemporaryObject(row, root, { index: 0 })
            const third = createTemporaryObject(row, root, { index: 2 })
            wait(150)
            verify(first.opacity > 0)
            compare(third.opacity, 0)
            tryVerify(() => third.done, 1500)
        }
    }
}
