pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// The session on four lanes against a minute ruler, with a marker at the
// elapsed time. The lanes and ruler come from the view model once per
// session; a tick moves only the marker.
Item {
    id: root

    required property var lanes         // list<cookTimelineLane>
    required property var rulerMinutes  // list<int>
    required property int totalMinutes
    required property real elapsedMinutes

    readonly property real labelWidth: 56
    readonly property real trackWidth: Math.max(0, width - labelWidth)
    readonly property bool shown: lanes.length > 0 && totalMinutes > 0

    implicitHeight: shown ? 18 + 8 + 122 : 0
    visible: shown

    // The ruler: labels may stand out over its ends.
    Item {
        objectName: "ruler"
        x: root.labelWidth
        width: root.trackWidth
        height: 18
        Repeater {
            model: root.rulerMinutes
            AppText {
                required property int modelData
                x: CookTimelineGeometry.rulerLabelX(modelData, root.totalMinutes, root.trackWidth)
                width: 32
                text: modelData + "m"
                textStyle: Theme.labelSmall
                size: 10
                weight: 500
                letterSpacing: 0.4
                color: Theme.palette.inkMuted
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Item {
        id: laneArea
        objectName: "laneArea"
        y: 18 + 8
        width: root.width
        height: 122
        clip: true

        Column {
            spacing: 6
            Repeater {
                model: root.lanes
                Item {
                    id: lane
                    required property var modelData
                    width: root.width
                    height: 26
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.label + ", " + Ui.countLabel(modelData.tasks.length, "block")
                    AppText {
                        width: root.labelWidth
                        anchors.verticalCenter: parent.verticalCenter
                        text: lane.modelData.label
                        textStyle: Theme.labelSmall
                        size: 11
                        weight: 700
                        letterSpacing: 1.2
                        color: CookTimelineGeometry.laneColor(lane.modelData.lane, Theme.palette)
                    }
                    Item {
                        x: root.labelWidth
                        width: root.trackWidth
                        height: parent.height
                        clip: true
                        Rectangle {
                            y: 12
                            width: parent.width
                            height: 2
                            radius: 2
                            color: Theme.palette.line
                            opacity: 0.6
                        }
                        Repeater {
                            model: lane.modelData.tasks
                            Rectangle {
                                id: block
                                required property var modelData
                                objectName: "block"
                                x: CookTimelineGeometry.blockX(modelData.startMinute, root.totalMinutes, root.trackWidth)
                                y: 1
                                width: CookTimelineGeometry.blockWidth(modelData.durationMinutes, root.totalMinutes, root.trackWidth)
                                height: 24
                                radius: 8
                                color: CookTimelineGeometry.recipeColor(modelData.colorIndex, Theme.palette)
                                AppText {
                                    visible: block.modelData.showLabel
                                    x: 8
                                    width: parent.width - 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: block.modelData.label
                                    textStyle: Theme.labelSmall
                                    size: 10
                                    weight: 700
                                    letterSpacing: 0.2
                                    color: Theme.palette.background
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                        }
                    }
                }
            }
        }

        // The now marker, over the tracks only.
        Item {
            objectName: "marker"
            x: root.labelWidth + CookTimelineGeometry.markerX(root.elapsedMinutes, root.totalMinutes, root.trackWidth)
            height: parent.height
            Rectangle {
                x: -0.75
                y: -2
                width: 1.5
                height: laneArea.height + 4
                color: Theme.palette.warning
            }
            Rectangle {
                x: -4
                y: -6
                width: 8
                height: 8
                radius: 4
                color: Theme.palette.warning
            }
        }
    }
}
