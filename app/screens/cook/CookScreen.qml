pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The cook screen of the running session: every step of every recipe as a
// bubble in one list (recipe after recipe, or interleaved), ticked off by a
// tap, with the step timers inside; the top bar with the elapsed time and the
// timeline panel over the list, the finish bar under it. Opened with recipe
// ids and a strategy name, which start a session after the first frame when
// none runs; otherwise the running session is shown, whatever was passed.
ScreenScaffold {
    id: root

    // The ids of the recipes, in cooking order, and "classic" or "optimized".
    property var recipes: []
    property string strategy: "classic"
    readonly property alias viewModel: vm
    // Safe-area inset at the top (none on the desktop).
    property real topInset: 0

    objectName: "cookScreen"
    navigation: ScreenScaffold.None

    // Escape goes back, the session running on (an open dialog takes Escape
    // for itself).
    function goBack() {
        if (root.route)
            root.route.close(undefined)
    }

    CookScreenViewModel {
        id: vm
        recipes: root.recipes
        strategy: root.strategy
        session: CookSession
        catalog: Recipes
        cart: Cart
        haptics: Haptics
        clock: AppClock
        announcer: Announcer
        onShowFinishSheet: Navigator.showCookFinishSheet(vm)
        onShowCancelDialog: cancelDialog.open()
        onOpenWeekPlanner: plan => Navigator.openWeekPlanner(plan)
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    // A session starts only once the page has been drawn.
    FrameWatch {
        window: root.Window.window
        active: !vm.active
        onShown: vm.firstFrameShown()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }

    // Top: the bar and the timeline panel on a veil of the background, over
    // the list, and before it in reading (and Tab) order.
    Rectangle {
        id: topOverlay
        objectName: "topOverlay"
        z: 1
        visible: vm.active
        width: parent.width
        height: root.topInset + topColumn.height
        color: Qt.rgba(Theme.palette.background.r, Theme.palette.background.g, Theme.palette.background.b, 0.94)
        Column {
            id: topColumn
            y: root.topInset
            width: parent.width
            CookTopBar {
                width: parent.width
                title: vm.title
                stepCountText: vm.stepCountText
                elapsedText: vm.elapsedText
                onBack: if (root.route) root.route.close(undefined)
                onClose: vm.requestCancel()
            }
            CookTimelinePanel {
                objectName: "timelinePanel"
                width: parent.width
                viewModel: vm
            }
        }
    }

    ListView {
        id: cookList
        objectName: "cookList"
        visible: vm.active
        anchors.fill: parent
        model: vm.items
        topMargin: root.topInset + vm.listTopMargin
        bottomMargin: 108
        // A focused bubble or timer shows clear of both bars.
        Overlaid.top: topOverlay
        Overlaid.bottom: bottomOverlay
        boundsBehavior: Flickable.StopAtBounds
        // Bubbles are made as they come into view (those above last, when
        // scrolling back): Tab and Shift+Tab still take every step, top to
        // bottom and back, wherever the list stands.
        cacheBuffer: 0
        ReadingOrder.enabled: true
        RowTabChain.enabled: true
        delegate: CookStepRow {
            viewModel: vm
            list: cookList
        }
    }

    // Bottom: the finish bar.
    Rectangle {
        id: bottomOverlay
        objectName: "bottomOverlay"
        visible: vm.active
        width: parent.width
        height: 8 + 56 + 14
        anchors.bottom: parent.bottom
        color: Qt.rgba(Theme.palette.background.r, Theme.palette.background.g, Theme.palette.background.b, 0.94)
        AppButton {
            objectName: "finishButton"
            x: 20
            y: 8
            width: parent.width - 40
            height: 56
            label: "Finish cooking"
            trailingIcon: 0xF636
            fillColor: Theme.palette.ink
            contentColor: Theme.palette.background
            fontSize: 15
            sheen: 0.32
            onTapped: vm.requestFinish()
        }
    }

    // No session: before the first frame has started one, or once it ended.
    Item {
        objectName: "noSession"
        visible: !vm.active
        anchors.fill: parent
        CookRoundButton {
            objectName: "fallbackBack"
            x: 12
            y: root.topInset + 8
            icon: 0xF572
            mirrored: true
            accessibleName: "Back"
            onActivated: if (root.route) root.route.close(undefined)
        }
        AppText {
            anchors.centerIn: parent
            text: "No active cook session."
            textStyle: Theme.headlineSmall
            color: Theme.palette.inkMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    CookCancelDialog {
        id: cancelDialog
        objectName: "cancelDialogLayer"
        anchors.fill: parent
        onAnswered: cancel => { if (cancel) vm.cancelSession() }
    }
}
