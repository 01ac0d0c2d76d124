import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The Recipes tab over the real catalog and controllers: pills, the count
// header, search, the star and the card, "Suggest us", the app bar on scroll.
Item {
    id: root
    width: 390
    height: 844

    PageStack {
        id: pages
        anchors.fill: parent
        initialPage: Component { RecipesScreen {} }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }

    SignalSpy {
        id: resets
        signalName: "modelReset"
    }

    TestCase {
        id: tc
        name: "RecipesTab"
        when: windowShown

        function screen() { return pages.frames[0].page }
        function vm() { return screen().viewModel }
        function grid() { return findChild(screen(), "recipeGrid") }
        // Pills off to the right are made only once the row has scrolled to them.
        function pill(name) {
            const row = findChild(screen(), "filterRow")
            let found = findChild(row, "pill_" + name)
            for (let i = 0; !found && i < row.count; ++i) {
                row.positionViewAtIndex(i, ListView.Contain)
                found = findChild(row, "pill_" + name)
            }
            row.positionViewAtIndex(found.index, ListView.Contain)
            return found
        }
        function header(name) { return findChild(screen(), name) }
        function gridTop() { return grid().originY - grid().topMargin }

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function init() {
            TestHelpers.waitForFrame(screen())
            TestHelpers.clearHaptics()
            TestHelpers.clearOpenedUrls()
        }

        function cleanup() {
            const leaving = []
            while (pages.depth > 1) {
                const gone = { done: false }
                pages.currentRoute.finished.connect(() => gone.done = true)
                leaving.push(gone)
                pages.pop()
            }
            tryVerify(() => leaving.every(gone => gone.done), 3000)
            vm().clearFilters()
            const input = findChild(screen(), "searchInput")
            input.text = ""
            input.focus = false
            // The keyboard left on a control of the bar would keep the bar in sight.
            const focused = root.Window.activeFocusItem
            if (focused && focused !== root.Window.contentItem)
                focused.focus = false
            grid().contentY = gridTop()
            const row = findChild(screen(), "filterRow")
            row.contentX = row.originX - row.leftMargin
            for (let i = 0; i < 4; ++i) {
                const id = vm().grid.data(vm().grid.index(i, 0), RecipeGridModel.RecipeIdRole)
                if (Saved.isSaved(id))
                    Saved.toggle(id)
            }
            // The next test finds the screen as first shown.
            tryVerify(() => TestHelpers.settled(root), 3000)
        }

        function test_firstView() {
            verify(grid().count > 10)
            verify(pill("all").checked)
            verify(!header("countRow").visible)
            TestHelpers.waitForFrame(grid())
            TestHelpers.saveWindow(root, "recipes-tab")
        }

        // Each pill: a selection click; tags combine; "All" is selected exactly
        // for the default filter; the header counts what is shown.
        function test_pills() {
            const all = grid().count
            mouseClick(pill("vegan"))
            verify(pill("vegan").checked)
            verify(!pill("all").checked)
            const vegan = grid().count
            verify(vegan > 0 && vegan < all)
            verify(header("countRow").visible)
            compare(header("countText").text, vegan + (vegan === 1 ? " recipe" : " recipes"))
            mouseClick(pill("breakfast"))
            verify(grid().count < vegan)
            mouseClick(pill("breakfast"))
            compare(grid().count, vegan)
            mouseClick(pill("vegan"))
            verify(pill("all").checked)
            compare(grid().count, all)
            verify(!header("countRow").visible)
            compare(TestHelpers.haptics(), ["selection", "selection", "selection", "selection"])
        }

        function test_savedPillAndClearFilters() {
            const first = grid().itemAtIndex(0)
            mouseClick(findChild(first, "star"))
            mouseClick(pill("saved"))
            verify(pill("saved").checked)
            compare(grid().count, 1)
            compare(header("countText").text, "1 recipe")
            tryVerify(() => Qt.colorEqual(findChild(pill("saved"), "fill").color, Theme.palette.primary), 2000)
            waitForItemPolished(grid())
            TestHelpers.saveWindow(root, "recipes-saved")
            mouseClick(header("clearFilters"))
            verify(pill("all").checked)
            compare(TestHelpers.haptics(), ["selection", "selection", "selection"])
        }

        // The search is lower-cased, not trimmed, and shows no header on its own.
        function test_search() {
            const all = grid().count
            const input = findChild(screen(), "searchInput")
            mouseClick(input)
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_L)
            compare(vm().searchText, "sal")
            waitForItemPolished(grid())
            verify(grid().count > 0 && grid().count < all)
            for (let i = 0; i < grid().count; ++i) {
                const cell = grid().itemAtIndex(i)
                if (cell) // only the cards in view are made
                    verify((cell.name + " " + cell.tagline).toLowerCase().indexOf("sal") >= 0, cell.name)
            }
            verify(!header("countRow").visible)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Q)
            compare(grid().count, 0)
            waitForItemPolished(grid())
            TestHelpers.saveWindow(root, "recipes-empty-search")
        }

        // Typing changes the grid in place: the first card stays through every
        // keystroke of its own name, as the very same delegate, and the grid is
        // never reset.
        function test_typingKeepsTheCardsThatStay() {
            const all = grid().count
            const first = grid().itemAtIndex(0)
            const id = first.recipeId
            const name = first.name.toLowerCase()
            resets.target = vm().grid
            resets.clear()
            mouseClick(findChild(screen(), "searchInput"))
            for (const c of name)
                keyClick(c)
            compare(vm().searchText, name)
            waitForItemPolished(grid())
            verify(grid().count < all)
            verify(grid().itemAtIndex(0) === first)
            compare(first.recipeId, id)
            compare(resets.count, 0)
        }

        // The star saves without opening the recipe; the card opens it in a fade route.
        function test_starAndCard() {
            const card = grid().itemAtIndex(0).children[0]
            const id = card.recipeId
            mouseClick(findChild(grid().itemAtIndex(0), "star"))
            verify(Saved.isSaved(id))
            compare(pages.depth, 1)
            tryVerify(() => findChild(grid().itemAtIndex(0), "starIcon").codePoint === 0xF01D4)
            compare(TestHelpers.haptics(), ["selection"])
            mouseClick(card, 40, card.height - 30)
            compare(pages.depth, 2)
            compare(pages.currentPage.recipeId, id)
            compare(pages.currentRoute.transitionKind, "fade")
            compare(pages.currentRoute.forwardMs, 360)
            compare(pages.currentRoute.reverseMs, 300)
            compare(TestHelpers.haptics(), ["selection"]) // the card gives none
        }

        function test_suggestUs() {
            mouseClick(findChild(screen(), "suggestUs"))
            compare(TestHelpers.haptics(), ["medium", "light"])
            compare(TestHelpers.openedUrls(), ["mailto:?subject=Feature%20%2F%20Improvement%20request"])
        }

        // Down the grid the bar goes away; a move back up brings all of it back.
        function test_appBarHidesAndSnapsBack() {
            const bar = findChild(screen(), "appBar")
            grid().contentY = gridTop() + 300
            compare(bar.y, -bar.height)
            grid().contentY = gridTop() + 280
            tryCompare(bar, "y", 0, 2000)
            grid().contentY = gridTop() + 320
            compare(bar.y, -40)
        }

        // Choosing a filter scrolls nothing: the bar stays in sight with the
        // pill chosen, and the grid stays at its start, whether the filter is
        // set or cleared, by a click or by Enter on the focused pill.
        function test_choosingAFilterKeepsTheBar_data() {
            return [
                { tag: "click", choose: p => mouseClick(p) },
                { tag: "Enter", choose: p => {
                    p.forceActiveFocus(Qt.TabFocusReason)
                    keyClick(Qt.Key_Return)
                } },
            ]
        }
        function test_choosingAFilterKeepsTheBar(data) {
            const bar = findChild(screen(), "appBar")
            for (const name of ["lunch", "vegan", "vegan", "lunch"]) {
                const chosen = pill(name)
                const count = grid().count
                data.choose(chosen)
                verify(grid().count !== count, name)
                tryVerify(() => TestHelpers.settled(root), 3000)
                compare(bar.y, 0, name)
                const top = chosen.mapToItem(root, 0, 0).y
                verify(top >= 0 && top + chosen.height <= root.height, name + " at " + top)
                compare(grid().contentY, gridTop(), name)
            }
        }

        // A pill focused by the keyboard keeps the bar in sight as the grid
        // scrolls; one a click gave the focus to (for what it opens to come
        // back to) does not: the grid then gets the bar's room back.
        function test_scrollWithAFocusedPill_data() {
            return [
                { tag: "Tab", focus: p => p.forceActiveFocus(Qt.TabFocusReason), kept: true },
                { tag: "click", focus: p => mouseClick(p), kept: false },
            ]
        }
        function test_scrollWithAFocusedPill(data) {
            const bar = findChild(screen(), "appBar")
            const all = pill("all")
            data.focus(all)
            verify(all.activeFocus)
            tryVerify(() => TestHelpers.settled(root), 3000)
            grid().contentY = gridTop() + 300
            compare(bar.y, data.kept ? 0 : -bar.height)
        }

        // The user's own scroll down puts the bar away, by the wheel as by a
        // flick; Tab into the bar then brings it back, with the focus in sight.
        function test_userScrollHidesTheBar_data() {
            return [
                { tag: "wheel", scroll: () => {
                    const bar = findChild(screen(), "appBar")
                    for (let i = 0; i < 20 && bar.y > -bar.height; ++i)
                        mouseWheel(grid(), 195, 500, 0, -120)
                } },
                { tag: "flick", scroll: () => mouseDrag(grid(), 195, 700, 0, -400, Qt.LeftButton, Qt.NoModifier, 10) },
            ]
        }
        function test_userScrollHidesTheBar(data) {
            const bar = findChild(screen(), "appBar")
            data.scroll()
            tryCompare(bar, "y", -bar.height, 3000)
            tryVerify(() => !grid().moving, 5000)
            compare(bar.y, -bar.height)
            // Back by Shift+Tab from a card in sight, up the cards to the bar's last pill.
            let card = null
            for (let i = 0; !card && i < grid().count; ++i) {
                const cell = grid().itemAtIndex(i)
                if (cell && cell.mapToItem(root, 0, 0).y >= 0)
                    card = cell.children[0]
            }
            card.forceActiveFocus(Qt.TabFocusReason)
            compare(bar.y, -bar.height)
            const inBar = item => item && (item === bar || inBar(item.parent))
            let focused = card
            for (let i = 0; i < 40 && !inBar(focused); ++i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                focused = root.Window.activeFocusItem
            }
            verify(inBar(focused), focused.Accessible.name)
            tryCompare(bar, "y", 0, 2000)
            const top = focused.mapToItem(root, 0, 0).y
            verify(top >= 0 && top + focused.height <= root.height, top)
        }

        // Tab reads the tab from the top: the search, "Suggest us" and the
        // pills of the bar over the grid come before the cards, which follow
        // in reading order, also once a search has put cards away for reuse
        // and brought them back.
        function test_tabOrder() {
            const chain = () => TestHelpers.tabChain(screen(), 40)
            compare(chain().slice(0, 3), ["Search recipes…", "Suggest us", "All"])
            const cardsInOrder = () => {
                const names = chain()
                const cards = []
                for (let i = 0; i < grid().count; ++i) {
                    const cell = grid().itemAtIndex(i)
                    if (cell)
                        cards.push(cell.children[0].Accessible.name)
                }
                const round = names.slice(names.indexOf("All"), names.lastIndexOf("Search recipes…"))
                const reached = round.filter(name => cards.indexOf(name) >= 0)
                return cards.length > 1 && JSON.stringify(reached) === JSON.stringify(cards)
            }
            tryVerify(cardsInOrder, 3000)
            findChild(screen(), "searchInput").forceActiveFocus()
            for (const key of [Qt.Key_S, Qt.Key_A, Qt.Key_L, Qt.Key_Backspace, Qt.Key_Backspace, Qt.Key_Backspace])
                keyClick(key)
            tryVerify(cardsInOrder, 3000)
        }

        // Shift+Tab meets the controls Tab meets, in the opposite order, from
        // the top of the grid or down it: the pills off to the right and the
        // cards out of sight are reached both ways.
        function test_tabBothWays_data() {
            return [
                { tag: "at the top", down: 0 },
                { tag: "scrolled down", down: 1500 },
            ]
        }
        function test_tabBothWays(data) {
            const place = () => {
                grid().contentY = gridTop() + data.down
                const row = findChild(screen(), "filterRow")
                row.contentX = row.originX - row.leftMargin
            }
            const search = findChild(screen(), "searchInput")
            place()
            const down = TestHelpers.pressTabs(search, true, 600)
            place()
            const up = TestHelpers.pressTabs(search, false, 600)
            const parting = TestHelpers.walksPart(down, up)
            verify(parting === "", parting)
            const names = []
            for (let i = 0; i < vm().grid.rowCount(); ++i)
                names.push(vm().grid.data(vm().grid.index(i, 0), RecipeGridModel.NameRole))
            const met = down.map(entry => entry.split("|")[0])
            compare(met.filter(name => names.indexOf(name) >= 0), names)
            verify(met.indexOf(pill("middle-eastern").Accessible.name) > 0)
        }

        function test_everyControlIsNamed() {
            const names = ["all", "saved", "vegan", "middle-eastern"]
            for (const n of names) {
                verify(pill(n).Accessible.name.length > 0, n)
                compare(pill(n).Accessible.role, Accessible.CheckBox)
            }
            compare(pill("middle-eastern").Accessible.name, "Middle Eastern")
            const card = grid().itemAtIndex(0).children[0]
            compare(card.Accessible.name, card.name)
            // Every text on a card is read: the name, the tagline under it, the time.
            for (let i = 0; i < 2; ++i)
                compare(TestHelpers.unreadTexts(grid().itemAtIndex(i)), [], "card " + i)
            // Each card's star names its recipe: among many, "Save recipe" would not say which.
            for (let i = 0; i < 2; ++i) {
                const name = grid().itemAtIndex(i).children[0].name
                compare(findChild(grid().itemAtIndex(i), "star").Accessible.name, "Save " + name)
            }
            compare(findChild(screen(), "suggestUs").Accessible.name, "Suggest us")
            compare(findChild(screen(), "searchInput").Accessible.role, Accessible.EditableText)
        }
    }
}
