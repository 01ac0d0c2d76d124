import QtQuick
import QtTest
import Larderly
import LarderlyTest

Item {
    id: root
    width: 100
    height: 50

    GraphPaperBackground {
        id: paper
        anchors.fill: parent
    }

    TestCase {
        name: "GraphPaperBackground"
        when: windowShown

        function test_cardWithLines() {
            compare(paper.spacing, 22)
            verify(Qt.colorEqual(paper.backgroundColor, Theme.palette.card))
            fuzzyCompare(paper.lineColor.a, 0.55, 0.01)
            const open = TestHelpers.pixel(paper, 11, 11)
            verify(Qt.colorEqual(open, "white"), open)
            const onLine = TestHelpers.pixel(paper, 22, 11)
            verify(onLine.r < 1.0 || onLine.g < 1.0 || onLine.b < 1.0, onLine)
            TestHelpers.saveWindow(paper, "graphpaper")
        }

        // Grown, the paper is ruled to its new edges (and back when it shrinks).
        // On a threaded renderer the window's new size reaches the picture a
        // frame or two later, so each check waits for it.
        function test_followsItsSize() {
            const ink = (x, y) => {
                const pixel = TestHelpers.pixel(paper, x, y)
                return pixel.valid && (pixel.r < 1.0 || pixel.g < 1.0 || pixel.b < 1.0)
            }
            const open = (x, y) => Qt.colorEqual(TestHelpers.pixel(paper, x, y), "white")
            root.width = 200
            root.height = 100
            tryVerify(() => ink(176, 90) && open(187, 77), 3000)
            root.width = 100
            root.height = 50
            tryVerify(() => open(11, 11) && ink(22, 11), 3000)
        }
    }
}
