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
        onShowAddSheet: inHome => Navigator.showAddProductSheet(inHome)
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
        onOriginYChanged: if (pinnedToTop) Qt.callLater(positionViewAtBeginning)
        onCountChanged: if (pinnedToTop) Qt.callLater(positionViewAtBeginning)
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
