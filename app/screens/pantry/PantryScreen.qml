import QtQuick
import Larderly

// The Pantry tab: one list whose header holds everything above the products
// (title and figures, the TODAY card, ready meals, the toggle and the search)
// and whose footer holds what follows them, so only the rows on screen exist.
// The header and footer components live in files of their own: a list's
// inline header cannot be built under a bound component behaviour.
ScreenScaffold {
    id: root

    readonly property alias viewModel: vm

    navigation: ScreenScaffold.None

    PantryScreenViewModel {
        id: vm
        pantry: Pantry
        preps: Preps
        recipes: Recipes
        clock: AppClock
        haptics: Haptics
        tabs: Tabs
        announcer: Announcer
        onShowPrepSheet: recipeId => Navigator.showPrepDetailSheet(recipeId)
        onShowItemSheet: (item, toBuy) => Navigator.showPantryItemSheet(item, toBuy, vm)
        onShowAddSheet: inHome => Navigator.showAddProductSheet(inHome, vm)
        // An item a sheet added or moved: the control the sheet was opened
        // from may have left the list shown (or gone with the empty list). A
        // turn later, once the list has laid out its rows again, the item's
        // own row takes the focus. The sheet is still closing then; as it ends
        // it leaves the focus there, since something outside it has it.
        onFocusItem: slug => Qt.callLater(() => list.focusRow(vm.products.rowOf(slug)))
    }

    ListView {
        id: list
        objectName: "pantryList"
        anchors.fill: parent
        model: vm.products
        boundsBehavior: Flickable.DragOverBounds
        // The list makes its footer (the feedback card) before the rows: Tab
        // still takes the rows first, and every row both ways, made or not.
        ReadingOrder.enabled: true
        RowTabChain.enabled: true
        // The header grows as the pantry loads and the rows come and go; until
        // the user scrolls, or takes the focus past the header (Tab into the
        // rows scrolls to them), the page stays at its top.
        property bool pinnedToTop: true
        onMovementEnded: pinnedToTop = contentY <= originY + 1
        readonly property Item focusedItem: Window.activeFocusItem
        onFocusedItemChanged: {
            for (let item = focusedItem; item && pinnedToTop; item = item.parent) {
                if (item === headerItem)
                    return
                if (item === list)
                    pinnedToTop = false
            }
        }
        onOriginYChanged: if (pinnedToTop) Qt.callLater(keepAtTop)
        onCountChanged: if (pinnedToTop) Qt.callLater(keepAtTop)
        // Asked for later, and checked again then: the focus may have gone
        // into the rows meanwhile, and must not be thrown back to the top.
        function keepAtTop() {
            if (pinnedToTop)
                positionViewAtBeginning()
        }
        function focusRow(row) {
            if (row < 0)
                return
            // The page leaves its top for the row, even while a closing sheet
            // still holds the focus that would otherwise tell it so.
            pinnedToTop = false
            positionViewAtIndex(row, ListView.Contain)
            const item = itemAtIndex(row)
            if (item)
                item.openControl.forceActiveFocus(Qt.OtherFocusReason)
        }
        header: PantryListHeader {
            width: list.width
            viewModel: vm
        }
        footer: PantryListFooter {
            width: list.width
            viewModel: vm
        }
        delegate: PantryProductRow {
            width: list.width
            toBuy: !vm.inHome
            viewModel: vm
            onMinus: vm.stepItem(slug, -1)
            onPlus: vm.stepItem(slug, +1)
            onOpened: vm.openItem(slug)
        }
    }
}
