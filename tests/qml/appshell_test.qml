import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The tab shell over the real app state, reached through the root router:
// its tabs, floating buttons (covering nothing of the pages) and badge. (Onboarding first is
// rootrouter_test.qml's, over an app state of its own.)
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
        initialPage: Component { RootRouter {} }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    // A shell of its own, made with the focus nowhere, as at a start.
    Loader {
        id: lone
        anchors.fill: parent
        active: false
        sourceComponent: AppShell {}
    }

    TestCase {
        id: tc
        name: "AppShell"
        when: windowShown

        property var shell: null

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function router() {
            return pages.currentPage
        }

        function reachShell() {
            if (router().shownRoute !== RootRouterViewModel.Shell) {
                tryCompare(router(), "shownRoute", RootRouterViewModel.Onboarding, 3000)
                Profile.setOnboardingComplete()
            }
            compare(router().shownRoute, RootRouterViewModel.Shell)
            shell = findChild(router(), "tabBody").parent
            return shell
        }

        function fab() {
            return findChild(shell, "floatingButton")
        }

        function cleanup() {
            const leaving = []
            while (pages.depth > 1) {
                const gone = { done: false }
                pages.currentRoute.finished.connect(() => gone.done = true)
                leaving.push(gone)
                pages.pop()
            }
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            CookSession.endSession()
            Cart.clear()
            Tabs.switchTo(0)
            // Nothing of this test may still lie over the shell when the next one taps.
            tryVerify(() => leaving.every(gone => gone.done) && sheets.count === 0, 3000)
            tryVerify(() => TestHelpers.settled(root), 3000)
            TestHelpers.clearHaptics()
        }

        // "Choose more" closes the sheet and the recipe's page and shows the
        // Recipes tab: the focus goes to that tab's page, not nowhere.
        function test_chooseMoreFocusesTheRecipesTab() {
            reachShell()
            // Opened from the Today tab, which goes.
            const opener = TestHelpers.findItem(findChild(shell, "tabBody").currentItem, "openPlanner")
            verify(opener)
            opener.forceActiveFocus()
            const detail = Navigator.openRecipeDetail("chicken-curry")
            tryVerify(() => detail.inPlace, 3000)
            Navigator.showWhatsNextSheet(detail.page.viewModel)
            tryCompare(sheets.current(), "shown", 1, 3000)
            const chooseMore = findChild(sheets.current().content, "chooseMore")
            chooseMore.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(sheets, "count", 0, 3000)
            tryCompare(pages, "depth", 1, 3000)
            compare(Tabs.index, 1)
            const recipes = findChild(shell, "tabBody").currentItem
            const focused = () => root.Window.activeFocusItem
            tryVerify(() => focused() && TestHelpers.within(focused(), recipes), 3000, "the focus is not on the Recipes tab")
            verify(focused().activeFocusOnTab || focused().Accessible.role === Accessible.Heading)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "shell-choose-more-focus")
        }


        function test_tabsSwitchAndRebuild() {
            reachShell()
            const body = findChild(shell, "tabBody")
            const pantryTab = findChild(shell, "tab3")
            const first = body.currentItem
            mouseClick(pantryTab)
            compare(Tabs.index, 3)
            compare(TestHelpers.haptics(), []) // tab taps give no haptic
            const pantry = body.currentItem
            verify(pantry !== first)
            verify(findChild(pantry, "pantryList") !== null) // the Pantry tab: its title heads its list
            tryCompare(body, "switching", false, 3000)
            mouseClick(findChild(shell, "tab0"))
            tryCompare(body, "switching", false, 3000)
            mouseClick(pantryTab)
            verify(body.currentItem !== pantry) // built afresh
            tryCompare(body, "switching", false, 3000)
            TestHelpers.saveWindow(root, "shell-pantry")
        }

        // The bar is walked by Tab in reading order and a tab is chosen with
        // Space; each tab reads as its label, the chosen one as selected.
        function test_keyboardChoosesTabs() {
            reachShell()
            const labels = ["Today", "Recipes", "Scan", "Pantry", "Profile"]
            for (let i = 0; i < labels.length; ++i) {
                compare(findChild(shell, "tab" + i).Accessible.name, labels[i])
                compare(findChild(shell, "tab" + i).Accessible.role, Accessible.PageTab)
            }
            findChild(shell, "tab0").forceActiveFocus()
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            const pantryTab = findChild(shell, "tab3")
            verify(pantryTab.activeFocus)
            verify(findChild(pantryTab, "focusOutline").visible)
            keyClick(Qt.Key_Space)
            compare(Tabs.index, 3)
            verify(pantryTab.Accessible.selected)
            verify(!findChild(shell, "tab0").Accessible.selected)
        }

        // A screen reader reads what the floating button does and what its badge counts.
        function test_floatingButtonNames() {
            reachShell()
            compare(fab().Accessible.name, "Plan")
            Cart.add("chili", 2)
            Cart.add("soup", 2)
            compare(findChild(fab(), "badge").Accessible.name, "2 recipes in the plan")
            Tabs.switchTo(1)
            compare(fab().Accessible.name, "Add recipe")
            CookSession.startSession(["missing-recipe"], "classic")
            compare(fab().Accessible.name, "Resume cooking")
        }

        function test_floatingButtons_data() {
            return [
                { tag: "today", tab: 0, session: false, visible: true, icon: 0xF0107 },
                { tag: "recipes", tab: 1, session: false, visible: true, icon: 0xF537 },
                { tag: "scan", tab: 2, session: false, visible: false, icon: 0 },
                { tag: "pantry", tab: 3, session: false, visible: true, icon: 0xF0107 },
                { tag: "profile", tab: 4, session: false, visible: true, icon: 0xF0107 },
                { tag: "today cooking", tab: 0, session: true, visible: true, icon: 0xF86B },
                { tag: "recipes cooking", tab: 1, session: true, visible: true, icon: 0xF86B },
                { tag: "scan cooking", tab: 2, session: true, visible: false, icon: 0 },
            ]
        }
        function test_floatingButtons(data) {
            reachShell()
            Tabs.switchTo(data.tab)
            if (data.session)
                CookSession.startSession([Recipes.knownIds(["x"]).length ? "x" : "missing-recipe"], "classic")
            compare(fab().visible, data.visible)
            if (data.visible) {
                compare(findChild(fab(), "icon").codePoint, data.icon)
                compare(findChild(fab(), "dot").visible, data.session)
            }
        }

        // Where `item` shows in the window: its rectangle cut to the tab body.
        function shownRect(item) {
            const body = findChild(shell, "tabBody")
            const r = item.mapToItem(root, 0, 0, item.width, item.height)
            const b = body.clip ? body.mapToItem(root, 0, 0, body.width, body.height) : Qt.rect(0, 0, root.width, root.height)
            const x = Math.max(r.x, b.x)
            const y = Math.max(r.y, b.y)
            return Qt.rect(x, y, Math.max(0, Math.min(r.x + r.width, b.x + b.width) - x),
                           Math.max(0, Math.min(r.y + r.height, b.y + b.height) - y))
        }
        function overlaps(a, b) {
            return a.width > 0 && a.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width
                && a.y < b.y + b.height && b.y < a.y + a.height
        }

        // At the phone's size the floating button covers nothing of the page
        // under it: not the pantry's "To buy" (at rest, with ready meals above
        // it) nor its feedback field (scrolled to the end), not Today's ready
        // timer on the cook card (under the welcome checklist), not the end of
        // the recipes. Each state leaves a picture.
        function test_floatingButtonCoversNothing_data() {
            const ids = () => TestHelpers.knownRecipeIds()
            const meals = () => TestHelpers.seedPreps(ids().slice(0, 3).map(
                id => ({ recipeId: id, remaining: 2, total: 4, daysLeft: 3 })))
            const found = name => page => findChild(page, name)
            // Today first, while its welcome checklist still shows (ready meals end it).
            return [
                { tag: "today ready timer", tab: 0, item: found("timerPill"), setup: () => {
                    CookSession.startSession([ids()[0]], "classic")
                    CookSession.startTimer(CookSession.stepKey(ids()[0], 0), 60)
                    TestHelpers.advanceClock(90)
                    CookSession.tick()
                } },
                { tag: "pantry to buy", tab: 3, item: found("To buy"), setup: () => {
                    meals()
                    Cart.add(ids()[0], 2)
                } },
                { tag: "pantry feedback", tab: 3, item: found("feedbackInput"), end: "pantryList", setup: () => {
                    meals()
                    Cart.add(ids()[0], 2)
                } },
                { tag: "recipes end", tab: 1, end: "recipeGrid", setup: () => {},
                  item: page => findChild(page, "recipeGrid").itemAtIndex(findChild(page, "recipeGrid").count - 1) },
            ]
        }
        function test_floatingButtonCoversNothing(data) {
            reachShell()
            data.setup()
            Tabs.switchTo(data.tab)
            tryCompare(findChild(shell, "tabBody"), "switching", false, 3000)
            const page = findChild(shell, "tabBody").currentItem
            if (data.end) {
                const list = findChild(page, data.end)
                tryVerify(() => TestHelpers.settled(root), 5000)
                list.positionViewAtEnd()
                list.returnToBounds()
            }
            tryVerify(() => data.item(page) && data.item(page).visible, 5000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            verify(fab().visible)
            const button = fab().mapToItem(root, 0, 0, fab().width, fab().height)
            const shown = shownRect(data.item(page))
            TestHelpers.saveWindow(root, "shell-floating-" + data.tag.replace(/ /g, "-"))
            const covered = overlaps(shown, button)
            // The ready meals go again (eaten), for the tests after this one.
            for (const id of TestHelpers.knownRecipeIds().slice(0, 3)) {
                Preps.markEaten(id)
                Preps.markEaten(id)
            }
            verify(!covered, JSON.stringify([shown, button]))
        }

        function test_planBadge() {
            reachShell()
            const badge = findChild(fab(), "badge")
            verify(!badge.visible)
            for (let i = 0; i < 12; ++i)
                Cart.add("recipe-" + i, 2)
            verify(badge.visible)
            compare(findChild(fab(), "badgeText").text, "12")
            verify(Qt.colorEqual(badge.color, Theme.palette.accent))
            verify(badge.width >= 20 && badge.height >= 20)
            tryVerify(() => TestHelpers.settled(root), 3000)
            TestHelpers.saveWindow(root, "shell-badge")
        }

        function test_planButtonSlidesUpTheWizard() {
            reachShell()
            mouseClick(fab())
            compare(TestHelpers.haptics(), ["medium"])
            compare(pages.depth, 2)
            compare(findChild(pages.currentPage, "stepTitle").text, "Your recipes") // the plan wizard
            compare(pages.currentRoute.transitionKind, "slideUp")
            compare(pages.currentRoute.forwardMs, 360)
            compare(pages.currentRoute.reverseMs, 280)
        }

        function test_addRecipeOpensTheImportSheet() {
            reachShell()
            Tabs.switchTo(1)
            mouseClick(fab())
            compare(sheets.count, 1)
            compare(sheets.current().topRadius, 24)
            compare(TestHelpers.haptics(), ["medium"])
        }

        // "Add by text" closes the method sheet as its page comes; closing the
        // page gives the focus to the control that opened the sheet, "Add
        // recipe", by keys or by clicks alike.
        function test_closedImportPageGivesTheFocusToAddRecipe_data() {
            return [
                { tag: "by keys", click: false },
                { tag: "by clicks", click: true },
            ]
        }
        function test_closedImportPageGivesTheFocusToAddRecipe(data) {
            reachShell()
            Tabs.switchTo(1)
            tryVerify(() => TestHelpers.settled(root), 5000)
            const press = item => {
                if (data.click) {
                    mouseClick(item)
                } else {
                    item.forceActiveFocus()
                    keyClick(Qt.Key_Space)
                }
            }
            press(fab())
            tryVerify(() => sheets.current() && sheets.current().shown === 1, 3000)
            press(findChild(sheets.current().content, "addByText"))
            tryCompare(sheets, "count", 0, 3000)
            tryVerify(() => pages.depth === 2 && pages.currentRoute.inPlace, 3000)
            keyClick(Qt.Key_Escape)
            tryCompare(pages, "depth", 1, 3000)
            const focused = root.Window.activeFocusItem
            verify(focused === fab(), "the focus is on " + (focused ? focused.Accessible.name : "nothing"))
        }

        // A start straight into the shell puts the focus on the day's heading,
        // as any page that comes does.
        function test_shellArrivesOnItsHeading() {
            reachShell()
            root.forceActiveFocus()
            lone.active = true
            tryVerify(() => lone.item !== null)
            const focused = () => root.Window.activeFocusItem
            tryVerify(() => focused() && TestHelpers.within(focused(), findChild(lone.item, "tabBody")), 3000,
                      "the focus is on " + (focused() ? focused().Accessible.name : "nothing"))
            compare(focused().Accessible.role, Accessible.Heading)
            lone.active = false
        }

        // A recipe that left the catalog is skipped, never an error.
        function test_resumeOpensTheCookScreen() {
            reachShell()
            CookSession.startSession(["no-such-recipe"], "optimized")
            mouseClick(fab())
            compare(pages.depth, 2)
            compare(pages.currentPage.objectName, "cookScreen")
            compare(pages.currentPage.recipes, [])
            compare(pages.currentPage.strategy, "optimized")
        }
    }
}
