import QtQuick
import Larderly

// A recipe to explore: its picture, name (two lines at most) and
// "35m · 420 cal". A tap opens the recipe.
Tappable {
    id: root

    required property string recipeId
    required property string name
    required property string imageUrl
    required property string fallbackLetter
    required property string meta

    signal open(string recipeId)

    width: 220
    accessibleName: name + ", " + meta
    focusRadius: 24
    onActivated: open(recipeId)

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Theme.palette.card
    }

    FoodImage {
        x: 10
        y: 12
        width: parent.width - 20
        height: Math.max(0, texts.y - 4 - y)
        source: root.imageUrl
        fallbackText: root.fallbackLetter
        fit: RoundedImage.Contain
    }

    Column {
        id: texts
        x: 18
        width: parent.width - 36
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 6
        AppText {
            width: parent.width
            text: root.name
            textStyle: Theme.headlineSmall
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        AppText {
            width: parent.width
            text: root.meta
            textStyle: Theme.bodySmall
            color: Theme.palette.inkSoft
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
