import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The cook timeline's lanes read out with their number of blocks, in the
// singular for one.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }

    CookTimeline {
        id: timeline
        x: 16
        y: 40
        width: root.width - 36
        totalMinutes: 40
        elapsedMinutes: 10
        rulerMinutes: [0, 20, 40]
        lanes: [
            { lane: 0, label: "PREP", tasks: [] },
            { lane: 1, label: "STOVE", tasks: [root.block(0, 15, 0, "Rice")] },
            { lane: 2, label: "OVEN", tasks: [root.block(5, 20, 1, "Chicken"), root.block(25, 10, 0, "Veg")] },
        ]
    }

    function block(start, minutes, colour, label) {
        return { startMinute: start, durationMinutes: minutes, colorIndex: colour, showLabel: true, label: label }
    }

    TestCase {
        name: "CookTimeline"
        when: windowShown

        function test_laneNames() {
            const names = TestHelpers.accessibleNames(root)
            for (const name of ["PREP, 0 blocks", "STOVE, 1 block", "OVEN, 2 blocks"])
                verify(names.indexOf(name) >= 0, name + " not in " + names)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "cook-timeline-lanes")
        }
    }
}
