pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The cuisines the user likes, as a grid of eight tilted cards.
QuestionPage {
    id: root

    required property OnboardingFlowViewModel flow

    title: "What do you like?"
    body: "Pick the cuisines that appeal to you."

    Grid {
        id: grid
        columns: 2
        spacing: 16
        readonly property real cellWidth: (width - spacing) / 2
        width: parent.width
        Repeater {
            model: root.flow.cuisineCards
            CuisineCardView {
                required property var modelData
                objectName: "cuisine_" + modelData.id
                width: grid.cellWidth
                height: grid.cellWidth / 0.82
                card: modelData
                selected: root.flow.cuisinePreferences.indexOf(modelData.id) >= 0
                vegetarian: root.flow.vegetarianMode
                onActivated: root.flow.toggleCuisine(modelData.id)
            }
        }
    }
}
