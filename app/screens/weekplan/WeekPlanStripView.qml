pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// One cooked recipe in the week planner: its picture, name and what is left
// to place, then its seven day cells from today.
Column {
    id: root

    property string name
    property string imageUrl
    property string fallbackLetter
    property string status
    property bool allPlaced: false
    property var days: []

    signal dayTapped(int day)

    spacing: 14

    Item {
        width: parent.width
        height: Math.max(52, texts.height)
        FoodImage {
            id: picture
            width: 52
            height: 52
            radius: 14
            fit: RoundedImage.Contain
            source: root.imageUrl
            fallbackText: root.fallbackLetter
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            id: texts
            x: 52 + 12
            width: parent.width - x - (check.visible ? 22 + 6 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                width: parent.width
                text: root.name
                textStyle: Theme.headlineSmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AppText {
                objectName: "status"
                width: parent.width
                text: root.status
                textStyle: Theme.bodySmall
                weight: root.allPlaced ? 600 : 400
                color: root.allPlaced ? Theme.palette.success : Theme.palette.inkSoft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        MaterialIcon {
            id: check
            visible: root.allPlaced
            x: parent.width - size
            anchors.verticalCenter: parent.verticalCenter
            codePoint: 0xF636
            size: 22
            color: Theme.palette.success
        }
    }

    Row {
        spacing: 6
        // Seven cells that stay while their days change, so a cell keeps the
        // keyboard focus across its own taps.
        Repeater {
            model: root.days.length
            Tappable {
                id: cell
                required property int index
                readonly property var modelData: root.days[index]
                readonly property bool filled: modelData.portions > 0
                objectName: "dayCell"
                width: (root.width - 36) / 7
                height: cellColumn.height + 20
                focusRadius: 14
                accessibleName: modelData.accessibleName
                onActivated: root.dayTapped(modelData.day)
                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: cell.filled ? Theme.palette.primaryDeep : Theme.palette.surfaceMuted
                }
                Column {
                    id: cellColumn
                    y: 10
                    width: parent.width
                    AppText {
                        width: parent.width
                        text: cell.modelData.letter
                        textStyle: Theme.labelSmall
                        size: 10
                        weight: 700
                        letterSpacing: 0.6
                        horizontalAlignment: Text.AlignHCenter
                        color: cell.filled ? Qt.rgba(Theme.palette.background.r, Theme.palette.background.g, Theme.palette.background.b, 0.7)
                             : cell.modelData.today ? Theme.palette.primaryDeep : Theme.palette.inkMuted
                    }
                    Item { width: 1; height: 2 }
                    AppText {
                        width: parent.width
                        text: cell.modelData.dayOfMonth
                        textStyle: Theme.titleMedium
                        weight: 600
                        horizontalAlignment: Text.AlignHCenter
                        color: cell.filled ? Theme.palette.background
                             : cell.modelData.today ? Theme.palette.ink : Theme.palette.inkSoft
                    }
                    Item { width: 1; height: 4 }
                    AppText {
                        width: parent.width
                        height: 12
                        text: cell.modelData.portionsText
                        textStyle: Theme.labelSmall
                        size: 10
                        weight: 700
                        letterSpacing: 0.4
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.palette.background
                    }
                }
            }
        }
    }
}
