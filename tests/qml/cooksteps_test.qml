pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The cook session's step list across ticks of a running timer: each tick
// moves the row's remaining time in place, so its delegate stays the same
// object and keeps its own state.
Item {
    id: root
    width: 390
    height: 844

    ListView {
        id: list
        anchors.fill: parent
        model: CookSession.steps
        delegate: Item {
            required property string key
            required property int remainingSeconds
            property int valuesSeen: 0 // the delegate's own state
            property bool marked: false
            width: ListView.view.width
            height: 40
            onRemainingSecondsChanged: valuesSeen += 1
        }
    }

    SignalSpy {
        id: elapsed
        target: CookSession
        signalName: "elapsedMsChanged"
    }

    TestCase {
        name: "CookStepsAcrossTicks"
        when: windowShown

        function cleanup() {
            CookSession.endSession()
        }

        function test_delegateSurvivesTenTicks() {
            const ids = TestHelpers.knownRecipeIds()
            verify(ids.length > 0)
            CookSession.startSession([ids[0]], "classic")
            tryVerify(() => list.count > 0 && list.itemAtIndex(0) !== null)
            const first = list.itemAtIndex(0)
            CookSession.startTimer(first.key, 600)
            compare(first.remainingSeconds, 600)
            first.marked = true
            first.valuesSeen = 0

            for (let i = 1; i <= 10; ++i) {
                TestHelpers.advanceClock(1)
                elapsed.clear()
                CookSession.tick()
                compare(elapsed.count, 1)
                compare(first.remainingSeconds, 600 - i)
            }
            compare(list.itemAtIndex(0), first)
            verify(first.marked)
            compare(first.valuesSeen, 10)
        }
    }
}
