pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// A batch in the fridge: its picture, name, "12 Mar  •  Expires tomorrow"
// (warning colours at a day left or less) and one dot per portion. A tap
// opens its prep sheet.
Tappable {
    id: root

    required property string recipeId
    required property string name
    required property string imageUrl
    required property string fallbackLetter
    required property string subtitle
    required property bool urgent
    required property var dots
    required property string portionsText

    objectName: "prepCard"
    implicitHeight: 72 + 24
    accessibleName: name + ", " + subtitle + ", " + portionsText
    focusRadius: 20

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.palette.card
    }

    FoodImage {
        x: 12
        y: 12
        width: 72
        height: 72
        source: root.imageUrl
        fallbackText: root.fallbackLetter
        fit: RoundedImage.Contain
    }

    Column {
        x: 12 + 72 + 14
        width: parent.width - x - 10 - 36 - 12
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            width: parent.width
            text: root.name
            textStyle: Theme.titleMedium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { width: 1; height: 4 }
        AppText {
            objectName: "prepSubtitle"
            width: parent.width
            text: root.subtitle
            textStyle: Theme.bodySmall
            weight: root.urgent ? 600 : 400
            color: root.urgent ? Theme.palette.warning : Theme.palette.inkMuted
            elide: Text.ElideRight
        }
        Item { width: 1; height: 8 }
        Row {
            spacing: 5
            Repeater {
                model: root.dots
                Rectangle {
                    required property bool modelData
                    width: 10
                    height: 10
                    radius: 5
                    color: modelData ? Theme.palette.highlight : Theme.palette.surfaceMuted
                }
            }
        }
    }

    Rectangle {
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
