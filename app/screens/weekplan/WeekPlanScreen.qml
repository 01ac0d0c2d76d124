pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// After a cook: the cooked portions spread over the seven days from today,
// one strip per recipe, moved by taps on the days. Nothing is stored; the
// chevron and "Done" close the page and the spread is forgotten.
ScreenScaffold {
    id: root

    // The cooked plan: a cookedPlan (its recipes with their portions).
    property cookedPlan plan
    readonly property alias viewModel: vm
    property real topInset: 0

    objectName: "weekPlanner"
    navigation: ScreenScaffold.None

    WeekPlanViewModel {
        id: vm
        plan: root.plan
        haptics: Haptics
        clock: AppClock
        onCloseRequested: if (root.route) root.route.close(undefined)
    }

    Tappable {
        id: chevron
        objectName: "closeButton"
        x: 20
        y: root.topInset + 8
        width: 40
        height: 40
        focusRadius: 20
        accessibleName: "Close"
        onActivated: vm.close()
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.palette.card
        }
        MaterialIcon {
            anchors.centerIn: parent
            codePoint: 0xF720
            size: 20
            color: Theme.palette.ink
        }
    }

    Flickable {
        id: page
        objectName: "planner"
        y: chevron.y + chevron.height + 8
        width: parent.width
        height: doneBar.y - y
        contentWidth: width
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            width: page.width
            topPadding: 8
            bottomPadding: 24

            EntranceFade {
                x: 24
                width: parent.width - 48
                height: title.height
                rise: 8
                AppText {
                    id: title
                    objectName: "plannerTitle"
                    width: parent.width
                    text: "Plan your week"
                    textStyle: Theme.displaySmall
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Item { width: 1; height: 6 }
            EntranceFade {
                x: 24
                width: parent.width - 48
                height: summary.height
                delay: 60
                rise: 0
                AppText {
                    id: summary
                    objectName: "summary"
                    width: parent.width
                    text: vm.summary
                    textStyle: Theme.bodyMedium
                    color: Theme.palette.inkSoft
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Item { width: 1; height: 24 }
            Repeater {
                model: vm.strips
                EntranceFade {
                    id: strip
                    required property int index
                    required property string name
                    required property string imageUrl
                    required property string fallbackLetter
                    required property string status
                    required property bool allPlaced
                    required property var days
                    x: 20
                    width: body.width - 40
                    height: stripView.height + 24
                    delay: index * 90
                    rise: 8
                    WeekPlanStripView {
                        id: stripView
                        width: parent.width
                        name: strip.name
                        imageUrl: strip.imageUrl
                        fallbackLetter: strip.fallbackLetter
                        status: strip.status
                        allPlaced: strip.allPlaced
                        days: strip.days
                        onDayTapped: day => vm.tapDay(strip.index, day)
                    }
                }
            }
        }
    }

    // A pill of its own: "Done" gives only its selection click.
    Tappable {
        id: doneBar
        objectName: "doneButton"
        x: 20
        width: parent.width - 40
        height: 18 + doneLabel.implicitHeight + 18
        y: parent.height - 20 - height
        focusRadius: height / 2
        accessibleName: doneLabel.text
        onActivated: vm.done()
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.palette.ink
            opacity: doneBar.pressed ? 0.85 : 1
        }
        AppText {
            id: doneLabel
            anchors.centerIn: parent
            text: "Done"
            textStyle: Theme.labelLarge
            size: 15
            weight: 500
            color: Theme.palette.background
        }
    }
}
