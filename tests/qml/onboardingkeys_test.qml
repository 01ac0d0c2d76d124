import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The whole questionnaire by keyboard alone, from the welcome page to the
// shell: Tab moves in reading order (a radio group is one stop, its buttons
// reached by the arrows), Space activates, focus enters each new page and
// shows its outline; answers are checkable with the right roles.
Item {
    id: root
    width: 390
    height: 844

    PageStack {
        id: pages
        anchors.fill: parent
    }

    TestCase {
        id: tc
        name: "OnboardingKeys"
        when: windowShown

        property var router: null

        function flow() { return findChild(router, "routeLoader").item }
        function model() { return flow().flow }
        function page() { return flow().currentPage }
        function focused() { return root.Window.activeFocusItem }

        function settle() {
            tryCompare(findChild(flow(), "pages"), "switching", false, 2000)
            // Focus has moved into the new page.
            tryVerify(() => page().activeFocus, 1000)
        }
        // Whether `item` is a radio button beside one named `name`: a group is
        // one Tab stop, whose other buttons the arrow keys reach.
        function besideInGroup(item, name) {
            if (!item || item.Accessible.role !== Accessible.RadioButton || !item.parent)
                return false
            const siblings = item.parent.children
            for (let i = 0; i < siblings.length; ++i)
                if (siblings[i].Accessible.name === name)
                    return true
            return false
        }
        // Tabs (or, in a radio group, arrows down) until the control named
        // `name` holds the focus, then checks its outline.
        function focusOn(name) {
            for (let i = 0; i < 80; ++i) {
                const item = focused()
                if (item && item.Accessible.name === name && item.visible) {
                    verify(findChild(item, "focusOutline").visible, name + " shows no focus outline")
                    return item
                }
                keyClick(besideInGroup(item, name) ? Qt.Key_Down : Qt.Key_Tab)
            }
            fail("no control named " + name + " in the tab order")
        }
        function press(name) {
            const item = focusOn(name)
            keyClick(Qt.Key_Space)
            return item
        }
        // The back control shown on the page: the flow's, or the page's own.
        function backControl() {
            for (const found of [findChild(flow(), "back"), findChild(page(), "pageBack")])
                if (found && found.visible)
                    return found
            return null
        }
        // Tab goes as the page reads: from "Back" at its top round to the
        // button at its bottom, the last stop before "Back" again.
        function readsInOrder(label) {
            const back = backControl()
            if (!back)
                return
            const chain = TestHelpers.tabChain(back, 40)
            compare(chain[chain.length - 1], label, "Tab after Back: " + chain.join(" | "))
        }
        // A heading holds the focus the page arrived with, and is no Tab stop
        // once that has gone.
        function headingsAreNoStops() {
            const walk = item => {
                if (!item)
                    return
                if (item.Accessible.role === Accessible.Heading && !item.activeFocus)
                    verify(!item.activeFocusOnTab, item.Accessible.name + " is a Tab stop")
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(flow())
        }
        function inSight(item) {
            const top = item.mapToItem(root, 0, 0).y
            return top >= 0 && top + item.height <= root.height
        }
        function next(label) {
            readsInOrder(label || "Continue")
            press(label || "Continue")
            headingsAreNoStops()
            settle()
        }

        function test_questionnaireByKeyboard() {
            // Steps, sheets and pages that go with the focus hand it on first.
            failOnWarning(/activeFocusOnTab/)
            TestHelpers.setNotificationPermission(true)
            Navigator.pageStack = pages
            pages.push(routerComponent)
            tryVerify(() => pages.currentPage !== null)
            router = pages.currentPage
            tryCompare(router, "shownRoute", RootRouterViewModel.Onboarding, 3000)
            settle()

            next("Get started")
            compare(model().step, 1)
            const reddit = press("Reddit")
            compare(reddit.Accessible.role, Accessible.RadioButton)
            verify(reddit.Accessible.checked)
            next()

            // Escape goes a step back, as the arrow does, with the answer kept.
            keyClick(Qt.Key_Escape)
            tryCompare(model(), "step", 1, 1000)
            settle()
            verify(findChild(page(), "referral_reddit").checked)
            next()
            compare(model().step, 2)

            const noTime = press("No time to cook every day")
            compare(noTime.Accessible.role, Accessible.CheckBox)
            verify(noTime.checked)
            next()
            press("Maintenance")
            next()
            next("That'll be me \u2192")
            next()
            compare(findChild(page(), "fewerPeople").activeFocusOnTab, false) // grey at 1
            const more = press("More people")
            keyClick(Qt.Key_Return)
            compare(model().householdSize, 3)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Return)
            compare(model().householdSize, 6)
            // "More people" disabled itself at the top: the focus went on to the
            // next control, not back to the start of the page.
            verify(!more.enabled)
            tryVerify(() => focused() !== null && focused().Accessible.name === "Continue", 1000)
            verify(findChild(focused(), "focusOutline").visible)
            next()
            press("Vegan")
            next()
            next()
            press("Indian")
            next()
            press("Dinner")
            next()

            compare(model().step, 11)
            // The page scrolls along its demo: the focus stays in sight.
            let unseen = ""
            tryVerify(() => {
                const item = focused()
                if (item && !inSight(item))
                    unseen = item.Accessible.name
                return findChild(page(), "pageButton").visible
            }, 8000)
            compare(unseen, "", "the focus went out of sight")
            next()
            press("Whatever works")
            next()

            compare(model().step, 13)
            tryVerify(() => findChild(page(), "pageButton").visible, 10000)
            press("See my plan \u2192")
            tryCompare(router, "shownRoute", RootRouterViewModel.Shell, 3000)
            compare(Profile.profile.householdSize, 6)
            compare(Profile.profile.dietaryRestrictions, ["vegan"])
            compare(Profile.profile.cuisinePreferences, ["indian"])
            compare(Profile.profile.mealTypes, ["dinner"])
            compare(Profile.profile.prepStyle, "whatever-works")
            compare(Profile.notificationsEnabled, true)
        }
    }

    Component {
        id: routerComponent
        RootRouter {}
    }
}
