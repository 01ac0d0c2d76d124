import QtQuick
import QtTest
import Larderly
import LarderlyTest

// "What's next?" closes exactly the detail page it was opened over, through
// that page's view model: the page below the detail stays, and the sheet opened
// on its own closes nothing but itself.
Item {
    id: root
    width: 390
    height: 844

    PageStack {
        id: pages
        anchors.fill: parent
        initialPage: Component { Item {} }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    Component {
        id: below
        Item { objectName: "below" }
    }

    TestCase {
        name: "WhatsNextClosesItsDetail"
        when: windowShown

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            tryCompare(sheets, "count", 0, 3000)
            while (pages.depth > 1)
                pages.pop()
            Cart.clear()
            Tabs.switchTo(0)
        }

        // A route under the detail, the detail, then the sheet from its card.
        function openSheetOverDetail() {
            Navigator.push(below, {}, { transition: "none" })
            const detail = Navigator.openRecipeDetail("chicken-curry", { transition: "none" })
            tryVerify(() => detail.inPlace, 3000)
            TestHelpers.waitForFrame(detail.page)
            mouseClick(findChild(detail.page, "addToPlan"))
            compare(sheets.count, 1)
            tryCompare(sheets.current(), "shown", 1, 3000)
            return detail
        }

        function test_actionsCloseTheDetailOnly_data() {
            return [
                { tag: "choose more", button: "chooseMore", depth: 2 },
                { tag: "start session", button: "startSession", depth: 3 }, // the plan wizard on top
            ]
        }
        function test_actionsCloseTheDetailOnly(data) {
            const detail = openSheetOverDetail()
            let detailGone = false
            detail.finished.connect(() => detailGone = true)
            mouseClick(findChild(sheets.current().content, data.button))
            tryCompare(sheets, "count", 0, 3000)
            tryVerify(() => detailGone, 3000)
            tryCompare(pages, "depth", data.depth, 3000)
            compare(pages.frames[1].page.objectName, "below")
        }

        // A long plan scrolls inside the sheet's cap; the buttons stay on screen
        // and still act, also for the last recipe scrolled into view.
        function test_longPlanKeepsItsButtons() {
            const ids = TestHelpers.catalogRecipeIds().slice(0, 14)
            compare(ids.length, 14)
            for (const id of ids)
                Cart.add(id, 2)
            Navigator.push(below, {}, { transition: "none" })
            const sheet = Navigator.showWhatsNextSheet(null)
            tryCompare(sheet, "shown", 1, 3000)
            verify(sheet.content.height <= root.height * 9 / 16 + 0.5)
            const list = findChild(sheet.content, "planList")
            compare(list.count, 14)
            verify(list.contentHeight > list.height)
            for (const name of ["chooseMore", "startSession"]) {
                const button = findChild(sheet.content, name)
                const top = button.mapToItem(root, 0, 0).y
                verify(top >= root.height - sheet.content.height, name + " is inside the sheet")
                verify(top + button.height <= root.height, name + " is on screen")
                verify(button.mapToItem(list, 0, 0).y >= list.height, name + " is below the list")
            }
            tryVerify(() => TestHelpers.settled(root), 3000)
            TestHelpers.saveWindow(root, "whats-next-14")
            list.positionViewAtEnd()
            tryVerify(() => list.atYEnd, 3000)
            mouseClick(findChild(sheet.content, "startSession"))
            tryCompare(sheets, "count", 0, 3000)
            tryCompare(pages, "depth", 3, 3000) // the plan wizard over the route below
        }

        function test_onItsOwnClosesOnlyItself() {
            Cart.add("chicken-curry", 2)
            Navigator.push(below, {}, { transition: "none" })
            Navigator.showWhatsNextSheet(null)
            tryCompare(sheets.current(), "shown", 1, 3000)
            mouseClick(findChild(sheets.current().content, "chooseMore"))
            tryCompare(sheets, "count", 0, 3000)
            compare(pages.depth, 2)
            compare(Tabs.index, 1) // Recipes
        }
    }
}
