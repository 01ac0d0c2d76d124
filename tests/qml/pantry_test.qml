import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The Pantry tab over the real controllers: the empty tab, the product list
// across the toggle with its search kept, names of any length kept in their
// rows, the item sheets (Mark as bought moves an item into the home; Remove
// leaves the focus on the row now in its place), the page's place kept as
// rows change below the fold, the amounts a row's stepper tells, the add
// sheet and its field in the Tab chain, the empty states read out, the ready
// meals' portion dots and the radio groups of single choices.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    Loader {
        id: tab
        anchors.fill: parent
        active: false
        sourceComponent: PantryScreen {}
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    // As in the app: the focus goes on from a control that goes.
    FocusFollower {
        window: root.Window.window
    }

    TestCase {
        id: tc
        name: "Pantry"
        when: windowShown

        function initTestCase() {
            Navigator.sheetHost = sheets
        }

        function open() {
            tab.active = true
            tryVerify(() => tab.item !== null)
            TestHelpers.waitForFrame(tab.item)
            TestHelpers.clearHaptics()
            return tab.item
        }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            tryCompare(sheets, "count", 0, 3000)
            tab.active = false
            for (const slug of ["eggs", "rice", "milk", "oats", "tomato", "zzz", "crushed-tomatoes", "long-flour", "long-beans"])
                Pantry.remove(slug)
            for (let i = 0; i < longPantry; ++i)
                Pantry.remove("row-" + i)
            if (root.width !== 390)
                setWidth(390)
        }

        // Shown texts under `item` whose right edge passes the window's.
        function textsPastTheEdge(item) {
            const out = []
            const walk = node => {
                if (!node || !node.visible || node.opacity === 0)
                    return
                if (node.text !== undefined && node.font !== undefined && node.text !== "") {
                    const right = node.mapToItem(root, Math.min(node.width, node.contentWidth || node.width), 0).x
                    if (right > root.width + 0.5)
                        out.push(node.text + " ends at " + Math.round(right))
                }
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(item)
            return out
        }

        // At 360 px the list, its long names and the item sheet stay inside the window.
        function test_fitsAt360() {
            setWidth(360)
            TestHelpers.addPantryItem("Crushed tomatoes in their own rich juice", "crushed-tomatoes", 12, 2)
            TestHelpers.addPantryItem("Eggs", "eggs", 6, 5)
            const page = open()
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(textsPastTheEdge(page), [])
            TestHelpers.saveWindow(root, "pantry-360-in-home")
            mouseClick(findChild(page, "To buy"))
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(textsPastTheEdge(page), [])
        }

        function rows(page) {
            const list = findChild(page, "pantryList")
            const out = []
            for (let i = 0; i < list.count; ++i)
                out.push(list.model.get(i).name)
            return out
        }

        function test_emptyPantry() {
            const page = open()
            compare(findChild(page, "summary").text, "0 portions ready · 0 ingredients")
            compare(findChild(page, "todayTitle").text, "Everything is fresh")
            verify(!findChild(page, "todayPill").visible)
            verify(findChild(page, "emptyProducts").visible)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "pantry-empty")

            // The empty states' buttons are as wide as their content, centred,
            // their labels whole and at their size.
            for (const name of ["browseRecipes", "addIngredient"]) {
                const button = findChild(page, name)
                const label = findChild(button, "label")
                verify(button.width < button.parent.width - 100, name + " is " + button.width + " wide")
                compare(label.width, label.implicitWidth)
                compare(label.font.pixelSize, 14)
                compare(Math.round(button.x + button.width / 2), Math.round(button.parent.width / 2))
            }
            // The feedback card is 20 px in from each side, its contents 20 more.
            const send = findChild(page, "sendButton")
            compare(send.mapToItem(root, 0, 0).x, 40)
            compare(send.width, root.width - 80)
        }

        // The empty states read out every sentence they show, at home and to buy.
        function test_emptyStatesAreRead() {
            const page = open()
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(TestHelpers.unreadTexts(page), [])
            mouseClick(findChild(page, "To buy"))
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(TestHelpers.unreadTexts(page), [])
            TestHelpers.saveWindow(root, "pantry-empty-to-buy")
        }

        // However long a name is, it stays in its row: two lines at most after
        // the amount, cut with an ellipsis, at home and to buy.
        function test_longNameStaysInItsRow() {
            const longName = "Stone-ground organic whole wheat flour from the hills ".repeat(8).slice(0, 400)
            compare(longName.length, 400)
            TestHelpers.addPantryItem(longName, "long-flour", 3, 2)
            TestHelpers.addPantryItem("Eggs", "eggs", 6, 5)
            TestHelpers.addPantryItem("Dried beans " + longName, "long-beans", 0, 4)
            const page = open()
            const list = findChild(page, "pantryList")
            compare(rows(page), [longName, "Eggs"])
            tryVerify(() => TestHelpers.settled(root), 5000)
            const name = findChild(list.itemAtIndex(0), "productName")
            compare(name.lineCount, 2)
            verify(name.truncated)
            const lead = findChild(name, "lead")
            compare(lead.text, "3 ")
            compare(lead.font.weight, 600)
            compare(findChild(name, "name").font.weight, 400)
            // All of it inside the row, above the next one.
            const bottom = name.mapToItem(list.contentItem, 0, name.height).y
            verify(bottom <= list.itemAtIndex(1).y, "the name ends at " + bottom)
            TestHelpers.saveWindow(root, "pantry-long-name")

            mouseClick(findChild(page, "To buy"))
            compare(rows(page), ["Dried beans " + longName])
            tryVerify(() => TestHelpers.settled(root), 5000)
            const toBuy = findChild(list.itemAtIndex(0), "productName")
            compare(toBuy.lineCount, 2)
            verify(toBuy.truncated)
            // No amount needed: the name alone, in ink at weight 500.
            verify(!findChild(toBuy, "lead").visible)
            compare(findChild(toBuy, "name").font.weight, 500)
            verify(Qt.colorEqual(findChild(toBuy, "name").color, Theme.palette.ink))
            TestHelpers.saveWindow(root, "pantry-long-name-to-buy")
        }

        function test_listToggleAndSearch() {
            TestHelpers.addPantryItem("Eggs", "eggs", 6, 5)
            TestHelpers.addPantryItem("Rice", "rice", 1, 1)
            TestHelpers.addPantryItem("Milk", "milk", 0, 3)
            const page = open()
            compare(rows(page), ["Rice", "Eggs"])
            compare(findChild(page, "todayTitle").text, "1 rice")
            tryVerify(() => TestHelpers.settled(root), 5000)
            const list = findChild(page, "pantryList")
            tryVerify(() => list.contentY === list.originY)
            TestHelpers.saveWindow(root, "pantry-in-home")

            const search = findChild(page, "pantrySearch")
            search.forceActiveFocus()
            keyClick(Qt.Key_I)
            compare(rows(page), ["Rice"])
            mouseClick(findChild(page, "To buy"))
            compare(search.text, "i")
            compare(rows(page), ["Milk"])
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "pantry-to-buy")
            search.forceActiveFocus()
            keyClick(Qt.Key_X)
            compare(rows(page), [])
            verify(findChild(page, "noMatch").visible)
            compare(findChild(page, "noMatch").text, "No ingredient matches “ix”.")
        }

        function test_stepperAndInHomeSheet() {
            TestHelpers.addPantryItem("Eggs", "eggs", 2, 5)
            const page = open()
            const list = findChild(page, "pantryList")
            tryVerify(() => findChild(list, "plus") !== null)
            mouseClick(findChild(list, "plus"))
            compare(list.model.get(0).count, 3)
            compare(TestHelpers.haptics(), ["light"])
            page.viewModel.openItem("eggs")
            compare(sheets.count, 1)
            tryCompare(sheets.current(), "shown", 1, 3000)
            const sheet = sheets.current()
            compare(findChild(sheet, "sheetTitle").text, "Eggs")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "pantry-sheet-in-home")
            // Typing, then Save before leaving the field: the typed number is taken.
            mouseClick(findChild(sheet, "amount"))
            const field = findChild(sheet, "amountField")
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_7)
            mouseClick(findChild(sheet, "save"))
            tryCompare(sheets, "count", 0, 3000)
            compare(list.model.get(0).count, 7)
        }

        // While a number is typed, minus and plus stay usable: reached by a
        // click or by the keys from the field, each takes the typed number
        // first, then steps from it.
        function test_stepAfterTyping_data() {
            return [
                { tag: "plus, clicked", control: "qtyPlus", key: -1, amount: "13" },
                { tag: "minus, clicked", control: "qtyMinus", key: -1, amount: "11" },
                { tag: "plus, by Tab", control: "qtyPlus", key: Qt.Key_Tab, amount: "13" },
                { tag: "minus, by Shift+Tab", control: "qtyMinus", key: Qt.Key_Backtab, amount: "11" },
            ]
        }
        function test_stepAfterTyping(data) {
            TestHelpers.addPantryItem("Eggs", "eggs", 1, 5)
            const page = open()
            page.viewModel.openItem("eggs")
            tryCompare(sheets.current(), "shown", 1, 3000)
            const sheet = sheets.current()
            const control = findChild(sheet, data.control)
            mouseClick(findChild(sheet, "amount"))
            const field = findChild(sheet, "amountField")
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            verify(control.enabled, "greyed while typing")
            if (data.key < 0) {
                mouseClick(control)
            } else {
                keyClick(data.key)
                verify(control.activeFocus, "the keys from the field passed it by")
                keyClick(Qt.Key_Space)
            }
            const amount = findChild(sheet, "amount")
            tryVerify(() => amount.visible)
            compare(amount.accessibleName, "Amount")
            compare(amount.Accessible.description, String(data.amount))
            mouseClick(findChild(sheet, "save"))
            tryCompare(sheets, "count", 0, 3000)
            compare(findChild(page, "pantryList").model.get(0).count, Number(data.amount))
        }

        // One choice of several is a radio group: "In home" / "To buy" and an
        // item's unit are each one Tab stop, the chosen button; the arrows move
        // to the others and choose them, and so does Space.
        function test_singleChoicesAreRadioGroups() {
            TestHelpers.addPantryItem("Eggs", "eggs", 2, 5)
            const page = open()
            const inHome = findChild(page, "In home")
            const toBuy = findChild(page, "To buy")
            for (const button of [inHome, toBuy])
                compare(button.Accessible.role, Accessible.RadioButton)
            verify(inHome.Accessible.checked && !toBuy.Accessible.checked)
            verify(inHome.activeFocusOnTab && !toBuy.activeFocusOnTab)
            inHome.forceActiveFocus()
            keyClick(Qt.Key_Right)
            verify(toBuy.activeFocus)
            verify(!page.viewModel.inHome)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "pantry-toggle-focused")
            keyClick(Qt.Key_Space)
            verify(!page.viewModel.inHome)
            verify(toBuy.activeFocusOnTab && !inHome.activeFocusOnTab)
            keyClick(Qt.Key_Left)
            verify(inHome.activeFocus)
            verify(page.viewModel.inHome)
            keyClick(Qt.Key_Space)
            verify(page.viewModel.inHome)

            page.viewModel.openItem("eggs")
            tryCompare(sheets.current(), "shown", 1, 3000)
            const chips = findChild(sheets.current(), "unitChips")
            const units = []
            for (let i = 0; i < chips.count; ++i) {
                const chip = chips.itemAtIndex(i)
                if (!chip)
                    continue
                compare(chip.Accessible.role, Accessible.RadioButton)
                if (chip.activeFocusOnTab)
                    units.push(chip.Accessible.name)
            }
            verify(chips.count > 1)
            compare(units.length, 1)
        }

        // A control that cannot act now is disabled, not renamed: its name
        // stays its label, and Tab passes it by.
        function test_unusableControlsAreDisabled_data() {
            return [
                { tag: "add, before a name", open: page => mouseClick(findChild(page, "addPill")),
                  control: "addButton", name: "Add to pantry" },
                { tag: "less, at the least", open: page => page.viewModel.openItem("eggs"),
                  control: "qtyMinus", name: "Less" },
            ]
        }
        function test_unusableControlsAreDisabled(data) {
            TestHelpers.addPantryItem("Eggs", "eggs", 1, 5)
            const page = open()
            data.open(page)
            tryCompare(sheets.current(), "shown", 1, 3000)
            const control = findChild(sheets.current(), data.control)
            verify(!control.enabled)
            compare(control.Accessible.name, data.name)
            const start = root.Window.window.activeFocusItem
            verify(TestHelpers.within(start, sheets.current()))
            // Before a name the field may be the sheet's only stop: Tab then
            // comes round to it, and the chain is empty.
            const chain = TestHelpers.tabChain(start, 40)
            verify(chain.indexOf(data.name) < 0, chain.join(" | "))
        }

        // The unit chips run past the sheet's edge: the wheel brings the last
        // ones in, as Shift+wheel and a sideways turn do, and takes them back.
        function test_wheelMovesTheUnitChips_data() {
            return [
                { tag: "wheel", dx: 0, dy: -120, modifiers: Qt.NoModifier },
                { tag: "Shift+wheel", dx: 0, dy: -120, modifiers: Qt.ShiftModifier },
                { tag: "sideways turn", dx: -120, dy: 0, modifiers: Qt.NoModifier },
            ]
        }
        function test_wheelMovesTheUnitChips(data) {
            TestHelpers.addPantryItem("Eggs", "eggs", 2, 5)
            const page = open()
            page.viewModel.openItem("eggs")
            tryCompare(sheets.current(), "shown", 1, 3000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            const chips = findChild(sheets.current(), "unitChips")
            const last = () => chips.itemAtIndex(chips.count - 1)
            const shown = item => {
                const left = item.mapToItem(chips, 0, 0).x
                return left >= -0.5 && left + item.width <= chips.width + 0.5
            }
            verify(!last() || !shown(last()))
            const start = chips.contentX
            for (let i = 0; i < 30 && !(last() && shown(last())); ++i)
                mouseWheel(chips, chips.width / 2, chips.height / 2, data.dx, data.dy, Qt.NoButton, data.modifiers)
            verify(last() && shown(last()), "the last unit comes into view")
            for (let i = 0; i < 30 && chips.contentX > start; ++i)
                mouseWheel(chips, chips.width / 2, chips.height / 2, -data.dx, -data.dy, Qt.NoButton, data.modifiers)
            compare(chips.contentX, start)
        }

        // A screen reader says which item a stepper changes.
        function test_stepperNames() {
            TestHelpers.addPantryItem("Oat milk", "milk", 2, 5)
            const page = open()
            const list = findChild(page, "pantryList")
            tryVerify(() => findChild(list, "plus") !== null)
            compare(findChild(list, "minus").Accessible.name, "Remove one Oat milk")
            compare(findChild(list, "plus").Accessible.name, "Add one Oat milk")
        }

        readonly property int longPantry: 24

        // Shift+Tab meets the controls Tab meets, in the opposite order, with
        // a pantry longer than the window at its top or scrolled to its end:
        // the rows out of sight are reached both ways.
        function test_tabBothWays_data() {
            return [
                { tag: "at the top", atEnd: false },
                { tag: "at the end", atEnd: true },
            ]
        }
        function test_tabBothWays(data) {
            const names = []
            for (let i = 0; i < longPantry; ++i) {
                names.push("Pantry row " + String(i).padStart(2, "0"))
                TestHelpers.addPantryItem(names[i], "row-" + i, 1, 30)
            }
            const page = open()
            const list = findChild(page, "pantryList")
            tryCompare(list, "count", longPantry)
            verify(list.contentHeight > 2 * list.height, "the rows run past the window")
            const place = () => data.atEnd ? list.positionViewAtEnd() : list.positionViewAtBeginning()
            const search = findChild(page, "pantrySearch")
            place()
            const down = TestHelpers.pressTabs(search, true)
            place()
            const up = TestHelpers.pressTabs(search, false)
            const parting = TestHelpers.walksPart(down, up)
            verify(parting === "", parting)
            for (const name of names)
                verify(down.some(met => met.split("|")[0].endsWith(" " + name)), name + " not reached")
        }

        // Tab goes from the search field through the products, in their
        // order, and only then to the feedback card.
        function test_tabOrder() {
            TestHelpers.addPantryItem("Eggs", "eggs", 6, 5)
            TestHelpers.addPantryItem("Rice", "rice", 1, 1)
            TestHelpers.addPantryItem("Oats", "oats", 2, 30)
            const page = open()
            compare(rows(page), ["Rice", "Eggs", "Oats"])
            const search = findChild(page, "pantrySearch")
            search.forceActiveFocus()
            const names = []
            tryVerify(() => {
                names.length = 0
                for (const name of TestHelpers.tabChain(search, 12))
                    names.push(name)
                return names.indexOf("What could we improve?") > 0
            }, 3000)
            const field = names.indexOf("What could we improve?")
            const products = names.slice(0, field)
            const list = findChild(page, "pantryList")
            const expected = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                expected.push(row.qtyText + " " + row.name, "Remove one " + row.name, "Add one " + row.name)
            }
            compare(products, expected)
        }

        // "Remove from pantry" takes the row the sheet was opened from away:
        // the focus goes to the row now in its place, or to the one before
        // when it was the last.
        function test_removeLeavesTheFocusOnTheNextRow_data() {
            return [
                { tag: "a row in the middle", removed: "Eggs", next: "Oats" },
                { tag: "the last row", removed: "Oats", next: "Eggs" },
            ]
        }
        function test_removeLeavesTheFocusOnTheNextRow(data) {
            TestHelpers.addPantryItem("Eggs", "eggs", 6, 5)
            TestHelpers.addPantryItem("Rice", "rice", 1, 1)
            TestHelpers.addPantryItem("Oats", "oats", 2, 30)
            const page = open()
            compare(rows(page), ["Rice", "Eggs", "Oats"])
            const focusedName = () => root.Window.activeFocusItem ? root.Window.activeFocusItem.Accessible.name : ""
            findChild(page, "pantrySearch").forceActiveFocus()
            for (let i = 0; i < 12 && !focusedName().endsWith(" " + data.removed); ++i)
                keyClick(Qt.Key_Tab)
            verify(focusedName().endsWith(" " + data.removed), focusedName())
            keyClick(Qt.Key_Space)
            compare(sheets.count, 1)
            tryCompare(sheets.current(), "shown", 1, 3000)
            const remove = findChild(sheets.current(), "remove")
            compare(remove.label, "Remove from pantry")
            remove.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(sheets, "count", 0, 3000)
            verify(rows(page).indexOf(data.removed) < 0)
            tryVerify(() => focusedName().endsWith(" " + data.next), 3000, "the focus is not on " + data.next)
            verify(findChild(root.Window.activeFocusItem, "focusOutline").visible)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "pantry-removed-focus-" + data.next.toLowerCase())
        }

        function setWidth(width) {
            root.width = width
            tryVerify(() => root.Window.width === width, 3000)
        }

        function focusedName() {
            return root.Window.activeFocusItem ? root.Window.activeFocusItem.Accessible.name : ""
        }

        function rowName(i) {
            return "Pantry row " + String(i).padStart(2, "0")
        }

        // A pantry longer than the window, opened with the row `at` in the
        // middle of the list and the focus on its control `control`.
        function openAtRow(at, control) {
            for (let i = 0; i < longPantry; ++i)
                TestHelpers.addPantryItem(rowName(i), "row-" + i, 1, 30)
            const page = open()
            const list = findChild(page, "pantryList")
            tryCompare(list, "count", longPantry)
            list.positionViewAtIndex(at, ListView.Center)
            tryVerify(() => list.itemAtIndex(at) !== null)
            const row = list.itemAtIndex(at)
            const focus = findChild(row, control)
            focus.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => TestHelpers.settled(root), 5000)
            // The row lies below what the list shows from its top, and the
            // list is scrolled down to it.
            verify(row.y - list.originY > list.height, "the row is below the fold")
            verify(list.contentY > list.originY, "the list is scrolled")
            return { page: page, list: list, focus: focus }
        }

        // Whether `item` shows whole inside the list.
        function inSight(list, item) {
            const top = item.mapToItem(list, 0, 0).y
            return top >= 0 && top + item.height <= list.height
        }

        // A row taken away below the fold, by "Remove from pantry" or by the
        // minus of its last unit, leaves the page where it was and the focus
        // on the row now in its place, in sight (on the row before when it
        // was the last), on a phone and on a wide window. Only a page shown
        // down to its end moves, by the row that went (`drift`).
        function test_removalBelowTheFoldKeepsThePlace_data() {
            const rows = []
            for (const width of [390, 1280]) {
                rows.push({ tag: "Remove from pantry at " + width, width: width, by: "productRow", at: 15, next: 16,
                            drift: 0 })
                rows.push({ tag: "minus at " + width, width: width, by: "minus", at: 15, next: 16, drift: 0 })
                rows.push({ tag: "the last row's minus at " + width, width: width, by: "minus", at: longPantry - 1,
                            next: longPantry - 2, drift: 73 })
            }
            return rows
        }
        function test_removalBelowTheFoldKeepsThePlace(data) {
            setWidth(data.width)
            const at = openAtRow(data.at, data.by)
            const list = at.list
            const place = list.contentY
            keyClick(Qt.Key_Space)
            if (data.by === "productRow") {
                tryCompare(sheets.current(), "shown", 1, 3000)
                const remove = findChild(sheets.current(), "remove")
                remove.forceActiveFocus()
                keyClick(Qt.Key_Space)
                tryCompare(sheets, "count", 0, 3000)
            }
            tryCompare(list, "count", longPantry - 1)
            tryVerify(() => focusedName().endsWith(" " + rowName(data.next)), 3000,
                      "the focus is on " + focusedName())
            tryVerify(() => TestHelpers.settled(root), 5000)
            verify(Math.abs(list.contentY - place) <= data.drift, "the page moved from " + place + " to " + list.contentY)
            verify(inSight(list, root.Window.activeFocusItem))
            TestHelpers.saveWindow(root, "pantry-removed-below-" + data.by + "-" + data.at + "-" + data.width)
        }

        // Changes of other rows (above the focused one, or new ones) leave
        // the focused row where it shows, with the focus.
        function test_changesKeepThePlace_data() {
            const renamed = list => {
                const item = list.model.get(3)
                item.name = "Renamed row"
                Pantry.update(item)
            }
            return [
                { tag: "a count stepped", change: list => Pantry.setCount("row-3", 4) },
                { tag: "a row removed", change: list => Pantry.remove("row-3") },
                { tag: "a row added", change: list => TestHelpers.addPantryItem("Eggs", "eggs", 6, 5) },
                { tag: "a row renamed", change: renamed },
                { tag: "a row moved to the shopping list", change: list => Pantry.setCount("row-3", 0) },
            ]
        }
        function test_changesKeepThePlace(data) {
            const at = openAtRow(15, "productRow")
            const shownAt = at.focus.mapToItem(root, 0, 0).y
            data.change(at.list)
            TestHelpers.waitForFrame(at.page)
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(root.Window.activeFocusItem, at.focus)
            compare(at.focus.mapToItem(root, 0, 0).y, shownAt)
        }

        // A row's own minus and plus tell the amount they moved to, once a
        // press; the minus of the last unit tells that the item left the
        // pantry, and the focus goes on to the next row.
        function test_rowStepsAreTold() {
            TestHelpers.addPantryItem("Oats", "oats", 2, 30)
            TestHelpers.addPantryItem("Rice", "rice", 1, 31)
            const page = open()
            const list = findChild(page, "pantryList")
            tryVerify(() => list.itemAtIndex(1) !== null)
            const row = list.itemAtIndex(0)
            const presses = [
                { button: "plus", told: "3 Oats" },
                { button: "minus", told: "2 Oats" },
                { button: "minus", told: "1 Oats" },
                { button: "minus", told: "Oats removed from the pantry" },
            ]
            for (const press of presses) {
                const before = Announcer.count
                findChild(row, press.button).forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
                compare(Announcer.count, before + 1, press.told)
                compare(Announcer.text, press.told)
            }
            compare(rows(page), ["Rice"])
            tryVerify(() => focusedName() === "Remove one Rice", 3000, "the focus is on " + focusedName())
            verify(inSight(list, root.Window.activeFocusItem))
        }

        function test_markAsBoughtMovesIntoTheHome() {
            TestHelpers.addPantryItem("Oats", "oats", 0, 30)
            const page = open()
            mouseClick(findChild(page, "To buy"))
            page.viewModel.openItem("oats")
            tryCompare(sheets.current(), "shown", 1, 3000)
            const sheet = sheets.current()
            mouseClick(findChild(sheet, "qtyPlus"))
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "pantry-sheet-to-buy")
            mouseClick(findChild(sheet, "markBought"))
            tryCompare(sheets, "count", 0, 3000)
            verify(page.viewModel.inHome)
            compare(rows(page), ["Oats"])
            compare(findChild(page, "pantryList").model.get(0).count, 2)
        }

        // "Mark as bought" from a row's sheet, by keyboard: the amount reads
        // as "Amount" with its value; the move into the home is told once, and
        // the focus comes back to the bought item, now a row of the home's
        // list, not to the row that took its place on the shopping list.
        function test_markAsBoughtKeepsTheFocusOnTheItem() {
            TestHelpers.addPantryItem("Eggs", "eggs", 6, 5)
            TestHelpers.addPantryItem("Rice", "rice", 0, 1)
            TestHelpers.addPantryItem("Oats", "oats", 0, 3)
            TestHelpers.addPantryItem("Milk", "milk", 0, 7)
            const page = open()
            mouseClick(findChild(page, "To buy"))
            compare(rows(page), ["Rice", "Oats", "Milk"])
            const focusedName = () => root.Window.activeFocusItem ? root.Window.activeFocusItem.Accessible.name : ""
            findChild(page, "pantrySearch").forceActiveFocus()
            for (let i = 0; i < 12 && !focusedName().endsWith("Oats"); ++i)
                keyClick(Qt.Key_Tab)
            verify(focusedName().endsWith("Oats"), focusedName())
            keyClick(Qt.Key_Space)
            tryCompare(sheets.current(), "shown", 1, 3000)
            const sheet = sheets.current()
            const amount = findChild(sheet, "amount")
            compare(amount.Accessible.name, "Amount")
            compare(amount.Accessible.description, "1")
            const told = Announcer.count
            findChild(sheet, "markBought").forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(sheets, "count", 0, 3000)
            verify(page.viewModel.inHome)
            compare(rows(page), ["Oats", "Eggs"])
            tryVerify(() => focusedName().endsWith(" Oats"), 3000, "the focus is on " + focusedName())
            compare(Announcer.count, told + 1)
            compare(Announcer.text, "Oats bought, showing In home")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "pantry-bought-focus")
        }

        // Added by the button, or by Return or Enter in the name field, as in
        // a desktop dialog; Return with no name yet adds nothing. The focus
        // goes to the new row.
        function test_addSheet_data() {
            return [{ tag: "by the button" }, { tag: "by Return", key: Qt.Key_Return },
                    { tag: "by Enter", key: Qt.Key_Enter }]
        }
        function test_addSheet(data) {
            const page = open()
            mouseClick(findChild(page, "addPill"))
            tryCompare(sheets.current(), "shown", 1, 3000)
            const sheet = sheets.current()
            const name = findChild(sheet, "nameField")
            tryVerify(() => name.activeFocus)
            verify(!findChild(sheet, "addButton").usable)
            keyClick(Qt.Key_Return)
            compare(sheets.count, 1)
            verify(name.activeFocus)
            keyClick(Qt.Key_T)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_M)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_T)
            keyClick(Qt.Key_O)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "pantry-sheet-add")
            const told = Announcer.count
            if (data.key)
                keyClick(data.key)
            else
                mouseClick(findChild(sheet, "addButton"))
            tryCompare(sheets, "count", 0, 3000)
            compare(rows(page), ["tomato"])
            tryVerify(() => focusedName().endsWith(" tomato"), 3000, "the focus is on " + focusedName())
            compare(Announcer.count, told + 1)
            compare(Announcer.text, "tomato added to the pantry")
        }

        // With more rows than the window shows, the new row may lie below the
        // fold: the page, held at its top until then, goes to it with the
        // focus, on a phone and on a wide window.
        function test_addedRowInSight_data() {
            return [{ tag: "390", width: 390 }, { tag: "1280", width: 1280 }]
        }
        function test_addedRowInSight(data) {
            setWidth(data.width)
            // Fresher than the new item (7 days), which is sorted after them all.
            for (let i = 0; i < longPantry; ++i)
                TestHelpers.addPantryItem(rowName(i), "row-" + i, 1, 3)
            const page = open()
            const list = findChild(page, "pantryList")
            tryCompare(list, "count", longPantry)
            mouseClick(findChild(page, "addPill"))
            tryCompare(sheets.current(), "shown", 1, 3000)
            tryVerify(() => findChild(sheets.current(), "nameField").activeFocus)
            for (const letter of "zzz")
                keyClick(letter)
            keyClick(Qt.Key_Return)
            tryCompare(sheets, "count", 0, 3000)
            tryCompare(list, "count", longPantry + 1)
            compare(list.model.get(longPantry).name, "zzz")
            tryVerify(() => focusedName().endsWith(" zzz"), 3000, "the focus is on " + focusedName())
            tryVerify(() => TestHelpers.settled(root), 5000)
            verify(inSight(list, root.Window.activeFocusItem), "the new row is out of sight")
            TestHelpers.saveWindow(root, "pantry-added-below-" + data.width)
        }

        // The name field stays in the sheet's Tab chain: Tab leaves it for the
        // add button, Shift+Tab comes back to it with the text kept, to mend a
        // typo, and Tab from the button comes round to it.
        function test_addFieldKeptByTab() {
            const page = open()
            mouseClick(findChild(page, "addPill"))
            tryCompare(sheets.current(), "shown", 1, 3000)
            const sheet = sheets.current()
            const field = findChild(sheet, "nameField")
            const add = findChild(sheet, "addButton")
            tryVerify(() => field.activeFocus)
            for (const letter of "qqx")
                keyClick(letter)
            keyClick(Qt.Key_Tab)
            verify(add.activeFocus)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(field.activeFocus, "Shift+Tab is on " + root.Window.window.activeFocusItem)
            keyClick(Qt.Key_Backspace)
            keyClick("z")
            compare(field.text, "qqz")
            compare(TestHelpers.tabChain(add, 20), ["Search ingredient…"])
        }

        // A ready meal's portions left are dots in the highlight, the rest pale.
        function test_zz_portionDots() {
            const id = TestHelpers.knownRecipeIds()[0]
            TestHelpers.seedPreps([{ recipeId: id, remaining: 2, total: 4, daysLeft: 3 }])
            const page = open()
            const dots = findChild(page, "portionDots")
            tryCompare(dots, "count", 4)
            verify(Qt.colorEqual(dots.itemAt(1).color, Theme.palette.highlight))
            verify(Qt.colorEqual(dots.itemAt(2).color, Theme.palette.surfaceMuted))
            // Eaten up: no longer a ready meal.
            TestHelpers.seedPreps([{ recipeId: id, remaining: 0, total: 4, daysLeft: 3 }])
        }

        // A batch of one portion is read in the singular.
        function test_zz_batchOfOne() {
            const id = TestHelpers.knownRecipeIds()[0]
            TestHelpers.seedPreps([{ recipeId: id, remaining: 1, total: 1, daysLeft: 3 }])
            const page = open()
            tryVerify(() => findChild(page, "portionDots") !== null)
            const names = TestHelpers.accessibleNames(page)
            verify(names.some(name => name.endsWith(", 1 of 1 portion left")), names)
            compare(findChild(page, "summary").text, "1 portion ready · 0 ingredients")
            TestHelpers.seedPreps([{ recipeId: id, remaining: 0, total: 1, daysLeft: 3 }])
        }
    }
}
