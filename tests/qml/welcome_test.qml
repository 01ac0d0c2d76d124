import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The welcome checklist on the Today tab over the real preferences, cart and
// tab router: "Browse recipes" switches tabs and stays done, the plan item
// follows the cart, and the first prep dismisses the card for good. Test
// functions run in name order: the dismissal last.
Item {
    id: root
    width: 390
    height: 844

    Component {
        id: todayPage
        TodayScreen {}
    }

    TestCase {
        name: "Welcome"
        when: windowShown

        function initTestCase() {
            tryVerify(() => Preps.loaded && Welcome.shown, 5000)
        }
        function cleanup() {
            Cart.clear()
            Tabs.switchTo(0)
        }

        function item(page, i) { return findChild(page, "checkItem" + i) }

        function test_a_items() {
            const page = createTemporaryObject(todayPage, root, { width: 390, height: 844 })
            tryVerify(() => TestHelpers.settled(page), 5000)
            TestHelpers.clearHaptics()
            verify(item(page, 0).enabled)
            compare(item(page, 1).accessibleName, "Add a recipe to your plan")
            // The card's line under its heading and the hints are read too.
            compare(TestHelpers.unreadTexts(findChild(page, "welcomeCard")), [])
            // Each line spans the card inside its 20 px padding: the chevron
            // sits at the padding's edge.
            const card = findChild(page, "welcomeCard")
            for (let i = 0; i < 3; ++i) {
                const line = item(page, i)
                compare(line.mapToItem(card, line.width, 0).x, card.width - 20)
            }
            mouseClick(item(page, 0))
            compare(TestHelpers.haptics(), ["selection"])
            compare(Tabs.index, 1)
            tryVerify(() => !item(page, 0).enabled, 3000)
            compare(item(page, 0).accessibleName, "Browse recipes, done")
            // A done item takes no tap.
            TestHelpers.clearHaptics()
            Tabs.switchTo(0)
            mouseClick(item(page, 0))
            compare(TestHelpers.haptics(), [])
            compare(Tabs.index, 0)

            Cart.add(TestHelpers.knownRecipeIds()[0], 2)
            tryCompare(item(page, 1), "enabled", false, 2000)
            tryVerify(() => TestHelpers.settled(page), 5000)
            TestHelpers.saveWindow(root, "today-welcome")
            Cart.clear()
            tryCompare(item(page, 1), "enabled", true, 2000)
            mouseClick(item(page, 2))
            compare(Tabs.index, 1)
        }

        function test_b_dismissedByAPrep() {
            const page = createTemporaryObject(todayPage, root, { width: 390, height: 844 })
            tryVerify(() => TestHelpers.settled(page), 5000)
            verify(findChild(page, "welcome").active)
            TestHelpers.seedPreps([{ recipeId: TestHelpers.knownRecipeIds()[0], remaining: 1, total: 2, daysLeft: 2 }])
            tryVerify(() => !findChild(page, "welcome").active, 3000)
            verify(!Welcome.shown)
        }
    }
}
