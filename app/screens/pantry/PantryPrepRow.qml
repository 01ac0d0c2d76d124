import QtQuick
import Larderly

// One ready meal: picture, name, cooked date and freshness, portions left.
EntranceFade {
    id: root

    required property string recipeId
    required property string name
    required property string imageUrl
    required property string fallbackLetter
    required property string dateLine
    required property bool urgent
    required property int remaining
    required property int total
    required property string portionsText
    property PantryScreenViewModel viewModel
    signal opened(string recipeId)

    // The row's entrance delay is its model's.
    required delay

    height: 100

    Tappable {
        anchors.fill: parent
        accessibleName: root.name + ", " + root.dateLine + ", " + root.portionsText
        focusRadius: 20
        onActivated: root.opened(root.recipeId)

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.palette.card
        }
        FoodImage {
            id: picture
            x: 12
            y: 12
            width: 76
            height: 76
            source: root.imageUrl
            fallbackText: root.fallbackLetter
            fit: RoundedImage.Contain
        }
        Column {
            id: text
            anchors.left: picture.right
            anchors.leftMargin: 14
            anchors.right: arrow.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            AppText {
                width: parent.width
                text: root.name
                textStyle: Theme.titleMedium
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
            }
            AppText {
                width: parent.width
                text: root.dateLine
                textStyle: Theme.bodySmall
                weight: root.urgent ? 600 : 400
                color: root.urgent ? Theme.palette.warning : Theme.palette.inkMuted
                elide: Text.ElideRight
            }
            Item { width: 1; height: 4 }
            Row {
                spacing: 5
                Repeater {
                    objectName: "portionDots"
                    model: root.viewModel.dotsThatFit(root.total, text.width)
                    Rectangle {
                        required property int index
                        width: 10
                        height: 10
                        radius: 5
                        color: index < root.remaining ? Theme.palette.highlight : Theme.palette.surfaceMuted
                    }
                }
            }
        }
        Rectangle {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: Theme.palette.surfaceMuted
            MaterialIcon {
                anchors.centerIn: parent
                codePoint: 0xF087D
                size: 16
                color: Theme.palette.inkMuted
            }
        }
    }
}
