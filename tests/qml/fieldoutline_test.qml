import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Every kind of text field shows the focus outline the other controls show,
// round its box, while it holds the keyboard focus, and none without it: the
// search pills, the fields of the sheets, the feedback card and the import
// pages. Each leaves a picture of the focused field.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    Item {
        id: holder
        anchors.fill: parent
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

    Component {
        id: recipeSearch
        RecipeSearchField { x: 20; y: 40; width: 350 }
    }
    Component {
        id: pantrySearch
        PantrySearchField { x: 20; y: 40; width: 350 }
    }
    Component {
        id: feedbackCard
        FeedbackCard { y: 120; width: root.width }
    }

    TestCase {
        name: "FieldOutline"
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
            tryCompare(pages, "depth", 1, 3000)
        }

        function sheetContent(sheet) {
            verify(sheet)
            tryCompare(sheet, "shown", 1, 3000)
            return sheet.content
        }
        function page(route) {
            verify(route)
            tryVerify(() => route.inPlace, 3000)
            return pages.currentPage
        }

        // The outline drawn for `field`: a child of the field's box (one of
        // its nearest ancestors) or of the field itself.
        function outlineOf(field) {
            for (let item = field, level = 0; item && level < 4; item = item.parent, ++level) {
                for (let i = 0; i < item.children.length; ++i)
                    if (item.children[i].objectName === "focusOutline")
                        return item.children[i]
            }
            return null
        }

        function test_outline_data() {
            return [
                { tag: "recipe search", field: "searchInput",
                  open: () => createTemporaryObject(recipeSearch, holder) },
                { tag: "pantry search", field: "pantrySearch",
                  open: () => createTemporaryObject(pantrySearch, holder) },
                { tag: "feedback", field: "feedbackInput",
                  open: () => createTemporaryObject(feedbackCard, holder) },
                { tag: "exclusions", field: "exclusionInput",
                  open: () => sheetContent(Navigator.showExclusionsSheet()) },
                { tag: "add product", field: "nameField",
                  open: () => sheetContent(Navigator.showAddProductSheet(true)) },
                { tag: "replace ingredient", field: "replaceQuery",
                  open: () => sheetContent(Navigator.showReplaceIngredientSheet("oat milk", null)) },
                { tag: "pantry amount", field: "amountField", open: () => {
                    TestHelpers.addPantryItem("Oat milk", "oat-milk", 2, 5)
                    const item = Pantry.items.get(Pantry.items.count - 1)
                    const content = sheetContent(Navigator.showPantryItemSheet(item, false, null))
                    mouseClick(findChild(content, "amount"))
                    return content
                } },
                { tag: "recipe text", field: "edit", open: () => page(Navigator.openImportPage("")) },
                { tag: "photo note", field: "noteInput", open: () => {
                    const photo = TestHelpers.writePng(TestHelpers.temporaryPath() + "/photo.png", 40, 40, "tan")
                    return page(Navigator.openImportPage(photo))
                } },
            ]
        }
        function test_outline(data) {
            const place = data.open()
            verify(place)
            const field = findChild(place, data.field)
            verify(field, data.field)
            tryVerify(() => field.visible, 3000)
            const outline = outlineOf(field)
            verify(outline, "no focus outline for " + data.field)
            field.forceActiveFocus()
            tryVerify(() => field.activeFocus, 3000)
            verify(outline.visible)
            // Round the field, not inside it.
            const box = outline.mapToItem(root, 0, 0, outline.width, outline.height)
            const text = field.mapToItem(root, 0, 0, field.width, field.height)
            verify(box.x < text.x && box.y <= text.y, JSON.stringify([box, text]))
            verify(box.x + box.width > text.x + text.width && box.y + box.height >= text.y + text.height)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "field-outline-" + data.tag.replace(/ /g, "-"))
            // The focus moves on: the outline goes.
            root.forceActiveFocus()
            verify(!field.activeFocus)
            verify(!outline.visible)
        }
    }
}
