pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The week view: "Mar 3 – Mar 9" with its arrows, then the seven days side by
// side, each with its four slots of meal chips and an add tile under every
// slot. The area scrolls sideways, and down when the cards are taller. A week
// comes into view with today's card in sight when it holds today, else from its
// start; a change within the week (a meal added) leaves the view where it is.
Item {
    id: root

    required property PlanningViewModel viewModel

    // The week the view was last placed for, and whether a placing waits for
    // the area's size.
    property string _placedWeek
    property bool _placing: true

    function _place() {
        if (!root._placing || area.width <= 0 || week.count !== 7)
            return
        root._placing = false
        root._placedWeek = root.viewModel.weekTitle
        let today = null
        for (let i = 0; i < week.count; ++i)
            if (week.itemAt(i) && week.itemAt(i).today)
                today = week.itemAt(i)
        const maxX = Math.max(0, days.x + days.width + 20 - area.width)
        // From the start when today shows there already; else today's card
        // first, as far as the week reaches.
        if (!today || days.x + today.x + today.width + 20 <= area.width)
            area.contentX = 0
        else
            area.contentX = Math.min(days.x + today.x - 20, maxX)
    }
    function _weekShown() {
        if (root.viewModel.weekTitle === root._placedWeek)
            return
        root._placing = true
        Qt.callLater(root._place)
    }
    Component.onCompleted: Qt.callLater(root._place)
    Connections {
        target: root.viewModel
        function onWeekChanged() { root._weekShown() }
    }

    PlanningDateNav {
        id: nav
        objectName: "weekNav"
        x: 8
        width: parent.width - 16
        label: "WEEK"
        title: root.viewModel.weekTitle
        unit: "week"
        onBack: root.viewModel.previousWeek()
        onForward: root.viewModel.nextWeek()
    }

    Flickable {
        id: area
        objectName: "weekArea"
        anchors.top: nav.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: days.width + 40
        contentHeight: days.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        SidewaysWheel.enabled: true
        onWidthChanged: root._place()

        Row {
            id: days
            x: 20
            spacing: 10
            onWidthChanged: root._place()
            Repeater {
                id: week
                model: root.viewModel.weekDays
                Rectangle {
                    id: card
                    required property int index
                    required property bool today
                    required property string initial
                    required property int day
                    required property string month
                    required property string spoken
                    required property var slotRows
                    objectName: "weekDay" + index
                    width: 227
                    height: cardColumn.height
                    radius: 22
                    color: Theme.palette.card

                    BoxShadow {
                        z: -1
                        anchors.fill: parent
                        anchors.margins: -margin
                        color: Ui.withAlpha(Theme.palette.shadow, 0.05)
                        blurRadius: 12
                        offsetY: 4
                        radius: 22
                    }
                    Column {
                        id: cardColumn
                        width: parent.width
                        Rectangle {
                            width: parent.width
                            height: head.height + 24
                            radius: 22
                            color: card.today ? Theme.palette.ink : "transparent"
                            // Only the top corners are round.
                            Rectangle {
                                visible: card.today
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 22
                                color: Theme.palette.ink
                            }
                            Column {
                                id: head
                                anchors.centerIn: parent
                                Accessible.role: Accessible.Heading
                                Accessible.name: card.spoken
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: card.initial
                                    size: 10
                                    weight: 600
                                    letterSpacing: 0.6
                                    color: card.today ? Ui.withAlpha(Theme.palette.background, 0.5)
                                                      : Theme.palette.inkMuted
                                }
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: card.day
                                    textStyle: Theme.titleLarge
                                    weight: 700
                                    heightFactor: 1.0
                                    color: card.today ? Theme.palette.background : Theme.palette.ink
                                }
                                AppText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: card.month
                                    size: 10
                                    letterSpacing: 0.2
                                    color: card.today ? Ui.withAlpha(Theme.palette.background, 0.45)
                                                      : Theme.palette.inkMuted
                                }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: 1
                            color: Theme.palette.line
                        }
                        Column {
                            x: 12
                            width: parent.width - 24
                            topPadding: 12
                            bottomPadding: 14
                            spacing: 14
                            Repeater {
                                model: card.slotRows
                                Column {
                                    id: slotSection
                                    required property var modelData
                                    width: parent.width
                                    spacing: 6
                                    Row {
                                        spacing: 6
                                        // Said in full: the label's short form reads as a word of its own.
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: slotSection.modelData.spoken
                                        Rectangle {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 5
                                            height: 5
                                            radius: 2.5
                                            color: slotSection.modelData.color
                                        }
                                        AppText {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: slotSection.modelData.label
                                            size: 9
                                            weight: 600
                                            letterSpacing: 1.0
                                            color: Theme.palette.inkMuted
                                            Accessible.ignored: true
                                        }
                                    }
                                    Repeater {
                                        model: slotSection.modelData.meals
                                        Rectangle {
                                            id: chip
                                            required property var modelData
                                            width: slotSection.width
                                            height: 44
                                            radius: 12
                                            color: Ui.withAlpha(slotSection.modelData.color, 0.08)
                                            border.width: 1
                                            border.color: Ui.withAlpha(slotSection.modelData.color, 0.25)
                                            FoodImage {
                                                width: 44
                                                height: 44
                                                radius: 11
                                                source: chip.modelData.imageUrl
                                                fallbackText: chip.modelData.fallbackLetter
                                                fit: RoundedImage.Contain
                                            }
                                            AppText {
                                                x: 44 + 8
                                                width: parent.width - x - 28
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: chip.modelData.name
                                                size: 10
                                                weight: 600
                                                heightFactor: 1.3
                                                letterSpacing: 0.1
                                                wrapMode: Text.WordWrap
                                                maximumLineCount: 2
                                                elide: Text.ElideRight
                                            }
                                            Tappable {
                                                objectName: "removeChip"
                                                anchors.right: parent.right
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: 12 + 16
                                                height: 12 + 16
                                                accessibleName: "Remove " + chip.modelData.name
                                                onActivated: root.viewModel.removeWeekMeal(card.index,
                                                                                           slotSection.modelData.slot,
                                                                                           chip.modelData.position)
                                                MaterialIcon {
                                                    anchors.centerIn: parent
                                                    codePoint: 0xF647
                                                    size: 12
                                                    color: Theme.palette.inkMuted
                                                }
                                            }
                                        }
                                    }
                                    Tappable {
                                        objectName: "addTile"
                                        width: parent.width
                                        height: 30
                                        focusRadius: 9
                                        accessibleName: "Add meal, " + slotSection.modelData.spoken.toLowerCase() + ", " + card.spoken
                                        onActivated: root.viewModel.addWeekMeal(card.index, slotSection.modelData.slot)
                                        Rectangle {
                                            anchors.fill: parent
                                            radius: 9
                                            color: "transparent"
                                            border.width: 1
                                            border.color: Theme.palette.line
                                        }
                                        MaterialIcon {
                                            anchors.centerIn: parent
                                            codePoint: 0xF537
                                            size: 14
                                            color: Theme.palette.inkMuted
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
