import QtQuick
import Larderly

// Everything of the pantry above its product rows.
Column {
    id: root

    property PantryScreenViewModel viewModel

    EntranceFade {
        x: 24
        width: root.width - 48
        height: titleBlock.height + 16
        Column {
            id: titleBlock
            y: 16
            width: parent.width
            spacing: 6
            AppText {
                text: "Pantry"
                textStyle: Theme.displaySmall
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            EntranceFade {
                width: parent.width
                height: summary.height
                delay: 60
                rise: 0
                AppText {
                    id: summary
                    objectName: "summary"
                    width: parent.width
                    text: root.viewModel.summary
                    textStyle: Theme.bodyMedium
                    wrapMode: Text.WordWrap
                    color: root.viewModel.summaryWarning ? Theme.palette.warning : Theme.palette.inkSoft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    EntranceFade {
        x: 20
        width: root.width - 40
        height: today.height + 24
        delay: 80
        PantryTodayCard {
            id: today
            y: 24
            width: parent.width
            viewModel: root.viewModel
        }
    }

    Item { width: 1; height: 36 }
    AppText {
        x: 20
        text: "Ready meals"
        textStyle: Theme.headlineMedium
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Item { width: 1; height: 12 }

    Column {
        objectName: "emptyMeals"
        visible: root.viewModel.prepLines.count === 0
        x: 32
        width: root.width - 64
        topPadding: 8
        spacing: 8
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "No meal preps yet."
            textStyle: Theme.titleMedium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Prepare your first batch and it will appear here."
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 16 }
        AppButton {
            objectName: "browseRecipes"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(naturalWidth, parent.width)
            label: "Browse recipes"
            fillColor: Theme.palette.ink
            contentColor: Theme.palette.background
            height: 48
            fontSize: 14
            sheen: 0.32
            leadingIcon: 0xF0107
            onTapped: root.viewModel.browseRecipes()
        }
    }

    Column {
        x: 20
        width: root.width - 40
        spacing: 10
        Repeater {
            model: root.viewModel.prepLines
            PantryPrepRow {
                width: parent ? parent.width : 0
                viewModel: root.viewModel
                onOpened: recipeId => root.viewModel.openPrep(recipeId)
            }
        }
    }

    Item { width: 1; height: 66 }
    Item {
        x: 20
        width: root.width - 40
        height: addPill.height
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Products"
            textStyle: Theme.headlineMedium
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PantryPill {
            id: addPill
            objectName: "addPill"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: "Add"
            icon: 0xF537
            small: true
            onActivated: root.viewModel.openAdd()
        }
    }
    Item { width: 1; height: 14 }
    PantryToggle {
        x: 20
        width: root.width - 40
        inHome: root.viewModel.inHome
        onChosen: value => root.viewModel.inHome = value
    }
    Item { width: 1; height: 12 }
    PantrySearchField {
        x: 20
        width: root.width - 40
        onEdited: text => root.viewModel.query = text
    }
    Item { width: 1; height: 12 }
}
