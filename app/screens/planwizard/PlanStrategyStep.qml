import QtQuick
import Larderly

// Step 2 of the plan wizard: one by one or optimized, each with its time
// estimate; a card's details tell more and list the equipment the plan needs.
Flickable {
    id: root

    required property PlanWizardViewModel model

    objectName: "strategyStep"
    contentWidth: width
    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column
        width: root.width
        bottomPadding: 24

        PlanStepHeader {
            width: parent.width
            title: "Pick your strategy"
            subtitle: root.model.strategySubtitle
        }

        Column {
            x: 20
            width: parent.width - 40
            spacing: 12
            Repeater {
                model: root.model.strategies
                PlanStrategyCard {
                    width: parent ? parent.width : 0
                    chips: root.model.equipmentChips
                    onChoose: root.model.chooseStrategy(key)
                    onToggleDetails: root.model.toggleDetails(key)
                }
            }
        }
    }
}
