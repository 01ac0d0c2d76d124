import QtQuick
import Larderly

// Shares a recipe as a picture: three card formats with live previews, and
// "Share", which renders the chosen card off screen and hands its picture to
// the platform. The sheet stays open afterwards.
Item {
    id: root

    property var route: null
    property string recipeId

    implicitHeight: column.implicitHeight + 24

    ShareSheetViewModel {
        id: vm
        recipes: Recipes
        sharing: Sharing
        haptics: Haptics
        recipeId: root.recipeId
        shown: !(root.route && root.route.closing)
    }

    // The page's view model, for tests.
    readonly property alias viewModel: vm

    Column {
        id: column
        x: 20
        width: parent.width - 40

        SheetHeader {
            width: parent.width
            title: "Share recipe"
            subtitle: "Choose a format"
        }
        Item { width: 1; height: 20 }
        Row {
            id: tiles
            width: parent.width
            spacing: 12
            Repeater {
                model: vm.formats
                ShareFormatTile {
                    required property shareFormatOption record
                    objectName: "tile" + record.format
                    width: (tiles.width - 2 * tiles.spacing) / 3
                    option: record
                    content: vm.card
                    onActivated: vm.selectFormat(record.format)
                }
            }
        }
        Item { width: 1; height: 24 }
        AppButton {
            objectName: "shareButton"
            width: parent.width
            height: 52
            label: vm.buttonLabel
            leadingIcon: vm.busy ? 0 : 0xF826
            // Keeps the focus of the press that started the share: the
            // chooser that comes takes it, and gives it back here.
            canAct: !vm.busy
            fillColor: Theme.palette.ink
            contentColor: Theme.palette.background
            fontSize: 14
            sheen: 0.32
            onTapped: vm.share(root)
        }
    }
}
