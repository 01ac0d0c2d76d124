pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The week strip: Monday to Sunday of this week, each with its letter (the
// page's weekday marked) and four bars, one per meal slot, coloured where a
// meal is planned; under it the link to the planner.
Column {
    id: root

    required property TodayViewModel viewModel

    spacing: 10

    Rectangle {
        width: root.width
        height: cells.height
        radius: 20
        color: Theme.palette.card

        Row {
            id: cells
            width: parent.width
            Repeater {
                model: root.viewModel.strip
                Tappable {
                    id: cell
                    required property int weekday
                    required property string letter
                    required property bool today
                    required property var bars
                    required property string spoken
                    objectName: "stripCell" + weekday
                    width: cells.width / 7
                    height: 12 + letterText.height + 10 + 22 + 12
                    accessibleName: spoken
                    onActivated: root.viewModel.openDay(weekday)

                    AppText {
                        id: letterText
                        y: 12
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.letter
                        textStyle: Theme.labelSmall
                        letterSpacing: 0.6
                        weight: cell.today ? 700 : 500
                        color: cell.today ? Theme.palette.primaryDeep : Theme.palette.inkMuted
                    }
                    Grid {
                        objectName: "bars"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: letterText.y + letterText.height + 10
                        columns: 2
                        spacing: 2
                        Repeater {
                            model: cell.bars
                            Rectangle {
                                required property color modelData
                                width: 3
                                height: 10
                                radius: 1.5
                                color: modelData
                            }
                        }
                    }
                }
            }
        }
    }

    Tappable {
        objectName: "openPlanner"
        anchors.right: parent.right
        width: link.width + 8
        height: link.height + 8
        accessibleName: "Open meal planner"
        onActivated: root.viewModel.openDay(0)
        Row {
            id: link
            x: 4
            y: 4
            spacing: 6
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                codePoint: 0xF051F
                size: 14
                color: Theme.palette.inkMuted
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Open meal planner"
                textStyle: Theme.bodySmall
                color: Theme.palette.inkSoft
            }
            MaterialIcon {
                anchors.verticalCenter: parent.verticalCenter
                codePoint: 0xF63B
                size: 13
                mirrored: true
                color: Theme.palette.inkMuted
            }
        }
    }
}
