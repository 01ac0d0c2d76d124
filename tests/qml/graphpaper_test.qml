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
        function test_followsItsSize() {
            root.width = 200
            root.height = 100
            waitForRendering(paper)
            const onLine = TestHelpers.pixel(paper, 176, 90)
            verify(onLine.r < 1.0 || onLine.g < 1.0 || onLine.b < 1.0, onLine)
            verify(Qt.colorEqual(TestHelpers.pixel(paper, 187, 77), "white"))
            root.width = 100
            root.height = 50
            waitForRendering(paper)
            verify(Qt.colorEqual(TestHelpers.pixel(paper, 11, 11), "white"))
        }
    }
}
