import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The meal suggestions over the real catalog and pantry: the search, the
// ranking, closing mid-search; the suggested recipe and its two ways into the plan.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    Component {
        id: stand
        ScreenScaffold { title: "Review scans" }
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

    TestCase {
        id: tc
        name: "Suggestions"
        when: windowShown

        readonly property var quick: [5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5]

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
            // At home: chicken and lemon; on the grocery list: chickpeas (still to buy).
            TestHelpers.addPantryItem("Chicken", "chicken", 2, 3)
            TestHelpers.addPantryItem("Lemons", "lemon", 1, 9)
            TestHelpers.addPantryItem("Chickpeas", "chickpeas", 0, 0)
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
            Cart.clear()
            Tabs.switchTo(0)
            TestHelpers.clearHaptics()
        }

        // The batch review stands in the stack; the suggestions take its place.
        function openSuggestions(delays) {
            Navigator.push(stand, {}, { transition: "none" })
            const route = Navigator.openMealSuggestions()
            compare(route.transitionKind, "fade")
            compare(route.forwardMs, 400)
            route.page.tickDelays = delays
            compare(pages.depth, 2)
            return route
        }

        function test_searchThenRanking() {
            const route = openSuggestions(quick)
            const vm = route.page.viewModel
            let moves = 0
            vm.cursorChanged.connect(() => ++moves)
            tryCompare(vm, "finished", true, 5000)
            compare(moves, 18)
            compare(vm.ticks, 18)
            compare(TestHelpers.haptics(), ["medium"])
            compare(vm.matches.count, Recipes.count) // every recipe, even at 0 %
            // Best first.
            for (let i = 1; i < vm.matches.count; ++i)
                verify(vm.matches.get(i - 1).coverage >= vm.matches.get(i).coverage)
            // Chicken curry: chicken breast and lemon held, chickpeas only on the list: 2 of 5.
            let curry = -1
            for (let i = 0; i < vm.matches.count; ++i)
                if (vm.matches.get(i).recipeId === "chicken-curry")
                    curry = i
            verify(curry >= 0)
            compare(vm.matches.get(curry).percentText, "40%")
            verify(Qt.colorEqual(vm.matches.get(curry).color, "#FF9F0A"))
            tryCompare(findChild(route.page, "results"), "opacity", 1, 3000)
            tryVerify(() => TestHelpers.settled(route.page), 3000) // the header's entrance
            TestHelpers.saveWindow(root, "suggestions-results")
        }

        // The first shown item under `item` that a screen reader calls `name`.
        function byAccessibleName(item, name) {
            if (!item || !item.visible)
                return null
            if (item.Accessible.name === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = byAccessibleName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // The way back and the title come with the results, above the first
        // match; the list ends with its gap under the last match.
        function test_closeAndTitleComeWithTheResults() {
            const route = openSuggestions(quick)
            const vm = route.page.viewModel
            compare(byAccessibleName(route.page, "Close"), null)
            tryCompare(vm, "finished", true, 5000)
            const close = byAccessibleName(route.page, "Close")
            verify(close !== null)
            compare(close.Accessible.role, Accessible.Button)
            const header = findChild(route.page, "resultsHeader")
            verify(header.height > 0)
            compare(byAccessibleName(header, "Meals you can make now").Accessible.role, Accessible.Heading)
            const results = findChild(route.page, "results")
            tryVerify(() => results.itemAtIndex(0) !== null, 3000)
            verify(results.itemAtIndex(0).mapToItem(header, 0, 0).y >= header.height)
            // Scrolled to the very end, the bottom margin included.
            const last = results.count - 1
            results.positionViewAtEnd()
            tryVerify(() => results.itemAtIndex(last) !== null, 3000)
            results.contentY = results.originY + results.contentHeight + results.bottomMargin - results.height
            tryVerify(() => results.atYEnd, 3000)
            const end = results.itemAtIndex(last).mapToItem(results, 0, results.itemAtIndex(last).height).y
            compare(Math.round(results.height - end), 28)
            let gone = false
            route.finished.connect(() => gone = true)
            mouseClick(close)
            tryVerify(() => gone, 3000)
            compare(pages.depth, 1)
        }

        function test_searchScreen() {
            const route = openSuggestions([400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400, 400,
                                           400, 400, 400])
            const vm = route.page.viewModel
            tryVerify(() => vm.ticks >= 1 && route.inPlace, 3000)
            compare(findChild(route.page, "cardName").text, vm.cardName)
            verify(vm.cardName !== "")
            tryVerify(() => TestHelpers.settled(findChild(route.page, "searchCard")), 3000) // the card's flip
            TestHelpers.saveWindow(root, "suggestions-search")
        }

        // Closing mid-search stops the steps and computes nothing.
        function test_closedMidSearch() {
            const route = openSuggestions([60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60])
            const vm = route.page.viewModel
            tryVerify(() => vm.ticks >= 2, 3000)
            let gone = false
            route.finished.connect(() => gone = true)
            route.close(undefined)
            compare(vm.searching, false)
            const ticks = vm.ticks
            tryVerify(() => gone, 3000)
            compare(TestHelpers.haptics(), []) // no results were made
            compare(pages.depth, 1)
            verify(ticks < 18)
        }

        function test_matchOpensTheSuggestedRecipe() {
            const route = openSuggestions(quick)
            const vm = route.page.viewModel
            tryCompare(vm, "finished", true, 5000)
            tryCompare(findChild(route.page, "results"), "opacity", 1, 3000)
            const detail = []
            vm.openRecipe.connect(id => detail.push(id))
            vm.openMatch(0)
            compare(detail, [vm.matches.get(0).recipeId])
            compare(pages.depth, 3)
            compare(pages.currentRoute.transitionKind, "fade")
            compare(pages.currentRoute.forwardMs, 350)
            compare(pages.currentPage.recipeId, detail[0])
        }

        function openDetail(id) {
            const route = Navigator.openSuggestedRecipe(id)
            tryVerify(() => route.inPlace, 3000)
            return route.page
        }

        function test_detailSplitsHeldAndToBuy() {
            const page = openDetail("chicken-curry")
            const vm = page.viewModel
            compare(vm.available, true)
            compare(vm.held.count, 2) // chicken breast, lemon
            compare(vm.held.get(0).name, "Chicken breast")
            compare(vm.held.get(0).detail, "2 · boneless, skin off")
            compare(vm.toBuy.count, 3) // chickpeas are on the list, not at home
            compare(vm.toBuy.get(0).name, "Chickpeas")
            compare(vm.metaCells.map(c => c.label), ["DIFFICULTY", "TIME", "CALORIES", "PROTEIN"])
            compare(vm.steps.get(0).number, "01")
            compare(vm.steps.get(1).fromLeft, false)
            // Follows the pantry.
            Pantry.setCount("chickpeas", 1)
            compare(vm.held.count, 3)
            compare(vm.toBuy.count, 2)
            Pantry.setCount("chickpeas", 0)
            compare(findChild(page, "addToPlan").accessibleName, "Add to plan")
            compare(findChild(page, "startCooking").accessibleName, "Start cooking")
            compare(findChild(page, "backButton").accessibleName, "Back")
            tryVerify(() => TestHelpers.settled(root), 3000) // the entrances
            // Ingredient pictures are rounded: the tile shows in the corner.
            const avatar = findChild(page, "avatar")
            verify(Qt.colorEqual(TestHelpers.pixel(avatar, 1, 1), "#1C1C1E"), TestHelpers.pixel(avatar, 1, 1))
            verify(!Qt.colorEqual(TestHelpers.pixel(avatar, 22, 22), "#1C1C1E"))
            TestHelpers.saveWindow(root, "suggested-detail")
            findChild(page, "scroller").contentY = 700
            tryVerify(() => TestHelpers.settled(root), 3000)
            TestHelpers.saveWindow(root, "suggested-detail-steps")
        }

        function test_detailActions_data() {
            return [
                { tag: "add to plan", control: "addToPlan", tab: 3, depth: 1 },
                { tag: "start cooking", control: "startCooking", tab: 1, depth: 2 },
            ]
        }
        function test_detailActions(data) {
            Tabs.switchTo(1)
            Navigator.push(stand, {}, { transition: "none" })
            const page = openDetail("chicken-curry")
            TestHelpers.clearHaptics()
            mouseClick(findChild(page, data.control))
            compare(TestHelpers.haptics(), ["light"])
            compare(Cart.portionsFor("chicken-curry"), 4)
            compare(Tabs.index, data.tab)
            compare(pages.depth, data.depth)
            if (data.depth === 2) {
                compare(pages.currentRoute.transitionKind, "slideUp")
                compare(pages.currentRoute.forwardMs, 360)
                compare(pages.currentRoute.reverseMs, 280)
            }
        }

        // Escape goes back from the results and from the suggested recipe, as
        // their close and back buttons do.
        function test_escapeGoesBack() {
            const route = openSuggestions(quick)
            tryCompare(route.page.viewModel, "finished", true, 5000)
            const detail = Navigator.openSuggestedRecipe("chicken-curry")
            tryVerify(() => detail.inPlace, 3000)
            compare(pages.depth, 3)
            keyClick(Qt.Key_Escape)
            tryCompare(pages, "depth", 2, 3000)
            tryVerify(() => route.inPlace, 3000)
            keyClick(Qt.Key_Escape)
            tryCompare(pages, "depth", 1, 3000)
        }

        function test_unknownRecipe() {
            const page = openDetail("no-such-recipe")
            compare(page.viewModel.available, false)
            compare(findChild(page, "name").text, "Recipe unavailable")
            compare(findChild(page, "bottomBar").visible, false)
            mouseClick(findChild(page, "backButton"))
            tryCompare(pages, "depth", 1, 3000)
        }
    }
}
