import QtQuick
import Larderly

// The picture at the top of the recipe detail, with rounded bottom corners: a
// bundled cut-out over squared paper, or a photo filling the box.
Item {
    id: root

    property string imageUrl
    property bool cutout: false
    property string fallbackLetter
    property real topInset: 0

    clip: true

    // The top corners run above the box, so only the bottom ones show rounded.
    Item {
        y: -28
        width: parent.width
        height: parent.height + 28
        visible: root.cutout

        Rectangle {
            anchors.fill: parent
            radius: 28
            color: Theme.palette.card
        }
        GraphPaperBackground {
            anchors.fill: parent
            anchors.topMargin: 28
            anchors.bottomMargin: 28
        }
        FoodImage {
            x: 20
            y: 28 + root.topInset + 64
            width: parent.width - 40
            height: root.height - root.topInset - 64 - 28
            source: root.cutout ? root.imageUrl : ""
            fallbackText: root.fallbackLetter
            fit: RoundedImage.Contain
            imageHeight: height
        }
    }

    FoodImage {
        visible: !root.cutout
        y: -28
        width: parent.width
        height: parent.height + 28
        source: root.cutout ? "" : root.imageUrl
        fallbackText: root.fallbackLetter
        radius: 28
        fit: RoundedImage.Cover
        imageHeight: height
    }
}
