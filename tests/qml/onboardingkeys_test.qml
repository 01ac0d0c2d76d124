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
        function next(label) {
            press(label || "Continue")
            settle()
        }

        function test_questionnaireByKeyboard() {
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
            tryVerify(() => findChild(page(), "pageButton").visible, 8000)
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
