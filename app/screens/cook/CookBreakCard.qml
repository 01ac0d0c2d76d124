import QtQuick
import Larderly

// "UP NEXT" between two recipes cooked one by one: rules either side of the
// next recipe's picture and name.
Item {
    id: root

    property string recipeName
    property string imageUrl
    property string fallbackLetter

    implicitHeight: 12 + 44 + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: "Up next: " + recipeName

    Row {
        id: middle
        anchors.centerIn: parent
        spacing: 10
        FoodImage {
            width: 44
            height: 44
            source: root.imageUrl
            fallbackText: root.fallbackLetter
            radius: 0
            fit: RoundedImage.Contain
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                text: "UP NEXT"
                textStyle: Theme.labelSmall
                size: 9
                weight: 700
                letterSpacing: 0.8
                color: Theme.palette.inkMuted
            }
            AppText {
                width: Math.min(implicitWidth, root.width - 2 * 40 - 54)
                text: root.recipeName
                textStyle: Theme.titleSmall
                weight: 600
                color: Theme.palette.ink
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, middle.x - 14)
        height: 1
        color: Theme.palette.line
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: middle.x + middle.width + 14
        width: Math.max(0, root.width - x)
        height: 1
        color: Theme.palette.line
    }
}
