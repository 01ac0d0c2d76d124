import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The recipe detail over the real catalog and controllers: portions in and
// out of the plan, the stepper, the card's collapse, saving, the "What's
// next?" sheet, and an id the catalog lacks; what a screen reader reads of it
// and in which order, and the page keys.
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
        initialPage: Component { Item {} }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    // As in the app: the focus kept in sight, the page keys.
    FocusFollower {
        window: root.Window.window
    }

    TestCase {
        id: tc
        name: "RecipeDetail"
        when: windowShown

        readonly property string recipeId: "chicken-burrito-bowl"

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function open(id) {
            const route = Navigator.openRecipeDetail(id || recipeId, { transition: "none" })
            verify(route)
            TestHelpers.waitForFrame(route.page)
            TestHelpers.clearHaptics()
            return route.page
        }

        function card(page) { return findChild(page, "actionCard") }
        function portions(page) { return Number(findChild(card(page), "portionsValue").text) }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            while (pages.depth > 1)
                pages.pop()
            tryCompare(sheets, "count", 0, 3000)
            Cart.clear()
            if (Saved.isSaved(recipeId))
                Saved.toggle(recipeId)
            Tabs.switchTo(0)
            if (root.width !== 390) {
                root.width = 390
                tryVerify(() => root.Window.width === 390, 3000)
            }
        }

        // In the narrowest window the card's two buttons sit side by side and
        // show their whole labels, shrunk to fit rather than cut.
        function test_buttonsFitAt360_data() {
            return [
                { tag: "not in plan", plan: 0 },
                { tag: "in plan", plan: 2 },
            ]
        }
        function test_buttonsFitAt360(data) {
            if (data.plan)
                Cart.add(recipeId, data.plan)
            root.width = 360
            tryVerify(() => root.Window.width === 360, 3000)
            const page = open()
            const add = findChild(card(page), "addToPlan")
            const start = findChild(card(page), "startCooking")
            verify(add.mapToItem(root, add.width, 0).x <= start.mapToItem(root, 0, 0).x)
            for (const button of [add, start]) {
                const label = findChild(button, "label")
                verify(label.implicitWidth <= label.width + 0.5,
                       button.label + ": " + label.implicitWidth + " px of text in " + label.width)
                verify(label.font.pixelSize >= 9)
            }
            tryVerify(() => TestHelpers.settled(root), 3000)
            TestHelpers.saveWindow(root, "recipe-detail-360-" + (data.plan ? "in-plan" : "not-in-plan"))
        }

        // The first shown text under `item` that reads `text`.
        function textItem(item, text) {
            if (!item || !item.visible)
                return null
            if (item.text === text && item.font !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = textItem(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        // Labels with their own letter spacing keep their style's face, size
        // and weight (spacing set through the font would drop all three).
        function test_spacedLabelsKeepTheirStyle_data() {
            return [
                { tag: "macro board", text: "PER PORTION", spacing: 1.6, weight: 500 },
                { tag: "meta cell", text: "Difficulty", spacing: 0.4, weight: 600 },
                { tag: "shopping status", text: "to buy", spacing: 0.4, weight: 600, openList: true },
            ]
        }
        function test_spacedLabelsKeepTheirStyle(data) {
            const page = open()
            if (data.openList)
                mouseClick(findChild(card(page), "shoppingHeader"))
            let label = null
            tryVerify(() => (label = textItem(page, data.text)) !== null, 3000)
            compare(label.font.family, Theme.textFamily)
            compare(label.font.pixelSize, Theme.labelSmall.pixelSize)
            compare(label.font.weight, data.weight)
            fuzzyCompare(label.font.letterSpacing, data.spacing, 0.02)
        }

        function test_portionsStartFromThePlanOrTheServings_data() {
            return [
                { tag: "not in plan", plan: 0, expected: 4 },
                { tag: "in plan with 6", plan: 6, expected: 6 },
            ]
        }
        function test_portionsStartFromThePlanOrTheServings(data) {
            if (data.plan)
                Cart.add(recipeId, data.plan)
            const page = open()
            compare(portions(page), data.expected)
            compare(findChild(card(page), "addToPlan").label, data.plan ? "In plan" : "Add to plan")
        }

        // In the plan the stepper moves the plan's entry; out of it only the page.
        function test_stepper() {
            let page = open()
            mouseClick(findChild(card(page), "plus"))
            compare(portions(page), 5)
            verify(!Cart.contains(recipeId))
            pages.pop()
            Cart.add(recipeId, 2)
            page = open()
            mouseClick(findChild(card(page), "minus"))
            compare(Cart.portionsFor(recipeId), 1)
            const minus = findChild(card(page), "minus")
            verify(!minus.enabled)
            mouseClick(minus)
            compare(portions(page), 1)
            compare(TestHelpers.haptics(), ["selection"])
        }

        // Each step is told as the value it moved to; a press at the limit,
        // which moves nothing, tells nothing.
        function test_stepperTellsItsValue() {
            const page = open()
            const told = Announcer.count
            const plus = findChild(card(page), "plus")
            plus.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(Announcer.text, "5 portions")
            compare(Announcer.count, told + 1)
            const minus = findChild(card(page), "minus")
            minus.forceActiveFocus()
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Space)
            compare(Announcer.text, "1 portion")
            compare(Announcer.count, told + 5)
            minus.Accessible.pressAction()
            compare(Announcer.count, told + 5)
        }

        function test_collapse() {
            const page = open()
            const flick = findChild(page, "page")
            tryVerify(() => findChild(page, "actionCardEntrance").done, 3000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "recipe-detail-top")
            flick.contentY = 180
            verify(!findChild(card(page), "summary").visible)
            flick.contentY = 180.5
            verify(findChild(card(page), "summary").visible)
            compare(findChild(card(page), "summaryText").text.indexOf("4 portions · "), 0)
            tryCompare(findChild(card(page), "cardDetails"), "shown", 0, 2000)
            flick.contentY = 900
            TestHelpers.waitForFrame(page)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "recipe-detail-collapsed")
            flick.contentY = 180
            verify(!findChild(card(page), "summary").visible)
        }

        function test_shoppingList() {
            const page = open()
            const list = findChild(card(page), "shoppingList")
            compare(list.height, 0)
            mouseClick(findChild(card(page), "shoppingHeader"))
            tryCompare(list, "shown", 1, 2000)
            verify(list.height > 200) // twelve rows
            compare(TestHelpers.haptics(), []) // the header gives none
            TestHelpers.waitForFrame(page)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "recipe-detail-shopping")
        }

        // Saving records a save; un-saving records nothing; both click.
        function test_save() {
            const page = open()
            const save = findChild(page, "save")
            mouseClick(save)
            verify(Saved.isSaved(recipeId))
            compare(findChild(save, "icon").codePoint, 0xF01D4)
            mouseClick(save)
            verify(!Saved.isSaved(recipeId))
            compare(TestHelpers.haptics(), ["selection", "selection"])
            mouseClick(findChild(page, "share"))
            compare(TestHelpers.haptics(), ["selection", "selection", "selection"])
        }

        function test_whatsNextRemoveAllThenChooseMore() {
            Cart.add("no-such-recipe", 3) // left out of the sheet
            const page = open()
            mouseClick(findChild(card(page), "addToPlan"))
            compare(TestHelpers.haptics(), ["medium", "light"])
            compare(sheets.count, 1)
            const sheet = sheets.current().content
            compare(findChild(sheet, "subtitle").text, "1 recipe in plan")
            tryCompare(sheets.current(), "shown", 1, 2000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "whats-next")
            mouseClick(findChild(sheet, "removeItem"))
            compare(findChild(sheet, "subtitle").text, "No recipes in plan")
            const start = findChild(sheet, "startSession")
            verify(!start.enabled)
            mouseClick(start)
            compare(sheets.count, 1)
            mouseClick(findChild(sheet, "chooseMore"))
            tryCompare(sheets, "count", 0, 2000)
            tryCompare(pages, "depth", 1, 2000)
            compare(Tabs.index, 1)
        }

        function test_whatsNextStartSession() {
            const page = open()
            mouseClick(findChild(card(page), "addToPlan"))
            const sheet = sheets.current().content
            mouseClick(findChild(sheet, "startSession"))
            tryCompare(sheets, "count", 0, 2000)
            tryCompare(pages, "depth", 2, 2000)
            compare(findChild(pages.currentPage, "stepTitle").text, "Your recipes") // the plan wizard
            compare(pages.currentRoute.transitionKind, "slideUp")
        }

        function test_unknownRecipe() {
            const page = open("no-such-recipe")
            verify(findChild(page, "unavailable").visible)
            verify(!findChild(page, "actionCardEntrance").visible)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "recipe-unavailable")
            mouseClick(findChild(page, "backButton"))
            tryCompare(pages, "depth", 1, 2000)
        }

        // A screen reader reads the page as it shows: the way back, the top
        // bar and the card (always in sight, over the page), then the recipe
        // from its name to its last step, each step's number with its whole
        // text, once. Tab takes the controls in that order.
        function test_readingOrder() {
            const page = open()
            tryVerify(() => TestHelpers.settled(root), 5000)
            const vm = page.viewModel
            const steps = []
            const instructions = []
            for (let i = 0; i < vm.steps.count; ++i) {
                instructions.push(vm.steps.get(i).instruction)
                steps.push("Step " + vm.steps.get(i).number + ": " + vm.steps.get(i).instruction)
            }
            verify(steps.length > 1)
            const names = TestHelpers.accessibleNames(page)
            const order = ["Back", vm.stepCountText, "Share", "Save recipe", "Start cooking", vm.name, vm.description,
                           "Ingredients", vm.ingredients.get(0).label, "Instructions"].concat(steps)
            let at = -1
            for (const name of order) {
                const next = names.indexOf(name, at + 1)
                verify(next > at, "\"" + name + "\" after \"" + names[at] + "\" in " + JSON.stringify(names))
                at = next
            }
            for (const instruction of instructions)
                compare(names.filter(name => name.indexOf(instruction) >= 0).length, 1, instruction)
            // What the page does not show is not read either.
            compare(names.indexOf("Recipe unavailable"), -1)
            compare(TestHelpers.tabChain(findChild(page, "backButton")).slice(0, 4),
                    ["Share", "Save recipe", "Fewer portions", "More portions"])
        }

        // Every text the page shows is read: at the top, with the shopping
        // list open, and with the card folded as the page scrolls.
        function test_everyTextIsRead_data() {
            return [
                { tag: "top" },
                { tag: "shopping list open", openList: true },
                { tag: "card folded", scrollTo: 900 },
            ]
        }
        function test_everyTextIsRead(data) {
            const page = open()
            if (data.openList) {
                mouseClick(findChild(card(page), "shoppingHeader"))
                tryCompare(findChild(card(page), "shoppingList"), "shown", 1, 2000)
            }
            if (data.scrollTo) {
                findChild(page, "page").contentY = data.scrollTo
                tryCompare(findChild(card(page), "cardDetails"), "shown", 0, 2000)
            }
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(TestHelpers.unreadTexts(page), [])
        }

        // With the focus on the way back, outside the page's scrolling part,
        // Page Down brings the first step into full view, each press moving
        // on; End goes to the last step, Home back to the top, the
        // arrows a line.
        function test_pageKeys() {
            const page = open()
            const flick = findChild(page, "page")
            const entrance = findChild(page, "actionCardEntrance")
            tryVerify(() => entrance.done, 3000)
            findChild(page, "backButton").forceActiveFocus()
            const step = findChild(flick, "stepBubble")
            const bar = findChild(page, "topBar")
            // Shown in full: clear of the top bar and the card, and not faded.
            const inSight = () => {
                const y = step.mapToItem(root, 0, 0).y
                return y >= bar.mapToItem(root, 0, bar.height).y && y + step.height <= entrance.mapToItem(root, 0, 0).y
                        && step.parent.parent.opacity === 1
            }
            verify(!inSight())
            let presses = 0
            while (!inSight() && presses < 10) {
                const before = flick.contentY
                keyClick(Qt.Key_PageDown)
                verify(flick.contentY > before, "Page Down " + (presses + 1) + " moved the page")
                ++presses
                // The card folds as the page leaves its top: the next page is what it leaves in sight.
                tryVerify(() => TestHelpers.settled(card(page)), 2000)
            }
            verify(inSight(), "the first step in sight after " + presses + " presses")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "recipe-detail-page-down")

            const line = flick.contentY
            keyClick(Qt.Key_Down)
            compare(flick.contentY, line + 48)
            keyClick(Qt.Key_Up)
            compare(flick.contentY, line)
            keyClick(Qt.Key_End)
            compare(flick.contentY, flick.contentHeight - flick.height)
            keyClick(Qt.Key_Home)
            compare(flick.contentY, 0)
        }

        function test_everyControlIsNamed() {
            const page = open()
            const names = { backButton: "Back", share: "Share", save: "Save recipe" }
            for (const n in names) {
                compare(findChild(page, n).Accessible.name, names[n])
                verify(findChild(page, n).Accessible.role === Accessible.Button
                       || findChild(page, n).Accessible.role === Accessible.CheckBox)
            }
            compare(findChild(card(page), "minus").Accessible.name, "Fewer portions")
            compare(findChild(card(page), "plus").Accessible.name, "More portions")
            compare(findChild(card(page), "addToPlan").Accessible.name, "Add to plan")
            compare(findChild(card(page), "startCooking").Accessible.name, "Start cooking")
        }
    }
}
