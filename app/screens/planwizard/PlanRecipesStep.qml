import QtQuick
import Larderly

// Step 0 of the plan wizard: the plan's recipes as cards, with their portions
// and every ingredient line scaled to them.
Flickable {
    id: root

    required property PlanWizardViewModel model

    objectName: "recipesStep"
    contentWidth: width
    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.DragOverBounds
    // Always pulled, also when shorter than the screen.
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column
        width: root.width
        bottomPadding: 24

        PlanStepHeader {
            width: parent.width
            title: "Your recipes"
            subtitle: root.model.recipesSubtitle
        }

        Column {
            x: 20
            width: parent.width - 40
            spacing: 12
            Repeater {
                model: root.model.recipeCards
                PlanRecipeCardView {
                    width: parent ? parent.width : 0
                    onDecrement: root.model.decrement(key)
                    onIncrement: root.model.increment(key)
                    onRemove: root.model.remove(key)
                }
            }
        }
    }
}
