pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The month view: "March 2025" with its arrows, the weekday names, the grid
// of days (a dot per slot with a meal; the selected day, then today, marked)
// and the legend. Picking a day shows it in the day view.
Flickable {
    id: root

    required property PlanningViewModel viewModel

    contentWidth: width
    contentHeight: column.height + 40
    clip: true
    boundsBehavior: Flickable.DragOverBounds

    Column {
        id: column
        width: root.width

        PlanningDateNav {
            objectName: "monthNav"
            x: 8
            width: parent.width - 16
            label: "MONTH"
            title: root.viewModel.monthTitle
            unit: "month"
            onBack: root.viewModel.previousMonth()
            onForward: root.viewModel.nextMonth()
        }
        Item { width: 1; height: 20 }
        Row {
            x: 16
            Repeater {
                model: root.viewModel.weekdayNames
                AppText {
                    required property string modelData
                    width: (column.width - 32) / 7
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textStyle: Theme.labelSmall
                    size: 10
                    weight: 500
                    letterSpacing: 0.2
                    color: Theme.palette.inkMuted
                }
            }
        }
        Item { width: 1; height: 8 }
        Grid {
            id: grid
            objectName: "monthGrid"
            x: 16
            columns: 7
            rowSpacing: 4
            Repeater {
                model: root.viewModel.monthCells
                Item {
                    id: cell
                    required property int index
                    required property bool blank
                    required property int day
                    required property bool bold
                    required property color fill
                    required property color numberColor
                    required property var dots
                    required property string spoken
                    width: (column.width - 32) / 7
                    height: 50

                    Tappable {
                        objectName: "monthDay" + cell.day
                        visible: !cell.blank
                        anchors.fill: parent
                        anchors.margins: 2
                        accessibleName: cell.spoken
                        focusRadius: 12
                        onActivated: root.viewModel.pickCell(cell.index)
                        Rectangle {
                            anchors.fill: parent
                            radius: 12
                            color: cell.fill
                        }
                        Column {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 6
                            AppText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: cell.day
                                size: 13
                                weight: cell.bold ? 700 : 400
                                color: cell.numberColor
                            }
                            Item {
                                width: parent.width
                                height: 14
                                // Four dots at most: they fit a cell of the narrowest window.
                                Row {
                                    anchors.centerIn: parent
                                    spacing: 2
                                    Repeater {
                                        model: cell.dots
                                        Rectangle {
                                            required property color modelData
                                            width: 6
                                            height: 6
                                            radius: 3
                                            color: modelData
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 20 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Repeater {
                model: root.viewModel.mealSlots
                Row {
                    id: legend
                    required property var modelData
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 7
                        height: 7
                        radius: 3.5
                        color: legend.modelData.color
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: legend.modelData.shortLabel
                        size: 10
                        letterSpacing: 0.2
                        color: Theme.palette.inkMuted
                    }
                }
            }
        }
    }
}
