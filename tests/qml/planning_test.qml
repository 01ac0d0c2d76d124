import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The planning calendar over the real plan and preps: meals added and removed
// in the day and week views through the add-meal sheet, one prep twice in a
// slot, the sheet's empty state and centred title, a month pick, the modes'
// haptics and tab list, the close button's look, a picture of each view and
// of the sheet, and the day view's texts read out. The focus by keyboard: on
// the heading of the page and of each mode as it comes, on a meal's card once
// chosen, on what takes a removed card's place.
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
    // As in the app: the focus goes on from a control that goes.
    FocusFollower {
        window: root.Window.window
    }

    TestCase {
        name: "Planning"
        when: windowShown

        property var ids: []
        readonly property date day: new Date(2025, 2, 26)

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
            TestHelpers.setClock(new Date(2025, 2, 26, 9, 0))
            ids = TestHelpers.knownRecipeIds()
            tryVerify(() => Preps.loaded, 5000)
            TestHelpers.seedPreps([
                { recipeId: ids[0], remaining: 4, total: 4, daysLeft: 2 },
                { recipeId: ids[1], remaining: 1, total: 2, daysLeft: 1 },
            ])
        }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            tryCompare(sheets, "count", 0, 3000)
            while (pages.depth > 1)
                pages.pop()
            for (let slot = 0; slot < 4; ++slot)
                while (Planning.entriesFor(day, slot).length > 0)
                    Planning.remove(day, slot, 0)
            resizeWindow(390, 844)
            TestHelpers.setClock(new Date(2025, 2, 26, 9, 0))
        }
        function resizeWindow(width, height) {
            root.width = width
            root.height = height
            tryVerify(() => root.Window.width === width && root.Window.height === height, 3000)
        }

        function open() {
            const route = Navigator.openPlanningScreen("2025-03-26")
            verify(route)
            tryVerify(() => route.inPlace, 3000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.clearHaptics()
            return route.page
        }
        function section(page, slot) { return findChild(page, "section" + slot) }
        function openSheet(control) {
            mouseClick(control)
            compare(sheets.count, 1)
            const sheet = sheets.current()
            tryCompare(sheet, "shown", 1, 3000)
            return sheet
        }
        // Picks the row of a recipe.
        function pick(sheet, recipeId) {
            const list = findChild(sheet, "candidates")
            tryVerify(() => list.count > 0 && list.height > 0, 2000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            let row = -1
            for (let i = 0; i < list.count; ++i)
                if (list.itemAtIndex(i).recipeId === recipeId)
                    row = i
            verify(row >= 0, recipeId + " offered")
            mouseClick(list.itemAtIndex(row))
            tryCompare(sheets, "count", 0, 3000)
        }

        function focused() { return root.Window.activeFocusItem }
        // Presses a control by keyboard.
        function press(control) {
            control.forceActiveFocus()
            keyClick(Qt.Key_Space)
        }

        // Opened, the planner puts the focus on its day's heading; another
        // mode puts it on that view's heading.
        function test_arrivalFocusesTheHeading() {
            const page = open()
            compare(focused(), findChild(page, "navTitle"))
            compare(focused().Accessible.name, "March 26")
            for (const mode of ["Week", "Month"]) {
                press(findChild(page, "mode" + mode))
                const views = findChild(page, "views")
                tryVerify(() => focused() && focused().Accessible.role === Accessible.Heading
                          && TestHelpers.within(focused(), views.currentItem), 3000, mode)
                verify(focused().Accessible.name !== "March 26", focused().Accessible.name)
            }
        }

        // A meal chosen in the add-meal sheet: the focus is on its card's name,
        // where the add button was, and not on its remove button, which a
        // second Enter would press ("Add another" stays, and keeps it). A card
        // removed: on the card now in its place, and once none is left on the
        // add button that comes back.
        function test_focusFollowsTheMeals() {
            const page = open()
            const lunch = section(page, 1)
            const choose = opener => {
                press(opener)
                compare(sheets.count, 1)
                const sheet = sheets.current()
                tryCompare(sheet, "shown", 1, 3000)
                const list = findChild(sheet, "candidates")
                tryVerify(() => list.count > 0 && list.itemAtIndex(0) !== null, 2000)
                press(list.itemAtIndex(0))
                tryCompare(sheets, "count", 0, 3000)
            }
            choose(findChild(lunch, "addMeal"))
            tryVerify(() => focused() && focused().objectName === "mealName" && TestHelpers.within(focused(), lunch), 3000,
                      "the focus is on " + (focused() ? focused().objectName : "nothing") + ", not the new meal")
            keyClick(Qt.Key_Return)
            compare(Planning.entriesFor(day, 1).length, 1)
            // Tab goes on from the meal to its remove button, and never comes back to the name.
            keyClick(Qt.Key_Tab)
            compare(focused().objectName, "removeMeal")
            const first = focused()
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(focused().objectName !== "mealName", "the name is still a Tab stop")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "planning-meal-chosen-focus")
            const addAnother = findChild(lunch, "addAnother")
            choose(addAnother)
            tryVerify(() => focused() === addAnother, 3000, "the focus is not back on Add another")
            compare(Planning.entriesFor(day, 1).length, 2)

            press(first)
            compare(Planning.entriesFor(day, 1).length, 1)
            tryVerify(() => focused() && focused().objectName === "removeMeal" && TestHelpers.within(focused(), lunch), 3000,
                      "the focus is not on the card left")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "planning-meal-removed-focus")
            press(focused())
            compare(Planning.entriesFor(day, 1).length, 0)
            tryVerify(() => focused() === findChild(lunch, "addMeal"), 3000, "the focus is not on Add meal")
        }

        // The close button is a 36 px card-coloured circle on the page,
        // lifted by a soft shadow, on the mode pill's line; it closes the page.
        function test_closeButton() {
            const page = open()
            const close = findChild(page, "closeButton")
            compare(close.width, 36)
            compare(close.height, 36)
            const page0 = TestHelpers.pixel(page, 2, 2)
            verify(Qt.colorEqual(TestHelpers.pixel(close, 6, 18), Theme.palette.card))
            // Under the circle's bottom the shadow darkens the page a little.
            const under = TestHelpers.pixel(close, 18, 37)
            verify(under.r < page0.r && under.r > page0.r - 0.1, under + " on " + page0)
            const pill = findChild(page, "modePill")
            compare(Math.round(pill.mapToItem(root, 0, pill.height / 2).y),
                    Math.round(close.mapToItem(root, 0, close.height / 2).y))
            mouseClick(close)
            tryCompare(pages, "depth", 1, 3000)
        }

        // The add-meal sheet's title is centred: nothing of it near the left edge.
        function test_sheetTitleCentred() {
            const page = open()
            const sheet = openSheet(findChild(section(page, 1), "addMeal"))
            tryVerify(() => TestHelpers.settled(root), 5000)
            const title = findChild(sheet, "sheetTitle")
            compare(title.text, "Add to Lunch")
            const margin = (title.width - title.contentWidth) / 2
            verify(margin > 40, "the title is " + title.contentWidth + " of " + title.width)
            // Left of where a centred title starts, the sheet is bare; so is the same width on the right.
            const shot = TestHelpers.saveWindow(root, "planning-sheet-title")
            const at = title.mapToItem(root, 0, 0)
            compare(TestHelpers.colourCount(shot, Qt.rect(at.x, at.y, margin - 4, title.height)), 1)
            compare(TestHelpers.colourCount(shot, Qt.rect(at.x + title.width - margin + 4, at.y, margin - 4, title.height)), 1)
        }

        function test_dayView() {
            const page = open()
            const lunch = section(page, 1)
            verify(findChild(lunch, "addMeal").visible)
            verify(!findChild(lunch, "addAnother").visible)
            compare(findChild(page, "navTitle").text, "March 26")
            verify(findChild(page, "todayBadge").visible)
            TestHelpers.saveWindow(root, "planning-day-empty")

            let sheet = openSheet(findChild(lunch, "addMeal"))
            compare(TestHelpers.haptics(), ["light"])
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "planning-sheet-list")
            const free = findChild(sheet, "freeLine")
            verify(free.text.indexOf(" free \u00b7 ") > 0)
            pick(sheet, ids[0])
            compare(TestHelpers.haptics(), ["light", "selection"])
            compare(Planning.entriesFor(day, 1).length, 1)
            tryVerify(() => findChild(lunch, "addAnother").visible, 2000)
            verify(!findChild(lunch, "addMeal").visible)

            // The same prep twice in one slot: two cards.
            sheet = openSheet(findChild(lunch, "addAnother"))
            pick(sheet, ids[0])
            compare(Planning.entriesFor(day, 1), [ids[0], ids[0]])
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "planning-day")

            TestHelpers.clearHaptics()
            mouseClick(findChild(lunch, "removeMeal"))
            compare(TestHelpers.haptics(), ["light"])
            compare(Planning.entriesFor(day, 1).length, 1)

            // The arrows move a day, with no haptic and no fade.
            mouseClick(findChild(page, "next"))
            compare(findChild(page, "navTitle").text, "March 27")
            verify(!findChild(page, "todayBadge").visible)
            compare(TestHelpers.haptics(), ["light"])
        }

        // A planned meal's card reads out its name and its details.
        function test_dayViewIsRead() {
            Planning.add(day, 1, ids[0])
            const page = open()
            const card = findChild(section(page, 1), "removeMeal").parent
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(TestHelpers.unreadTexts(card), [])
            compare(TestHelpers.unreadTexts(page), [])
        }

        // With every portion planned, the sheet says so.
        function test_emptySheet() {
            for (let i = 0; i < 4; ++i)
                Planning.add(day, 0, ids[0])
            Planning.add(day, 3, ids[1])
            const page = open()
            const sheet = openSheet(findChild(section(page, 2), "addMeal"))
            const empty = findChild(sheet, "emptyState")
            verify(empty.visible)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "planning-sheet-empty")
        }

        function test_weekView() {
            const page = open()
            mouseClick(findChild(page, "modeWeek"))
            compare(TestHelpers.haptics(), ["selection"])
            tryVerify(() => findChild(page, "weekNav") !== null, 2000)
            compare(findChild(findChild(page, "weekNav"), "navTitle").text, "Mar 24 \u2013 Mar 30")
            const wednesday = findChild(page, "weekDay2")
            // The days scroll sideways: Wednesday is the third card (once laid out).
            const area = findChild(page, "weekArea")
            tryVerify(() => TestHelpers.settled(root), 5000)
            area.contentX = wednesday.x - 20
            TestHelpers.waitForFrame(page)
            // A slot is said in full, by its label and its add tile, never by
            // the label's short form.
            compare(TestHelpers.unreadTexts(wednesday), [])
            const names = TestHelpers.accessibleNames(wednesday)
            for (const slot of ["Breakfast", "Lunch", "Dinner", "Snacks"])
                verify(names.indexOf(slot) >= 0, slot + " is not said: " + names)
            compare(names.filter(name => name.toLowerCase().indexOf("bfast") >= 0), [])
            verify(findChild(wednesday, "addTile").accessibleName.startsWith("Add meal, breakfast, Wednesday"),
                   findChild(wednesday, "addTile").accessibleName)
            const sheet = openSheet(findChild(wednesday, "addTile"))
            pick(sheet, ids[0])
            compare(Planning.entriesFor(day, 0).length, 1)
            tryVerify(() => findChild(wednesday, "removeChip") !== null, 2000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "planning-week")
            mouseClick(findChild(wednesday, "removeChip"))
            compare(Planning.entriesFor(day, 0).length, 0)
            // Tapping the shown mode clicks and changes nothing.
            TestHelpers.clearHaptics()
            mouseClick(findChild(page, "modeWeek"))
            compare(TestHelpers.haptics(), ["selection"])
            verify(findChild(page, "weekNav") !== null)
        }

        // The week opens with today's card in view at every width (from the
        // week's start where that shows it); another week shows from its
        // start, and this week again with today in view.
        function test_weekOpensOnToday_data() {
            return [
                { tag: "phone, Wednesday", width: 390, height: 844, date: "2025-03-26", day: 26, card: 2 },
                { tag: "phone, Thursday", width: 390, height: 844, date: "2025-03-27", day: 27, card: 3 },
                { tag: "wide, Wednesday", width: 1280, height: 800, date: "2025-03-26", day: 26, card: 2 },
                { tag: "wide, Sunday", width: 1280, height: 800, date: "2025-03-30", day: 30, card: 6 },
            ]
        }
        function test_weekOpensOnToday(data) {
            resizeWindow(data.width, data.height)
            TestHelpers.setClock(new Date(2025, 2, data.day, 9, 0))
            const route = Navigator.openPlanningScreen(data.date)
            tryVerify(() => route.inPlace, 3000)
            const page = route.page
            mouseClick(findChild(page, "modeWeek"))
            tryVerify(() => findChild(page, "weekNav") !== null, 2000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            const area = findChild(page, "weekArea")
            const shown = item => {
                const left = item.mapToItem(area, 0, 0).x
                return left >= 0 && left + item.width <= area.width
            }
            const today = () => findChild(page, "weekDay" + data.card)
            tryVerify(() => shown(today()), 3000, "today's card is out of view")
            if (shown(findChild(page, "weekDay0")))
                compare(area.contentX, 0)
            TestHelpers.saveWindow(root, "planning-week-today-" + data.width + "-" + data.card)

            const nav = findChild(page, "weekNav")
            mouseClick(findChild(nav, "next"))
            tryCompare(findChild(nav, "navTitle"), "text", "Mar 31 \u2013 Apr 6")
            tryCompare(area, "contentX", 0)
            verify(shown(findChild(page, "weekDay0")))
            mouseClick(findChild(nav, "previous"))
            tryCompare(findChild(nav, "navTitle"), "text", "Mar 24 \u2013 Mar 30")
            tryVerify(() => shown(today()), 3000, "today's card is out of view on coming back")
        }

        // In a wide window the week shows its first days: the wheel brings the
        // others in (the strip does not scroll down there), as Shift+wheel and a
        // sideways turn do, up to Sunday, and takes them back.
        function test_wheelMovesTheWeek_data() {
            return [
                { tag: "wheel", dx: 0, dy: -120, modifiers: Qt.NoModifier },
                { tag: "Shift+wheel", dx: 0, dy: -120, modifiers: Qt.ShiftModifier },
                { tag: "sideways turn", dx: -120, dy: 0, modifiers: Qt.NoModifier },
            ]
        }
        function test_wheelMovesTheWeek(data) {
            resizeWindow(1280, 800)
            const page = open()
            mouseClick(findChild(page, "modeWeek"))
            tryVerify(() => findChild(page, "weekNav") !== null, 2000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            const area = findChild(page, "weekArea")
            const sunday = findChild(page, "weekDay6")
            const shown = item => {
                const left = item.mapToItem(area, 0, 0).x
                return left >= 0 && left + item.width <= area.width
            }
            verify(!shown(sunday))
            verify(area.contentHeight <= area.height, "the week fits the window's height")
            for (let i = 0; i < 30 && !shown(sunday); ++i)
                mouseWheel(area, area.width / 2, area.height / 2, data.dx, data.dy, Qt.NoButton, data.modifiers)
            verify(shown(sunday), "Sunday comes into view")
            compare(area.contentY, 0)
            for (let i = 0; i < 30 && area.contentX > 0; ++i)
                mouseWheel(area, area.width / 2, area.height / 2, -data.dx, -data.dy, Qt.NoButton, data.modifiers)
            compare(area.contentX, 0)
            verify(shown(findChild(page, "weekDay0")))
        }

        // Day, Week and Month read as a tab list whose chosen tab is selected;
        // a tab is chosen by keyboard as by a tap.
        function test_modesAreATabList() {
            const page = open()
            compare(findChild(page, "modePill").Accessible.role, Accessible.PageTabList)
            const labels = ["Day", "Week", "Month"]
            const selected = () => labels.filter(label => findChild(page, "mode" + label).Accessible.selected)
            for (const label of labels) {
                const tab = findChild(page, "mode" + label)
                compare(tab.Accessible.role, Accessible.PageTab)
                verify(!tab.Accessible.checkable)
            }
            compare(selected(), ["Day"])
            findChild(page, "modeMonth").forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(selected(), ["Month"])
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "planning-month-tab-focused")
        }

        function test_monthPick() {
            Planning.add(day, 0, ids[0])
            Planning.add(day, 2, ids[0])
            const page = open()
            mouseClick(findChild(page, "modeMonth"))
            tryVerify(() => findChild(page, "monthGrid") !== null, 2000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "planning-month")
            const cell = findChild(page, "monthDay12")
            verify(cell.accessibleName.indexOf("March 12") === 0)
            TestHelpers.clearHaptics()
            mouseClick(cell)
            compare(TestHelpers.haptics(), [])
            tryVerify(() => findChild(page, "dayNav") !== null, 2000)
            compare(findChild(findChild(page, "dayNav"), "navTitle").text, "March 12")
        }
    }
}
