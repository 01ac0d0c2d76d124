pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The cuisines the user likes, as a grid of eight tilted cards.
FocusScope {
    id: root

    required property OnboardingFlowViewModel flow

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48

            OnboardingQuestionTitle {
                width: parent.width
                text: "What do you like?"
            }
            Item { width: 1; height: 6 }
            AppText {
                width: parent.width
                text: "Pick the cuisines that appeal to you."
                textStyle: Theme.bodyLarge
                color: Theme.palette.inkSoft
                wrapMode: Text.WordWrap
            }
            Item { width: 1; height: 20 }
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
    }
}
