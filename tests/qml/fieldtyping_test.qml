import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Fields whose list changes as one types: each letter typed by keys stays in
// the field, which keeps the focus however its list (around it or below it)
// changes; so does clearing it with Ctrl+A and Backspace, and typing again.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    Loader {
        id: screen
        anchors.fill: parent
    }
    Component { id: pantryScreen; PantryScreen {} }
    Component { id: recipesScreen; RecipesScreen {} }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    // As in the app: the focus kept in sight, and never left nowhere.
    FocusFollower {
        window: root.Window.window
    }
    // The replace sheet searches through the review's view model.
    BatchReviewViewModel {
        id: review
        queue: ScanQueue
        pantry: Pantry
        ingredients: Ingredients
        haptics: Haptics
    }

    TestCase {
        name: "FieldTyping"
        when: windowShown

        function initTestCase() {
            Navigator.sheetHost = sheets
            for (const [name, slug] of [["Oats", "oats"], ["Eggs", "eggs"], ["Rice", "rice"], ["Oat milk", "milk"]])
                TestHelpers.addPantryItem(name, slug, 2, 5)
        }

        function cleanupTestCase() {
            for (const slug of ["oats", "eggs", "rice", "milk"])
                Pantry.remove(slug)
        }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            tryCompare(sheets, "count", 0, 3000)
            screen.sourceComponent = null
        }

        function onScreen(component) {
            screen.sourceComponent = component
            tryVerify(() => screen.item !== null)
            tryVerify(() => TestHelpers.settled(root), 5000)
            return screen.item
        }
        function inSheet(sheet) {
            tryVerify(() => sheet.shown === 1, 3000)
            return sheet
        }

        function test_wordStaysInItsField_data() {
            return [
                { tag: "pantry search", word: "oat", field: "pantrySearch", open: () => onScreen(pantryScreen) },
                { tag: "recipe search", word: "chick", field: "searchInput", open: () => onScreen(recipesScreen) },
                { tag: "add to the pantry", word: "tomat", field: "nameField",
                  open: () => inSheet(Navigator.showAddProductSheet(true)) },
                { tag: "replace an ingredient", word: "rice", field: "replaceQuery",
                  open: () => inSheet(Navigator.showReplaceIngredientSheet("", review)) },
                { tag: "excluded ingredients", word: "peanut", field: "exclusionInput",
                  open: () => inSheet(Navigator.showExclusionsSheet()) },
            ]
        }
        function test_wordStaysInItsField(data) {
            const field = findChild(data.open(), data.field)
            verify(field, data.field)
            mouseClick(field)
            tryVerify(() => field.activeFocus)
            const typeWord = () => {
                let typed = ""
                for (const letter of data.word) {
                    keyClick(letter)
                    typed += letter
                    compare(field.text, typed)
                    verify(field.activeFocus, "after \"" + typed + "\" the focus is on "
                           + root.Window.window.activeFocusItem)
                }
            }
            typeWord()
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            verify(field.activeFocus, "clearing the field took its focus")
            typeWord()
        }
    }
}
