import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The prep sheet over the real preps: "+ Add Prep" and "Mark eaten" down to 0
// (then disabled), "See recipe" closing the sheet before the recipe opens,
// a sheet without a prep, and its picture.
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

    TestCase {
        name: "PrepSheet"
        when: windowShown

        property var ids: []

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
            TestHelpers.setClock(new Date(2025, 2, 20, 9, 0))
            ids = TestHelpers.knownRecipeIds()
            tryVerify(() => Preps.loaded, 5000)
        }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            tryCompare(sheets, "count", 0, 3000)
            while (pages.depth > 1)
                pages.pop()
        }

        function open(recipeId) {
            Navigator.showPrepDetailSheet(recipeId)
            compare(sheets.count, 1)
            const sheet = sheets.current()
            tryCompare(sheet, "shown", 1, 3000)
            TestHelpers.clearHaptics()
            return sheet
        }
        function dots(sheet) {
            const grid = findChild(sheet, "dotsGrid")
            return grid.Accessible.name
        }

        function test_buttons() {
            TestHelpers.seedPreps([{ recipeId: ids[0], remaining: 2, total: 6, daysLeft: 1 }])
            const sheet = open(ids[0])
            compare(dots(sheet), "2 of 6 portions left")
            compare(findChild(sheet, "daysPill").Accessible.name, "1 day")
            compare(findChild(sheet, "expiresText").text, "21 Mar")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "prep-sheet")

            mouseClick(findChild(sheet, "addPrep"))
            compare(TestHelpers.haptics(), ["medium", "light"])
            compare(dots(sheet), "3 of 6 portions left")
            const eaten = findChild(sheet, "markEaten")
            for (let i = 0; i < 3; ++i)
                mouseClick(eaten)
            compare(dots(sheet), "0 of 6 portions left")
            verify(!eaten.canAct)
            compare(findChild(eaten, "pill").color, Ui.buttonPillColor(Theme.palette.danger, false))
            TestHelpers.clearHaptics()
            mouseClick(eaten)
            compare(TestHelpers.haptics(), [])
            compare(dots(sheet), "0 of 6 portions left")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "prep-sheet-eaten")
            mouseClick(findChild(sheet, "addPrep"))
            compare(dots(sheet), "1 of 6 portions left")
        }

        // The dots change out of the focus: each press tells the new count
        // once; a press that changes nothing tells nothing.
        function test_eachPressTellsTheNewCount() {
            TestHelpers.seedPreps([{ recipeId: ids[0], remaining: 1, total: 1, daysLeft: 2 }])
            const sheet = open(ids[0])
            const presses = [
                { button: "markEaten", told: "0 of 1 portion left" },
                { button: "markEaten", told: "" },
                { button: "addPrep", told: "1 of 1 portion left" },
                { button: "addPrep", told: "2 of 2 portions left" },
            ]
            for (const press of presses) {
                const before = Announcer.count
                mouseClick(findChild(sheet, press.button))
                compare(Announcer.count, before + (press.told === "" ? 0 : 1), press.button)
                if (press.told !== "")
                    compare(Announcer.text, press.told)
            }
        }

        // The press that takes the last portion leaves the focus on "Mark
        // eaten", now out of action; Tab goes on from there and it is no stop
        // on the way back.
        function test_lastPortionKeepsTheFocus() {
            TestHelpers.seedPreps([{ recipeId: ids[0], remaining: 1, total: 2, daysLeft: 2 }])
            const sheet = open(ids[0])
            const eaten = findChild(sheet, "markEaten")
            eaten.forceActiveFocus(Qt.TabFocusReason)
            const trail = []
            const note = () => trail.push(root.Window.activeFocusItem)
            root.Window.window.activeFocusItemChanged.connect(note)
            keyClick(Qt.Key_Space)
            compare(dots(sheet), "0 of 2 portions left")
            verify(TestHelpers.waitForFrame(root))
            root.Window.window.activeFocusItemChanged.disconnect(note)
            compare(trail, [])
            verify(eaten.activeFocus)
            keyClick(Qt.Key_Space)
            compare(dots(sheet), "0 of 2 portions left")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(root.Window.activeFocusItem, findChild(sheet, "addPrep"))
            keyClick(Qt.Key_Tab)
            verify(!eaten.activeFocus)
        }

        // A batch of one portion reads in the singular.
        function test_batchOfOne() {
            TestHelpers.seedPreps([{ recipeId: ids[1], remaining: 1, total: 1, daysLeft: 2 }])
            const sheet = open(ids[1])
            compare(dots(sheet), "1 of 1 portion left")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "prep-sheet-one-portion")
        }

        function test_seeRecipe() {
            TestHelpers.seedPreps([{ recipeId: ids[1], remaining: 1, total: 2, daysLeft: 3 }])
            const sheet = open(ids[1])
            mouseClick(findChild(sheet, "seeRecipe"))
            tryCompare(sheets, "count", 0, 3000)
            tryCompare(pages, "depth", 2, 3000)
            compare(pages.currentPage.recipeId, ids[1])
        }

        // No prep for the id: a sheet of no size.
        function test_noPrep() {
            const sheet = open("no-such-recipe")
            compare(sheet.content.implicitHeight, 0)
        }
    }
}
