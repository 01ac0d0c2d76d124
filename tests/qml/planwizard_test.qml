import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The plan wizard over the real cart, pantry and cook session: the steps with
// their haptics, the empty plan, the stepper and removal, the grocery banner,
// the strategy kept across steps, "Start cooking" replacing the wizard, and
// the mixing overlay over a fake backend, closed with Escape mid-mix.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    PageStack {
        id: pages
        anchors.fill: parent
        initialPage: Component { Rectangle { color: Theme.palette.background } }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    SnackBarHost {
        anchors.fill: parent
    }

    TestCase {
        id: tc
        name: "PlanWizard"
        when: windowShown

        property var pantryBefore: []

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function recipeIds() {
            const ids = TestHelpers.knownRecipeIds()
            verify(ids.length >= 2)
            return ids
        }

        function pantrySlugs() {
            const slugs = []
            for (let i = 0; i < Pantry.items.count; ++i)
                slugs.push(Pantry.items.get(i).slug)
            return slugs
        }

        function init() {
            pantryBefore = pantrySlugs()
        }

        function cleanup() {
            while (pages.depth > 1)
                pages.pop()
            tryCompare(pages, "depth", 1, 3000)
            Cart.clear()
            if (CookSession.active)
                CookSession.endSession()
            for (const slug of pantrySlugs())
                if (pantryBefore.indexOf(slug) < 0)
                    Pantry.remove(slug)
            SnackBars.clear()
        }

        function open() {
            const route = Navigator.openPlanWizard()
            verify(route)
            tryVerify(() => route.inPlace, 3000)
            TestHelpers.clearHaptics()
            return route.page
        }

        function child(page, name) {
            const found = findChild(page, name)
            verify(found, name)
            return found
        }

        function settle() {
            tryVerify(() => TestHelpers.settled(root), 5000)
        }

        function tap(item) {
            mouseClick(item)
        }

        // The controls a user reaches, each with a role and a name.
        function checkAccessible(item) {
            if (!item || !item.visible)
                return
            if (item.Accessible.role === Accessible.Button || item.Accessible.role === Accessible.RadioButton
                    || item.Accessible.role === Accessible.CheckBox) {
                verify(item.Accessible.name !== "", "a control without a name: " + item)
            }
            for (let i = 0; i < item.children.length; ++i)
                checkAccessible(item.children[i])
        }

        function test_stepsAndHaptics() {
            const ids = recipeIds()
            Cart.add(ids[0], 2)
            Cart.add(ids[1], 1)
            const page = open()
            const vm = page.viewModel
            compare(child(page, "stepCounter").text, "1 / 3")
            compare(child(page, "wizardClose").accessibleName, "Close")
            compare(child(page, "stepBar0").color, Theme.palette.ink)
            compare(child(page, "stepBar1").color, Theme.palette.line)
            compare(child(page, "continueButton").label, "Continue")
            checkAccessible(page)
            settle()
            TestHelpers.saveWindow(root, "planwizard-recipes")

            tap(child(page, "continueButton"))
            compare(TestHelpers.haptics(), ["medium", "light"])
            compare(vm.step, 1)
            compare(child(page, "stepCounter").text, "2 / 3")
            compare(child(page, "wizardBack").accessibleName, "Back")
            tryCompare(child(page, "stepBody"), "switching", false, 2000)
            checkAccessible(page)
            settle()
            TestHelpers.saveWindow(root, "planwizard-pantry")

            TestHelpers.clearHaptics()
            tap(child(page, "wizardBack"))
            compare(TestHelpers.haptics(), ["selection"])
            compare(vm.step, 0)

            tap(child(page, "continueButton"))
            tap(child(page, "continueButton"))
            compare(vm.step, 2)
            compare(child(page, "stepCounter").text, "3 / 3")
            compare(child(page, "stepBar2").color, Theme.palette.ink)
            const start = child(page, "continueButton")
            compare(start.label, "Start cooking")
            verify(!start.enabled)
            tryCompare(child(page, "stepBody"), "switching", false, 2000)
            const optimized = child(page, "strategy_optimized")
            TestHelpers.clearHaptics()
            tap(child(optimized, "detailsToggle"))
            compare(TestHelpers.haptics(), ["selection"])
            verify(!start.enabled) // expanding never selects
            tryVerify(() => child(optimized, "details").height > 0, 2000)
            TestHelpers.clearHaptics()
            tap(child(optimized, "choose"))
            compare(TestHelpers.haptics(), ["light"])
            verify(start.enabled)
            verify(child(optimized, "selectedMark").visible)
            checkAccessible(page)
            settle()
            TestHelpers.saveWindow(root, "planwizard-strategy")

            // Back and forth keeps the strategy.
            tap(child(page, "wizardBack"))
            tap(child(page, "continueButton"))
            compare(vm.step, 2)
            verify(child(page, "continueButton").enabled)
        }

        function resizeWindow(width, height) {
            root.width = width
            root.height = height
            tryVerify(() => root.Window.width === width && root.Window.height === height, 3000)
        }

        // The smallest window: nothing clipped or overlapping on any step.
        function test_narrowWindow() {
            const ids = recipeIds()
            Cart.add(ids[0], 12)
            Cart.add(ids[1], 1)
            resizeWindow(360, 640)
            const page = open()
            settle()
            TestHelpers.saveWindow(root, "planwizard-recipes-360x640")
            tap(child(page, "continueButton"))
            tryCompare(child(page, "stepBody"), "switching", false, 2000)
            settle()
            TestHelpers.saveWindow(root, "planwizard-pantry-360x640")
            tap(child(page, "continueButton"))
            tryCompare(child(page, "stepBody"), "switching", false, 2000)
            tap(child(child(page, "strategy_classic"), "detailsToggle"))
            settle()
            TestHelpers.saveWindow(root, "planwizard-strategy-360x640")
            resizeWindow(390, 844)
        }

        function test_emptyPlan() {
            const page = open()
            const vm = page.viewModel
            verify(vm.planEmpty)
            tryVerify(() => child(page, "emptyPlan").visible, 2000)
            verify(!child(page, "continueButton").enabled)
            compare(child(page, "stepCounter").text, "1 / 3")
            settle()
            TestHelpers.saveWindow(root, "planwizard-empty")
        }

        function test_stepperAndRemove() {
            const ids = recipeIds()
            Cart.add(ids[0], 1)
            const page = open()
            const card = child(page, "recipeCard_" + ids[0])
            const fewer = child(card, "fewer")
            compare(fewer.accessibleName, "Fewer portions")
            tap(fewer)
            compare(Cart.portionsFor(ids[0]), 1)
            compare(TestHelpers.haptics(), []) // disabled at 1: no haptic
            tap(child(card, "more"))
            compare(Cart.portionsFor(ids[0]), 2)
            compare(TestHelpers.haptics(), ["light"])
            tryCompare(child(card, "portions"), "text", "2")
            const remove = child(card, "remove")
            verify(remove.accessibleName.indexOf("Remove ") === 0)
            tap(remove)
            verify(!Cart.contains(ids[0]))
            tryVerify(() => child(page, "emptyPlan").visible, 2000)
        }

        function test_groceryBanner() {
            const ids = recipeIds()
            Cart.add(ids[0], 2)
            const page = open()
            tap(child(page, "continueButton"))
            tryCompare(child(page, "stepBody"), "switching", false, 2000)
            const vm = page.viewModel
            const toBuy = vm.toBuyCount
            verify(toBuy > 0)
            const nudge = child(page, "groceryNudge")
            TestHelpers.clearHaptics()
            tap(nudge)
            compare(TestHelpers.haptics(), ["light"])
            compare(SnackBars.text, Ui.countLabel(toBuy, "item") + " added to your grocery list")
            compare(vm.toBuyCount, 0)
            for (let i = 0; i < vm.pantryRows.count; ++i)
                verify(vm.pantryRows.get(i).badge !== "TO BUY")
            tryVerify(() => !nudge.visible || !nudge.parent.visible, 2000)
            settle()
            TestHelpers.saveWindow(root, "planwizard-pantry-added")
        }

        function test_startCookingReplacesTheWizard() {
            const ids = recipeIds()
            Cart.add(ids[0], 2)
            Cart.add(ids[1], 2)
            const page = open()
            const wizardRoute = pages.currentRoute
            tap(child(page, "continueButton"))
            tap(child(page, "continueButton"))
            tryCompare(child(page, "stepBody"), "switching", false, 2000)
            tap(child(child(page, "strategy_classic"), "choose"))
            tap(child(page, "continueButton"))
            verify(CookSession.active)
            tryVerify(() => pages.currentRoute !== wizardRoute && pages.currentRoute.inPlace, 3000)
            compare(pages.depth, 2)
            compare(pages.currentPage.strategy, "classic")
            compare(pages.currentPage.recipes, [ids[0], ids[1]])
            compare(Cart.count, 2) // the cart stays
        }

        // The wizard over two recipes, on its last step with "Optimized"
        // chosen, mixing with the fake backend.
        function openOptimized() {
            const ids = recipeIds()
            Cart.add(ids[0], 2)
            Cart.add(ids[1], 2)
            const page = open()
            page.viewModel.mix = TestHelpers.fakeMix()
            tap(child(page, "continueButton"))
            tap(child(page, "continueButton"))
            tryCompare(child(page, "stepBody"), "switching", false, 2000)
            tap(child(child(page, "strategy_optimized"), "choose"))
            return page
        }

        function refuseMixes() {
            TestHelpers.setMixAnswer(0, 0, 503, '{"error":{"code":"BUSY","message":"Busy","retryable":true}}')
        }

        function test_mixingOverlayAndEscape() {
            // Taking the wizard out of play moves the focus out of it first.
            failOnWarning(/activeFocusOnTab/)
            TestHelpers.setMixAnswer(3, 4000)
            const aborted = TestHelpers.mixAborted()
            const page = openOptimized()
            const wizardNames = TestHelpers.accessibleNames(root)
            verify(wizardNames.indexOf("Start cooking") >= 0)
            child(page, "continueButton").forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(page.viewModel.mixing)
            const overlay = child(page, "mixingOverlay")
            tryVerify(() => overlay.item !== null, 2000)
            // The overlay alone is read out and holds the keyboard: nothing of
            // the wizard beneath is on the accessibility tree or in the Tab chain.
            verify(overlay.item.activeFocus)
            compare(overlay.item.Accessible.role, Accessible.Dialog)
            const names = TestHelpers.accessibleNames(root)
            verify(names.indexOf(overlay.item.Accessible.name) >= 0)
            compare(wizardNames.filter(name => names.indexOf(name) >= 0), [])
            for (const name of TestHelpers.tabChain(overlay.item, 20))
                verify(wizardNames.indexOf(name) < 0, name)
            tryVerify(() => child(overlay.item, "backdrop").ready, 5000)
            compare(child(overlay.item, "countdown").text.indexOf("Ready in "), 0)
            verify(findChild(overlay.item, "waitCard_0"))
            // The page beneath takes no taps while the overlay shows.
            const before = page.viewModel.step
            tap(child(page, "wizardBack"))
            compare(page.viewModel.step, before)
            tryVerify(() => TestHelpers.mixRequests() > 0, 5000)
            tryCompare(child(child(overlay.item, "waitCard_0"), "cardFace"), "opacity", 1, 3000)
            TestHelpers.saveWindow(root, "planwizard-mixing")

            keyClick(Qt.Key_Escape)
            tryCompare(pages, "depth", 1, 3000)
            tryVerify(() => TestHelpers.mixAborted() > aborted, 5000)
            verify(!CookSession.active)
        }

        // Mixes the backend refuses at once: the overlay comes and goes within
        // a frame or two, its backdrop's grab of the page still with the render
        // thread. Many times over, as a user tapping "Retry" would.
        function test_overlayGoneAtOnce() {
            refuseMixes()
            const page = openOptimized()
            const requests = TestHelpers.mixRequests()
            tap(child(page, "continueButton"))
            const rounds = 30
            for (let round = 1; round <= rounds; ++round) {
                verify(page.viewModel.mixing)
                tryVerify(() => !page.viewModel.mixing, 5000)
                compare(TestHelpers.mixRequests(), requests + round)
                compare(SnackBars.actionLabel, "Retry")
                if (round < rounds)
                    SnackBars.triggerAction()
            }
            verify(!CookSession.active)
            compare(page.viewModel.step, 2)
        }

        // Escape closes the wizard with its "Retry" showing: the snack bar goes
        // with it, and the page beneath is free again.
        function test_retryGoesWithTheWizard() {
            refuseMixes()
            const page = openOptimized()
            tap(child(page, "continueButton"))
            tryVerify(() => !page.viewModel.mixing, 5000)
            compare(SnackBars.actionLabel, "Retry")
            const bar = TestHelpers.findItem(root, "snackBar")
            tryCompare(bar, "opacity", 1, 2000)
            keyClick(Qt.Key_Escape)
            tryCompare(pages, "depth", 1, 3000)
            verify(!SnackBars.showing)
            tryCompare(bar, "visible", false, 2000)
            const requests = TestHelpers.mixRequests()
            SnackBars.triggerAction()
            compare(TestHelpers.mixRequests(), requests)
        }
    }
}
