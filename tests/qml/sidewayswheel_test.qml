import QtQuick
import QtTest
import Larderly

// The wheel over a strip that scrolls sideways: the ordinary wheel moves a
// strip that scrolls only sideways, Shift+wheel and a sideways turn move any
// strip, and what a strip cannot take (at its end) reaches the page below,
// except a Shift+wheel.
Item {
    id: root
    width: 390
    height: 400

    // The page under the strips: counts the wheel turns that reach it.
    MouseArea {
        id: page
        property int reached: 0
        anchors.fill: parent
        onWheel: wheel => ++page.reached
    }
    ListView {
        id: chips
        y: 20
        width: parent.width
        height: 40
        orientation: ListView.Horizontal
        SidewaysWheel.enabled: true
        model: 30
        delegate: Rectangle { width: 90; height: 40; color: "tan"; border.width: 1 }
    }
    // Scrolls both ways.
    Flickable {
        id: days
        y: 100
        width: parent.width
        height: 200
        contentWidth: 1600
        contentHeight: 600
        boundsBehavior: Flickable.StopAtBounds
        SidewaysWheel.enabled: true
        Rectangle { width: 1600; height: 600; color: "wheat" }
    }

    TestCase {
        name: "SidewaysWheel"
        when: windowShown

        function init() {
            page.reached = 0
            chips.contentX = chips.originX
            days.contentX = 0
            days.contentY = 0
        }
        function end(strip) { return strip.originX + strip.contentWidth - strip.width }

        function test_wheel_data() {
            const down = -120, up = 120
            return [
                { tag: "wheel down over a sideways strip", strip: chips, dx: 0, dy: down, moves: 1 },
                { tag: "wheel up over a sideways strip", strip: chips, from: 600, dx: 0, dy: up, moves: -1 },
                { tag: "sideways turn", strip: chips, dx: down, dy: 0, moves: 1 },
                { tag: "wheel at a sideways strip's end", strip: chips, from: "end", dx: 0, dy: down, moves: 0, page: true },
                { tag: "wheel back at its start", strip: chips, dx: 0, dy: up, moves: 0, page: true },
                { tag: "Shift+wheel over a strip that scrolls down", strip: days, dx: 0, dy: down, shift: true, moves: 1 },
                { tag: "Shift+wheel at its end", strip: days, from: "end", dx: 0, dy: down, shift: true, moves: 0 },
                { tag: "sideways turn over a strip that scrolls down", strip: days, dx: down, dy: 0, moves: 1 },
            ]
        }
        function test_wheel(data) {
            const strip = data.strip
            if (data.from !== undefined)
                strip.contentX = data.from === "end" ? end(strip) : data.from
            const before = strip.contentX
            const contentY = strip.contentY
            mouseWheel(strip, strip.width / 2, strip.height / 2, data.dx, data.dy, Qt.NoButton,
                       data.shift ? Qt.ShiftModifier : Qt.NoModifier)
            compare(Math.sign(Math.round(strip.contentX - before)), data.moves)
            compare(strip.contentY, contentY)
            compare(page.reached > 0, data.page === true)
        }

        // Its ordinary wheel is left to a strip that also scrolls down.
        function test_wheelDownAStripThatScrollsDown() {
            mouseWheel(days, days.width / 2, days.height / 2, 0, -120)
            tryVerify(() => days.contentY > 0)
            compare(days.contentX, 0)
        }

        // A long list's width is a guess until its items are made: the wheel
        // still takes it to the last one.
        function test_toTheLastItem() {
            let before = -1
            for (let i = 0; i < 60 && chips.contentX !== before; ++i) {
                before = chips.contentX
                mouseWheel(chips, 100, 20, 0, -120)
            }
            const last = chips.itemAtIndex(chips.count - 1)
            verify(last)
            const right = last.mapToItem(root, last.width, 0).x
            verify(right > root.width - 1 && right < root.width + 1, right)
        }
    }
}
