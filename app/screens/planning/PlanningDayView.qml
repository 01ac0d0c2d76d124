pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The day view: the selected day with its arrows, then the four meal slots,
// each with its planned meals and "Add another", or one "Add meal" tile.
Item {
    id: root

    required property PlanningViewModel viewModel

    PlanningDateNav {
        id: nav
        objectName: "dayNav"
        x: 8
        width: parent.width - 16
        label: root.viewModel.dayWeekday
        title: root.viewModel.dayTitle
        today: root.viewModel.dayIsToday
        unit: "day"
        onBack: root.viewModel.previousDay()
        onForward: root.viewModel.nextDay()
    }

    Flickable {
        id: list
        objectName: "dayList"
        anchors.top: nav.bottom
        anchors.topMargin: 28
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: sections.height + 100
        clip: true
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: sections
            x: 20
            width: list.width - 40
            spacing: 28
            Repeater {
                model: root.viewModel.mealSlots
                Column {
                    id: section
                    required property var modelData
                    readonly property var meals: root.viewModel.dayMeals(modelData.slot)
                    objectName: "section" + modelData.slot
                    property bool addingFirst: false
                    width: sections.width
                    spacing: 12

                    Row {
                        spacing: 8
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: section.modelData.color
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: section.modelData.sectionTitle
                            textStyle: Theme.labelSmall
                            weight: 500
                            letterSpacing: 1.6
                            color: Theme.palette.inkMuted
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: section.meals
                            // The first meal of the section, chosen through the
                            // add tile, takes that tile's focus (PlanningMealCard.fresh).
                            onItemAdded: (index, card) => {
                                card.fresh = section.addingFirst
                                section.addingFirst = false
                            }
                            PlanningMealCard {
                                width: section.width
                                height: implicitHeight
                                onRemove: position => root.viewModel.removeMeal(section.modelData.slot, position)
                            }
                        }
                    }
                    Tappable {
                        objectName: "addMeal"
                        visible: !section.meals || section.meals.count === 0
                        width: parent.width
                        height: 66
                        focusRadius: 18
                        accessibleName: "Add meal, " + section.modelData.sheetWord
                        onActivated: {
                            section.addingFirst = true
                            root.viewModel.addMeal(section.modelData.slot)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: "transparent"
                            border.width: 1.5
                            border.color: Theme.palette.line
                        }
                        Row {
                            anchors.centerIn: parent
                            spacing: 10
                            Rectangle {
                                width: 26
                                height: 26
                                radius: 13
                                color: "transparent"
                                border.width: 1.5
                                border.color: Theme.palette.inkMuted
                                MaterialIcon {
                                    anchors.centerIn: parent
                                    codePoint: 0xF537
                                    size: 16
                                    color: Theme.palette.inkMuted
                                }
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Add meal"
                                textStyle: Theme.bodyMedium
                                color: Theme.palette.inkMuted
                            }
                        }
                    }
                    Tappable {
                        objectName: "addAnother"
                        visible: !!section.meals && section.meals.count > 0
                        width: parent.width
                        height: 40
                        focusRadius: 14
                        accessibleName: "Add another, " + section.modelData.sheetWord
                        onActivated: root.viewModel.addMeal(section.modelData.slot)
                        Rectangle {
                            anchors.fill: parent
                            radius: 14
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.palette.line
                        }
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            MaterialIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                codePoint: 0xF537
                                size: 16
                                color: Theme.palette.inkMuted
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Add another"
                                textStyle: Theme.bodySmall
                                color: Theme.palette.inkMuted
                            }
                        }
                    }
                }
            }
        }
    }
}
