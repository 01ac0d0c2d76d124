import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Routes: push, replace, pop, pop to first, with results; the slide-up and fade
// routes with their durations and curves.
Item {
    id: root
    width: 390
    height: 844

    Component {
        id: page
        Rectangle {
            property var route: null
            property string label
            color: "white"
        }
    }

    // A page that goes back its own way.
    Component {
        id: ownBack
        Rectangle {
            property var route: null
            property int backs: 0
            function goBack() { backs += 1 }
        }
    }

    PageStack {
        id: stack
        anchors.fill: parent
        initialPage: page
    }

    TestCase {
        name: "PageStack"
        when: windowShown

        function cleanup() {
            const leaving = []
            while (stack.depth > 1) {
                const gone = { done: false }
                stack.currentRoute.finished.connect(() => gone.done = true)
                leaving.push(gone)
                stack.pop()
            }
            tryVerify(() => leaving.every(gone => gone.done), 3000)
            // Routes still on their way out (popToFirst) and finished ones go away.
            tryVerify(() => stack.children.length === 1, 3000)
        }

        function test_pushAndPopWithResult() {
            compare(stack.depth, 1)
            const route = stack.push(page, { label: "second" })
            compare(stack.depth, 2)
            compare(stack.currentPage.label, "second")
            compare(stack.currentPage.route, route)
            let result = "none"
            route.finished.connect(r => result = r)
            tryVerify(() => route.x === 0, 3000)
            verify(stack.pop("done"))
            compare(stack.depth, 1)
            tryVerify(() => result === "done", 1000)
        }

        // Escape and Alt+Left close the top route, or ask the page's own goBack();
        // the first route stays, and a disabled stack (a sheet is open) ignores them.
        function test_keyboardBack_data() {
            return [
                { tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier },
                { tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier },
            ]
        }
        function test_keyboardBack(data) {
            stack.push(page, {}, { transition: "none" })
            stack.enabled = false
            keyClick(data.key, data.modifiers)
            compare(stack.depth, 2)
            stack.enabled = true
            keyClick(data.key, data.modifiers)
            compare(stack.depth, 1)
            keyClick(data.key, data.modifiers)
            compare(stack.depth, 1)
            const route = stack.push(ownBack, {}, { transition: "none" })
            keyClick(data.key, data.modifiers)
            compare(stack.depth, 2)
            compare(route.page.backs, 1)
        }

        function test_firstRouteNeverPops() {
            verify(!stack.pop())
            compare(stack.depth, 1)
        }

        function test_pageClosesItsOwnRoute() {
            const route = stack.push(page, { label: "own" }, { transition: "none" })
            let result
            route.finished.connect(r => result = r)
            stack.currentPage.route.close(42)
            tryVerify(() => result === 42, 1000)
            compare(stack.depth, 1)
        }

        function test_replaceFinishesTheOldRoute() {
            const first = stack.push(page, { label: "a" }, { transition: "none" })
            let oldResult
            first.finished.connect(r => oldResult = r)
            stack.replace(page, { label: "b" }, { transition: "fade", durationMs: 100 }, "replaced")
            compare(stack.depth, 2)
            compare(stack.currentPage.label, "b")
            tryVerify(() => oldResult === "replaced", 1000)
        }

        // A replacing route closed while it still fades in takes the replaced
        // one along: nothing is left behind over the first route.
        function test_replacingRouteClosedEarly() {
            const first = stack.push(page, { label: "a" }, { transition: "none" })
            let oldResult
            first.finished.connect(r => oldResult = r)
            stack.replace(page, { label: "b" }, { transition: "fade", durationMs: 400 }, "replaced")
            stack.pop()
            tryVerify(() => oldResult === "replaced", 3000)
            tryVerify(() => stack.children.length === 1, 3000)
        }

        function test_popToFirst() {
            stack.push(page, { label: "a" }, { transition: "none" })
            stack.push(page, { label: "b" }, { transition: "none" })
            const top = stack.push(page, { label: "c" }, { durationMs: 100 })
            compare(stack.depth, 4)
            stack.popToFirst()
            compare(stack.depth, 1)
            verify(top.leaving)
        }

        // Rises from one height below in 360 ms; falls back in 280 ms, starting
        // slowly. Durations are checked from below only: a busy machine can only
        // make them longer. The curves themselves are tested in C++.
        function test_slideUpRoute() {
            const t0 = Date.now()
            const route = stack.push(page, { label: "plan" }, { transition: "slideUp", forwardMs: 360, reverseMs: 280 })
            compare(route.y, root.height)
            let between = false
            route.yChanged.connect(() => { if (route.y > 0 && route.y < root.height) between = true })
            tryVerify(() => route.y === 0, 3000)
            verify(between) // it slides rather than jumps
            const keepsTime = TestHelpers.animationClockKeepsTime()
            if (keepsTime)
                verify(Date.now() - t0 >= 340, String(Date.now() - t0))
            const t1 = Date.now()
            let done = false
            route.finished.connect(() => done = true)
            stack.pop()
            wait(60) // the subject: how far the route has fallen 60 ms into its exit
            // Going down starts slowly (the curve played backwards: the offset is the
            // cube of the time played, which is at most the time since the pop).
            const played = Math.min(1, (Date.now() - t1) / 280)
            if (keepsTime)
                verify(route.y / root.height <= Math.pow(played, 3) + 0.02, route.y + " after " + played)
            tryVerify(() => done, 3000)
            if (keepsTime)
                verify(Date.now() - t1 >= 250, String(Date.now() - t1))
        }

        function test_fadeRoute() {
            const t0 = Date.now()
            const route = stack.push(page, { label: "f" }, { transition: "fade", durationMs: 400 })
            compare(route.x, 0)
            let between = false
            route.opacityChanged.connect(() => { if (route.opacity > 0 && route.opacity < 1) between = true })
            tryVerify(() => route.opacity === 1, 3000)
            verify(between) // it fades rather than cuts
            if (TestHelpers.animationClockKeepsTime())
                verify(Date.now() - t0 >= 380, String(Date.now() - t0))
        }

        // A route in place hides the ones below (not drawn, not reached by Tab or
        // a screen reader); they show again as soon as it starts to leave.
        function test_coveredRoutesHide() {
            const first = stack.currentRoute
            const route = stack.push(page, { label: "over" }, { durationMs: 100 })
            verify(first.visible) // still seen while the new route slides in
            tryVerify(() => route.inPlace, 3000)
            verify(!first.visible)
            stack.push(page, { label: "glass" }, { transition: "none", opaque: false })
            verify(route.visible)
            stack.pop()
            stack.pop()
            verify(first.visible)
            verify(route.visible) // on its way out
        }

        // The standard route comes in from the right.
        function test_standardRoute() {
            const route = stack.push(page, { label: "s" })
            verify(route.x > 0)
            tryVerify(() => route.x === 0, 3000)
        }
    }
}
