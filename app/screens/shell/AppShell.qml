import QtQuick
import Larderly

// The tab shell: the selected tab's page (faded on a switch), the floating tab
// bar and the one floating button, all in the pages' column; the page ends
// above the button's band. The tabs are the view model's table. The page shown
// first arrives as a page does (PageArrival).
ScreenScaffold {
    id: shell

    readonly property alias model: vm

    navigation: ScreenScaffold.None

    AppShellViewModel {
        id: vm
        cart: Cart
        cookSession: CookSession
        scanQueue: ScanQueue
        tabs: Tabs
        recipes: Recipes
        haptics: Haptics
        onOpenCookScreen: (recipeIds, strategy) => Navigator.openCookScreen(recipeIds, strategy)
        onOpenImportMethodSheet: Navigator.showImportMethodSheet()
        onOpenPlanWizard: Navigator.openPlanWizard()
    }

    FadeSwitcher {
        id: body
        objectName: "tabBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
        // The floating button has a band of its own above the tab bar: the
        // page ends above it and is cut there, so the button covers nothing of
        // it, wherever the page is scrolled (or the keyboard focus takes it).
        anchors.bottomMargin: floatingButton.visible ? floatingButton.height + floatingButton.anchors.bottomMargin + 8 : 0
        clip: floatingButton.visible
        index: vm.tabIndex
        // Today, where every launch starts, compiles with the shell. The other
        // pages compile in the background once the shell is up, so a switch
        // finds its tab compiled and only builds it.
        components: vm.tabItems.map(tab => tab.tab === Tabs.Today ? today : tab.page)
        Component.onCompleted: {
            Qt.callLater(body.prepare)
            // The page shown at a start, or as the onboarding ends, comes like
            // any other: the focus on its heading, so a screen reader reads it.
            Qt.callLater(shell.arrive)
        }
    }

    function arrive() {
        PageArrival.arrive(body)
    }

    Component { id: today; TodayScreen {} }

    FloatingTabBar {
        id: bar
        objectName: "tabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        shell: vm
    }

    FloatingButton {
        id: floatingButton
        objectName: "floatingButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: bar.top
        anchors.bottomMargin: 16
        visible: vm.floatingButton !== AppShellViewModel.None
        accessibleName: vm.floatingButtonName
        showDot: vm.floatingButton === AppShellViewModel.Resume
        badgeText: vm.floatingButton === AppShellViewModel.Plan ? vm.badgeText : ""
        badgeName: vm.floatingButton === AppShellViewModel.Plan ? vm.badgeName : ""
        codePoint: vm.floatingIcon
        iconSize: vm.floatingIconSize
        onActivated: vm.tapFloatingButton()
    }
}
