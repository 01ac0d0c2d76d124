import QtQuick
import Larderly

// One step of the recipe detail as a speech bubble, left for even steps and
// right for odd ones. It fades out and slides outwards while it passes through
// the band under the top bar or the band above the action card.
Item {
    id: root

    required property string number
    required property string instruction
    required property string imageUrl
    required property bool fromLeft
    // The scrolling page and the top inset, for the fade.
    property Flickable page: null
    property RecipeDetailViewModel viewModel: null
    property real topInset: 0

    // Bubbles take at most 82 % of the screen, less 40.
    property real screenWidth: width + 40
    readonly property real maxWidth: screenWidth * 0.82 - 40
    readonly property real fade: {
        if (!page || !viewModel || height <= 0)
            return 0
        page.contentY // re-evaluate while scrolling
        const centre = root.mapToItem(page, 0, height / 2).y
        return viewModel.stepFade(centre, topInset, page.height)
    }

    implicitHeight: column.height
    opacity: 1 - fade
    transform: Translate { x: (root.fromLeft ? -1 : 1) * root.fade * 48 }

    Column {
        id: column
        width: picture.visible ? root.maxWidth : bubble.width
        x: root.fromLeft ? 0 : root.width - width
        spacing: 8

        FoodImage {
            id: picture
            visible: root.imageUrl !== ""
            width: parent.width
            height: visible ? width * 3 / 4 : 0
            source: root.imageUrl
            fallbackText: root.number
            radius: 22
            imageHeight: height
        }

        Item {
            id: bubble
            width: Math.min(root.maxWidth, Math.max(numberText.implicitWidth, instructionText.implicitWidth) + 40)
            height: content.height + 16 + 18
            anchors.right: root.fromLeft ? undefined : parent.right

            Rectangle {
                anchors.fill: parent
                radius: 22
                color: Theme.palette.card
            }
            // The bubble's own bottom corner is sharper.
            Rectangle {
                width: 22
                height: 22
                anchors.bottom: parent.bottom
                x: root.fromLeft ? 0 : parent.width - width
                radius: 6
                color: Theme.palette.card
            }

            Column {
                id: content
                x: 20
                y: 16
                width: parent.width - 40
                spacing: 6

                AppText {
                    id: numberText
                    text: root.number
                    textStyle: Theme.labelSmall
                    weight: 500
                    color: Theme.palette.inkMuted
                    font.letterSpacing: 1.6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Step " + root.number
                }
                AppText {
                    id: instructionText
                    width: parent.width
                    text: root.instruction
                    textStyle: Theme.bodyLarge
                    heightFactor: 1.5
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
