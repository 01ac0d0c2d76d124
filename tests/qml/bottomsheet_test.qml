import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Modal bottom sheets: opened over everything, closed with a result, by the
// scrim or by dragging; snap sizes.
Item {
    id: root
    width: 390
    height: 844

    Component {
        id: content
        Rectangle {
            property var route: null
            implicitHeight: 300
            color: "#EEE"
        }
    }

    SheetHost {
        id: host
        anchors.fill: parent
    }

    TestCase {
        name: "BottomSheet"
        when: windowShown

        function open(options) {
            const sheet = host.open(content, {}, options)
            tryVerify(() => sheet.shown === 1, 3000) // exactly: the entrance has ended
            return sheet
        }

        function test_closesWithResult() {
            const sheet = open({ topRadius: 28 })
            const panel = findChild(sheet, "panel")
            compare(panel.height, 300)
            compare(panel.y, root.height - 300)
            let result = "none"
            sheet.finished.connect(r => result = r)
            sheet.content.route.close("text")
            tryVerify(() => result === "text", 1000)
            compare(host.count, 0)
        }

        // The panel is drawn in the surface colour unless a sheet asks for its own.
        function test_backgroundColor_data() {
            return [
                { tag: "default", options: {}, expected: Theme.palette.surface },
                { tag: "own colour", options: { backgroundColor: "#FFF5F1E8" }, expected: Qt.color("#FFF5F1E8") },
            ]
        }
        function test_backgroundColor(data) {
            const options = Object.assign({ topRadius: 24 }, data.options)
            const sheet = host.open(content, { color: "transparent" }, options)
            tryVerify(() => sheet.shown === 1, 3000)
            verify(Qt.colorEqual(sheet.backgroundColor, data.expected))
            const panel = findChild(sheet, "panel")
            verify(Qt.colorEqual(TestHelpers.pixel(panel, panel.width / 2, 150), data.expected))
            sheet.close()
            tryCompare(host, "count", 0, 1000)
        }

        function test_scrimTapDismisses() {
            const sheet = open({})
            let result = "none"
            sheet.finished.connect(r => result = r)
            mouseClick(root, 195, 100)
            tryVerify(() => result === undefined, 1000)
        }

        function test_notDismissibleIgnoresScrim() {
            const sheet = open({ dismissible: false })
            mouseClick(root, 195, 100)
            verify(!sheet.closing) // a close would have begun with the tap
            compare(host.count, 1)
            sheet.close(undefined)
            tryCompare(host, "count", 0, 1000)
        }

        function test_heightCappedUnlessScrollControlled() {
            const tall = host.open(content, { implicitHeight: 800 }, {})
            tryVerify(() => tall.shown === 1, 3000)
            fuzzyCompare(findChild(tall, "panel").height, root.height * 9 / 16, 1)
            tall.close()
            tryCompare(host, "count", 0, 1000)
            const full = open({ scrollControlled: true })
            full.content.implicitHeight = 800
            compare(findChild(full, "panel").height, 800)
            full.close()
            tryCompare(host, "count", 0, 1000)
        }

        function test_dragDownCloses() {
            const sheet = open({})
            let closed = false
            sheet.finished.connect(() => closed = true)
            const panel = findChild(sheet, "panel")
            mouseDrag(panel, 195, 20, 0, 250, Qt.LeftButton, Qt.NoModifier, 30)
            tryVerify(() => closed, 1500)
        }

        function test_snapSizes() {
            const sheet = open({ snapSizes: [0.5, 0.9], scrollControlled: true })
            compare(sheet.extent, 0.5)
            const panel = findChild(sheet, "panel")
            fuzzyCompare(panel.height, root.height * 0.5, 1)
            // Dragged up most of the way, it settles at the upper size.
            mouseDrag(panel, 195, 40, 0, -300, Qt.LeftButton, Qt.NoModifier, 200)
            tryVerify(() => Math.abs(sheet.extent - 0.9) < 0.001, 1500)
            sheet.close()
            tryCompare(host, "count", 0, 1000)
        }
    }
}
