import QtQuick
import Larderly

// What follows the pantry's product rows: the empty or no-match line, then the feedback card.
Column {
    id: root

    property PantryScreenViewModel viewModel

    AppText {
        objectName: "noMatch"
        visible: root.viewModel.showNoMatch
        x: 24
        width: root.width - 48
        topPadding: 8
        wrapMode: Text.WordWrap
        text: root.viewModel.noMatchText
        textStyle: Theme.bodyMedium
        color: Theme.palette.inkMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Column {
        objectName: "emptyProducts"
        visible: root.viewModel.showEmpty
        x: 32
        width: root.width - 64
        topPadding: 48
        spacing: 8
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.viewModel.emptyTitle
            textStyle: Theme.titleMedium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.viewModel.emptyLine
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 16 }
        AppButton {
            objectName: "addIngredient"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(naturalWidth, parent.width)
            label: "Add ingredient"
            fillColor: Theme.palette.ink
            contentColor: Theme.palette.background
            height: 48
            fontSize: 14
            sheen: 0.32
            leadingIcon: 0xF537
            onTapped: root.viewModel.openAdd()
        }
    }

    Item { width: 1; height: 72 }
    // The card keeps its own 20 px from each side.
    FeedbackCard {
        width: root.width
    }
    Item { width: 1; height: 20 }
}
