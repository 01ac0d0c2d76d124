pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The Recipes tab: a search field and "Suggest us" in an app bar that slides
// away while the grid scrolls down and snaps back on the way up, the filter
// pills under it, the count of shown recipes when a filter is set, and the
// grid of recipe cards: two columns on a phone, more where the column is wider.
ScreenScaffold {
    id: root

    readonly property alias viewModel: vm
    readonly property real barHeight: 68 + 60
    // The keyboard is on a control of the bar: the bar stays in sight. The
    // pills' row itself holding the focus, once its pill has let go of it,
    // is no control of its own: it does not keep the bar; nor does a control
    // that only holds the focus a click gave it.
    readonly property bool focusInBar: {
        const focused = Window.activeFocusItem
        if (!focused || !focused.activeFocusOnTab || focused.focusByPointer === true)
            return false
        for (let item = focused; item; item = item.parent)
            if (item === bar)
                return true
        return false
    }
    onFocusInBarChanged: if (focusInBar && bar.y < 0) barReturn.start()

    // A tab: no way out, also where a test shows it as a route.
    navigation: ScreenScaffold.None

    RecipesViewModel {
        id: vm
        recipes: Recipes
        saved: Saved
        profile: Profile
        haptics: Haptics
        supportMail: SupportMail
        announcer: Announcer
        onOpenRecipe: recipeId => Navigator.openRecipeDetail(recipeId,
                                                             { transition: "fade", forwardMs: 360, reverseMs: 300 })
    }

    // Over the grid, and before it in reading (and Tab) order.
    Item {
        id: bar
        objectName: "appBar"
        z: 1
        width: parent.width
        height: root.barHeight

        Rectangle {
            anchors.fill: parent
            color: Theme.palette.background
        }

        RecipeSearchField {
            id: search
            objectName: "searchField"
            x: 20
            y: 8 + (60 - height) / 2
            width: parent.width - 20 - 12 - 10 - suggest.width
            onEdited: text => vm.setSearchText(text)
        }

        AppButton {
            id: suggest
            objectName: "suggestUs"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: search.verticalCenter
            width: suggestLabel.implicitWidth + 32 + 24
            height: 44
            label: "Suggest us"
            fillColor: Theme.palette.card
            contentColor: Theme.palette.ink
            fontSize: 13
            trailingIcon: 0xF57A
            Accessible.role: Accessible.Button
            Accessible.name: label
            onTapped: vm.suggestUs()

            AppText {
                id: suggestLabel
                visible: false
                text: suggest.label
                textStyle: Theme.labelLarge
                size: 13
                weight: 500
            }
        }

        ListView {
            id: pills
            objectName: "filterRow"
            y: 68 + 4
            width: parent.width
            height: 60 - 4 - 14
            orientation: ListView.Horizontal
            SidewaysWheel.enabled: true
            leftMargin: 20
            rightMargin: 10
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Pills off to the right are made as the row scrolls to them.
            RowTabChain.enabled: true
            model: vm.pills
            delegate: RecipeFilterPill {
                id: pill
                required property int index
                required property string key
                required label
                required icon
                required selected
                objectName: "pill_" + key
                y: (pills.height - height) / 2
                onActivated: vm.tapPill(pill.index)
            }
        }

        NumberAnimation {
            id: barReturn
            target: bar
            property: "y"
            to: 0
            duration: 200
            easing: Curves.easeOutCubic
        }
    }

    GridView {
        id: grid
        objectName: "recipeGrid"
        anchors.fill: parent
        model: vm.grid
        // A keystroke moves the rows in place; cards that scroll or filter out
        // are kept for the next rows instead of being made again.
        reuseItems: true
        // Reused cards come back anywhere among the others: Tab still takes
        // them as they are read, and every card both ways, made or not.
        ReadingOrder.enabled: true
        RowTabChain.enabled: true
        leftMargin: 16
        rightMargin: 4
        bottomMargin: 24
        // Cards of about a phone's two-column width: at least two across.
        readonly property int columns: Math.max(2, Math.floor((width - 20) / 180))
        cellWidth: (width - 20) / columns
        cellHeight: (cellWidth - 12) / 0.72 + 16
        boundsBehavior: Flickable.DragOverBounds
        // Above the first row: room for the app bar, then the count row (or a gap).
        topMargin: root.barHeight + (vm.filterIsDefault ? 18 : countRow.height)
        // A grid at its start stays there as the margin changes with a
        // filter. (positionViewAtBeginning() here would place it by the rows
        // laid out under the old margin: at 0, the first row under the bar.)
        onTopMarginChanged: if (contentY <= originY) contentY = originY - topMargin

        // In the content item, so it scrolls with the cards.
        Item {
            id: countRow
            objectName: "countRow"
            parent: grid.contentItem
            visible: !vm.filterIsDefault
            x: 4
            y: -grid.topMargin + root.barHeight + 4
            width: grid.width - 40
            height: clear.height + 4 + 12

            AppText {
                objectName: "countText"
                anchors.verticalCenter: clear.verticalCenter
                text: vm.countText
                textStyle: Theme.bodySmall
                color: Theme.palette.inkMuted
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Tappable {
                id: clear
                objectName: "clearFilters"
                anchors.right: parent.right
                width: clearText.implicitWidth
                height: clearText.implicitHeight
                accessibleName: "Clear filters"
                onActivated: vm.clearFilters()
                AppText {
                    id: clearText
                    text: "Clear filters"
                    textStyle: Theme.bodySmall
                    weight: 600
                    color: Theme.palette.primary
                }
            }
        }
        delegate: Item {
            id: cell
            required property int index
            required property string recipeId
            required property string name
            required property string tagline
            required property string imageUrl
            required property bool containImage
            required property string fallbackLetter
            required property string minutesText
            required property bool saved
            // A card whose recipe left the grid (a filter changed) can stay
            // behind in the grid's content, out of sight: it must not be
            // reached by Tab or read out either.
            visible: index >= 0
            width: grid.cellWidth
            height: grid.cellHeight

            RecipeCard {
                objectName: "recipeCard" + cell.index
                width: cell.width - 12
                height: cell.height - 16
                recipeId: cell.recipeId
                name: cell.name
                tagline: cell.tagline
                imageUrl: cell.imageUrl
                containImage: cell.containImage
                fallbackLetter: cell.fallbackLetter
                minutesText: cell.minutesText
                saved: cell.saved
                onActivated: vm.tapCard(cell.recipeId)
                onStarTapped: vm.tapStar(cell.recipeId)
            }
        }

        // The app bar follows the content down and comes back at once on the
        // way up. It follows the content's own scroll, how far down from its
        // start the grid shows: the grid's offset also moves as its top margin
        // and its rows change with a filter, which scrolls nothing and must
        // leave the bar, and the pill just chosen, in sight. The keyboard on a
        // control of the bar keeps it there too.
        readonly property real fromTop: contentY + topMargin - originY
        property real lastFromTop: fromTop
        onFromTopChanged: {
            const delta = fromTop - lastFromTop
            lastFromTop = fromTop
            if (delta > 0 && !root.focusInBar) {
                barReturn.stop()
                bar.y = Math.max(-root.barHeight, bar.y - delta)
            } else if (delta < 0 && bar.y < 0 && !barReturn.running) {
                barReturn.start()
            }
            if (fromTop <= 0)
                bar.y = 0
        }
    }
}
