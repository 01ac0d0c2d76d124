pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The review of ready scans: one card per scan to correct, then one button
// that adds the kept ones to the pantry; then the confirmation, from which the
// meal suggestions or the scan tab follow.
ScreenScaffold {
    id: root

    readonly property alias viewModel: vm

    navigation: vm.empty || vm.confirmed ? ScreenScaffold.None : ScreenScaffold.Back
    title: vm.empty || vm.confirmed ? "" : vm.title

    BatchReviewViewModel {
        id: vm
        queue: ScanQueue
        pantry: Pantry
        ingredients: Ingredients
        haptics: Haptics
        onOpenMealSuggestions: Navigator.openMealSuggestions()
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    AppText {
        objectName: "nothingToReview"
        visible: vm.empty
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Nothing to review yet — scan something first."
        textStyle: Theme.bodyMedium
        color: Theme.palette.inkMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: cards
        objectName: "drafts"
        visible: !vm.empty && !vm.confirmed
        anchors.fill: parent
        anchors.bottomMargin: addButton.height + 18
        topMargin: 8
        bottomMargin: 28
        spacing: 14
        clip: true
        model: vm.drafts
        delegate: ReviewDraftCard {
            x: 20
            width: cards.width - 40
            viewModel: vm
            onReplace: (row, name) => {
                const sheet = Navigator.showReplaceIngredientSheet(name, vm)
                if (sheet)
                    sheet.finished.connect(entry => { if (entry) vm.applyEntry(row, entry) })
            }
        }
    }

    Tappable {
        id: addButton
        objectName: "confirmAll"
        visible: !vm.empty && !vm.confirmed
        x: 20
        width: parent.width - 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        height: label.implicitHeight + 36
        focusRadius: height / 2
        accessibleName: vm.buttonLabel
        onActivated: vm.confirmAll()
        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.palette.ink }
        AppText {
            id: label
            anchors.centerIn: parent
            text: vm.buttonLabel
            textStyle: Theme.labelLarge
            size: 15
            weight: 500
            color: Theme.palette.background
        }
    }

    ReviewConfirmation {
        visible: vm.confirmed
        anchors.fill: parent
        viewModel: vm
    }
}
