import QtQuick
import Larderly

// The planning calendar, opened on a day ("2025-03-31"): the close button and
// the Day / Week / Month pill, then the view of the chosen mode. A change of
// mode cross-fades over 240 ms; a change of day inside the day view does not.
ScreenScaffold {
    id: root

    property string initialDate
    readonly property alias viewModel: vm

    navigation: ScreenScaffold.Close
    floatingNavigation: true
    // A card-coloured circle with a soft shadow, like the mode pill, on the pill's line.
    navigationButton.y: pill.y + (pill.height - navigationButton.height) / 2
    navigationButton.diameter: 36
    navigationButton.fillColor: Theme.palette.card
    navigationButton.iconColor: Theme.palette.inkSoft
    navigationButton.raised: true

    PlanningViewModel {
        id: vm
        initialDate: root.initialDate
        planning: Planning
        recipes: Recipes
        clock: AppClock
        haptics: Haptics
        theme: Theme
        onShowAddMealSheet: (day, slot) => Navigator.showAddMealSheet(day, slot)
    }

    // The mode pill, centred on the close button's line.
    BoxShadow {
        anchors.fill: pill
        anchors.margins: -margin
        color: Ui.withAlpha(Theme.palette.shadow, 0.06)
        blurRadius: 8
        offsetY: 2
        radius: pill.radius
    }
    Rectangle {
        id: pill
        objectName: "modePill"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: segments.width + 8
        height: segments.height + 8
        radius: height / 2
        color: Theme.palette.card
        Accessible.role: Accessible.PageTabList
        Accessible.name: "View"

        Row {
            id: segments
            x: 4
            y: 4
            Repeater {
                model: vm.modeSegments
                Tappable {
                    id: segment
                    required property int index
                    required property var modelData
                    objectName: "mode" + segment.modelData.label
                    width: label.width + 28
                    height: label.height + 14
                    focusRadius: height / 2
                    accessibleRole: Accessible.PageTab
                    checked: segment.modelData.selected
                    accessibleName: segment.modelData.label
                    onActivated: vm.selectMode(segment.index)
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: segment.modelData.selected ? Theme.palette.ink : "transparent"
                        Behavior on color { ColorAnimation { duration: 180 } }
                    }
                    AppText {
                        id: label
                        anchors.centerIn: parent
                        text: segment.modelData.label
                        size: 12
                        weight: 600
                        letterSpacing: 0.4
                        color: segment.modelData.selected ? Theme.palette.background : Theme.palette.inkMuted
                    }
                }
            }
        }
    }

    FadeSwitcher {
        id: views
        objectName: "views"
        anchors.top: pill.bottom
        anchors.topMargin: 14
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        duration: 240
        index: vm.mode
        components: [dayView, weekView, monthView]
        focusOnSwitch: true
    }

    Component {
        id: dayView
        PlanningDayView { viewModel: vm }
    }
    Component {
        id: weekView
        PlanningWeekView { viewModel: vm }
    }
    Component {
        id: monthView
        PlanningMonthView { viewModel: vm }
    }
}
