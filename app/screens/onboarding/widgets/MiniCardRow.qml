pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Up to two picked recipes side by side, each half the width; a row of one
// keeps half width and an empty row takes no room.
OnboardingFadeSlide {
    id: root

    property var cards: []
    property var tilts: [0, 0]

    visible: cards.length > 0
    height: visible ? implicitHeight : 0

    Column {
        width: root.width
        Row {
            id: row
            width: parent.width
            spacing: 12
            Repeater {
                model: root.cards
                MiniRecipeCard {
                    required property var modelData
                    required property int index
                    width: (row.width - 12) / 2
                    rotation: root.tilts[index] * 180 / Math.PI
                    card: modelData
                }
            }
        }
        Item { width: 1; height: 16 }
    }
}
