pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// One recipe of the Recipes tab's grid: picture with its star, name, tagline
// and time. A tap outside the star opens the recipe.
Tappable {
    id: root

    required property string recipeId
    required property string name
    required property string tagline
    required property string imageUrl
    required property bool containImage
    required property string fallbackLetter
    required property string minutesText
    required property bool saved

    signal starTapped()

    accessibleName: name
    // The tagline under the name, read after it.
    accessibleDescription: tagline
    focusRadius: 20

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.palette.card
    }

    Item {
        id: picture
        x: 10
        y: 10
        width: root.width - 20
        height: width / 1.3
        clip: true

        FoodImage {
            anchors.fill: parent
            source: root.imageUrl
            fallbackText: root.fallbackLetter
            radius: 14
            fit: root.containImage ? RoundedImage.Contain : RoundedImage.Cover
            imageHeight: parent.height
        }
        RecipeStarButton {
            objectName: "star"
            anchors.top: parent.top
            anchors.right: parent.right
            saved: root.saved
            recipeName: root.name
            onActivated: root.starTapped()
        }
    }

    AppText {
        id: title
        objectName: "cardName"
        anchors.top: picture.bottom
        anchors.topMargin: 12
        x: 10
        width: root.width - 20
        text: root.name
        textStyle: Theme.titleLarge
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    AppText {
        anchors.top: title.bottom
        anchors.topMargin: 4
        anchors.bottom: time.top
        anchors.bottomMargin: 4
        x: 10
        width: root.width - 20
        text: root.tagline
        textStyle: Theme.bodySmall
        color: Theme.palette.inkSoft
        heightFactor: 1.35
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        clip: true
    }

    Row {
        id: time
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        spacing: 4

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            codePoint: 0xF012B
            size: 12
            color: Theme.palette.inkMuted
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.minutesText
            textStyle: Theme.labelSmall
            color: Theme.palette.inkMuted
            letterSpacing: 0.4
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
