import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The mixing overlay on its own, over two recipes of the catalog: the list
// scrolls each card revealed fully into view, and the cards and their
// ingredient rows end where their entrance left them, whatever width the
// window takes afterwards.
Item {
    id: root
    width: 390
    height: 844

    // The page beneath, blurred behind the cards.
    Rectangle {
        id: page
        anchors.fill: parent
        color: Theme.palette.background
        GraphPaperBackground {
            anchors.fill: parent
        }
    }

    Component {
        id: overlayComponent
        MixingOverlay {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "MixingOverlay"
        when: windowShown

        function cleanup() {
            resizeWindow(390, 844)
        }

        function resizeWindow(width, height) {
            root.width = width
            root.height = height
            tryVerify(() => root.Window.width === width && root.Window.height === height, 3000)
        }

        // Two recipes of long names (they wrap in a small window) and a dozen ingredients each.
        function open() {
            const ids = ["mediterranean-farro-salad-with-spiced-chickpeas", "beef-kofta-meatballs-with-roasted-vegetables"]
            for (const id of ids)
                verify(TestHelpers.catalogRecipeIds().indexOf(id) >= 0, id)
            const overlay = createTemporaryObject(overlayComponent, root, { recipeIds: ids, backdropSource: page })
            verify(overlay)
            verify(overlay.viewModel.cardCount >= 3)
            return overlay
        }

        function child(parent, name) {
            const found = findChild(parent, name)
            verify(found, name)
            return found
        }

        function ingredientRows(card) {
            const rows = []
            for (let i = 0; findChild(card, "ingredientRow_" + i); ++i)
                rows.push(findChild(card, "ingredientRow_" + i))
            return rows
        }

        // The card and each of its rows have come in. (The overlay never comes
        // to rest: its dot pulses and its countdown runs for 30 s.)
        function waitForEntrance(card) {
            tryCompare(child(card, "cardFace"), "opacity", 1, 3000)
            for (const row of ingredientRows(card))
                tryCompare(row, "opacity", 1, 3000)
        }

        // Where the card's bottom edge is, in the list's viewport.
        function bottomInList(list, card) {
            return card.mapToItem(list, 0, card.height).y
        }

        // The second card comes 4.5 s after the first; the list then scrolls to
        // its new end, the whole card in view, not to the end it had before.
        function test_scrollsToTheNewCard() {
            resizeWindow(360, 640) // the first two cards overflow the list
            const overlay = open()
            const list = child(overlay, "waitCards")
            tryVerify(() => overlay.viewModel.cards.count === 2, 7000)
            const card = child(overlay, "waitCard_1")
            tryVerify(() => Math.abs(bottomInList(list, card) + 16 + 8 - list.height) < 1, 3000,
                      "the new card's bottom at the list's end")
            verify(list.contentY > 0, "the cards overflow the list")
            waitForEntrance(card)
            TestHelpers.saveWindow(overlay, "mixingoverlay-second-card-360x640")
        }

        // The entrance slides each card up by a share of its height and each
        // ingredient row in from the left by a share of its width: once done,
        // a smaller and a wider window move none of them. (The first card's
        // recipe names wrap in the smaller one, so its height changes.)
        function test_entranceEndsInPlace() {
            const overlay = open()
            tryVerify(() => overlay.viewModel.cards.count === 2, 7000)
            const cards = [child(overlay, "waitCard_0"), child(overlay, "waitCard_1")]
            const rows = ingredientRows(cards[1])
            verify(rows.length > 1)
            for (const card of cards)
                waitForEntrance(card)
            const heights = [cards[0].height]
            for (const width of [360, 1280]) {
                resizeWindow(width, width > 390 ? 800 : 640)
                TestHelpers.waitForFrame(overlay)
                heights.push(cards[0].height)
                for (const card of cards) {
                    // The face turns about its centre, which only a slide would move.
                    const face = child(card, "cardFace")
                    const centre = face.mapToItem(card, face.width / 2, face.height / 2)
                    fuzzyCompare(centre.y, face.height / 2, 0.5, card.objectName + " at width " + width)
                }
                for (const row of rows)
                    fuzzyCompare(row.mapToItem(row.parent, 0, 0).x, row.x, 0.5, row.objectName + " at width " + width)
            }
            verify(heights[1] !== heights[2], "the first card kept its height: " + heights)
        }
    }
}
