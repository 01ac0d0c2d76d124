pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The prep sheet of one recipe's batch (opened with Navigator.showPrepDetailSheet):
// its name with "See recipe", the portion dots, the cooked and expiry dates with
// the days left between them, "+ Add Prep" and "Mark eaten". Without a prep
// (also when it goes away while the sheet is open) the sheet has no size.
Item {
    id: root

    property string recipeId
    property var route: null
    readonly property alias viewModel: vm

    implicitHeight: vm.present ? column.height : 0

    PrepDetailViewModel {
        id: vm
        recipeId: root.recipeId
        preps: Preps
        recipes: Recipes
        clock: AppClock
        haptics: Haptics
        onOpenRecipe: recipeId => Navigator.openRecipeDetailAfterSheet(recipeId, root.route)
    }

    Column {
        id: column
        visible: vm.present
        width: parent.width
        bottomPadding: 24

        // The name shares its line with the portion dots: the header is the handle.
        SheetHeader {
            width: parent.width
            sheetName: vm.name
        }
        Item { width: 1; height: 20 }

        Row {
            x: 24
            width: parent.width - 48
            spacing: 16
            Column {
                width: parent.width - dots.width - 16
                spacing: 4
                AppText {
                    objectName: "prepName"
                    width: parent.width
                    text: vm.name
                    textStyle: Theme.titleLarge
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Tappable {
                    objectName: "seeRecipe"
                    visible: vm.hasRecipe
                    width: link.width
                    height: link.height + 6
                    accessibleName: "See recipe"
                    onActivated: vm.seeRecipe()
                    Row {
                        id: link
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "See recipe"
                            textStyle: Theme.labelSmall
                            weight: 600
                            letterSpacing: 0.3
                            color: Theme.palette.accent
                        }
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            codePoint: 0xF57A
                            size: 12
                            mirrored: true
                            color: Theme.palette.accent
                        }
                    }
                }
            }
            // Four dots to a row.
            Rectangle {
                id: dots
                objectName: "dotsGrid"
                width: Math.min(86, dotFlow.implicitWidth + 20)
                height: dotFlow.height + 20
                radius: 14
                color: Theme.palette.card
                Accessible.role: Accessible.StaticText
                Accessible.name: vm.portionsText
                Flow {
                    id: dotFlow
                    x: 10
                    y: 10
                    width: 66
                    spacing: 6
                    Repeater {
                        model: vm.dots
                        Rectangle {
                            required property bool modelData
                            width: 12
                            height: 12
                            radius: 6
                            color: modelData ? Theme.palette.highlight : Theme.palette.surfaceMuted
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 24 }

        PrepTimeline {
            x: 24
            width: parent.width - 48
            viewModel: vm
        }
        Item { width: 1; height: 28 }

        Row {
            x: 24
            width: parent.width - 48
            spacing: 12
            AppButton {
                objectName: "addPrep"
                width: (parent.width - 12) / 2
                height: 52
                label: "+ Add Prep"
                fillColor: Theme.palette.card
                contentColor: Theme.palette.ink
                fontSize: 14
                sheen: 0.18
                // The new count is told: the dots change out of the focus.
                toldValue: vm.portionsText
                onTapped: vm.addPortion()
            }
            AppButton {
                objectName: "markEaten"
                width: (parent.width - 12) / 2
                height: 52
                label: "Mark eaten"
                // The press that takes the last portion leaves the focus here.
                canAct: vm.canMarkEaten
                fillColor: Theme.palette.danger
                contentColor: "#FFFFFF"
                fontSize: 14
                sheen: 0.32
                toldValue: vm.portionsText
                onTapped: vm.markEaten()
            }
        }
    }
}
