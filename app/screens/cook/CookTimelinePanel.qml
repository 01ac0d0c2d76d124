import QtQuick
import Larderly

// Under the top bar: closed, "TIMELINE" with the share of the timeline gone
// by; open, the whole timeline. A tap anywhere opens or closes it; its height
// follows over 280 ms.
Tappable {
    id: root

    required property CookScreenViewModel viewModel
    readonly property bool open: viewModel.timelineOpen

    accessibleName: "Timeline"
    checkable: true
    checked: open
    focusRadius: 12
    implicitHeight: open ? 4 + timeline.implicitHeight + 4 : 8 + closedRow.height + 8
    height: implicitHeight
    onActivated: viewModel.toggleTimeline()

    Behavior on height {
        NumberAnimation { duration: 280; easing.type: Easing.Bezier; easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1] }
    }

    // Solid, unlike the veil under the top bar: the lanes' labels and blocks
    // are small, and steps scrolled under them would show through.
    Rectangle {
        objectName: "timelineBackground"
        anchors.fill: parent
        color: Theme.palette.background
    }

    // The content is cut to the panel while its height follows; the focus
    // outline, drawn around the panel, is not.
    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: closedRow
            objectName: "timelineClosed"
            visible: !root.open
            x: 16
            y: 8
            width: root.width - 32
            height: 20
            AppText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: "TIMELINE"
                textStyle: Theme.labelSmall
                size: 10
                weight: 700
                letterSpacing: 1.2
                color: Theme.palette.inkMuted
            }
            Rectangle {
                objectName: "timelineBar"
                x: label.width + 10
                width: openIcon.x - 10 - x
                height: 3
                radius: 2
                anchors.verticalCenter: parent.verticalCenter
                color: Qt.rgba(Theme.palette.line.r, Theme.palette.line.g, Theme.palette.line.b, 0.5)
                Rectangle {
                    objectName: "timelineFill"
                    width: parent.width * root.viewModel.timelineProgress
                    height: parent.height
                    radius: 2
                    color: Theme.palette.primary
                }
            }
            MaterialIcon {
                id: openIcon
                x: parent.width - size
                anchors.verticalCenter: parent.verticalCenter
                codePoint: 0xF720
                size: 16
                color: Theme.palette.inkMuted
            }
        }

        CookTimeline {
            id: timeline
            objectName: "timeline"
            visible: root.open && shown
            x: 16
            y: 4
            width: root.width - 36
            lanes: root.viewModel.lanes
            rulerMinutes: root.viewModel.rulerMinutes
            totalMinutes: root.viewModel.timelineMinutes
            elapsedMinutes: root.viewModel.elapsedMinutes
        }
    }
}
