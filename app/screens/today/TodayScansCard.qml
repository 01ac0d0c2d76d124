pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Scans waiting for review: up to three stacked thumbnails, "SCANS READY" and
// the count line. A tap opens the batch review.
Tappable {
    id: root

    required property TodayViewModel viewModel

    implicitHeight: row.height + 32
    accessibleName: "Scans ready, " + viewModel.scansText
    focusRadius: 24
    onActivated: viewModel.openScans()

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Ui.withAlpha(Theme.palette.warning, 0.10)
    }

    Row {
        id: row
        x: 18
        y: 16
        width: parent.width - 34
        spacing: 14

        Item {
            objectName: "thumbs"
            anchors.verticalCenter: parent.verticalCenter
            width: 38 + 24 * Math.max(0, thumbs.count - 1)
            height: 38
            Repeater {
                id: thumbs
                model: root.viewModel.scanThumbs
                Rectangle {
                    id: thumb
                    required property int index
                    required property string name
                    required property bool hasResult
                    x: 24 * index
                    z: index
                    width: 38
                    height: 38
                    radius: 19
                    color: Theme.palette.background
                    Rectangle {
                        visible: !thumb.hasResult
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: width / 2
                        color: Theme.palette.surfaceMuted
                        MaterialIcon {
                            anchors.centerIn: parent
                            codePoint: 0xEF1E
                            size: 18
                            color: Theme.palette.inkMuted
                        }
                    }
                    IngredientAvatar {
                        visible: thumb.hasResult
                        anchors.centerIn: parent
                        name: thumb.name
                        size: 34
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 19
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.palette.background
                    }
                }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - x - 22 - 14
            spacing: 4
            AppText {
                text: "SCANS READY"
                textStyle: Theme.labelSmall
                size: 10
                weight: 700
                letterSpacing: 1.4
                color: Theme.palette.warning
            }
            AppText {
                objectName: "scansText"
                width: parent.width
                text: root.viewModel.scansText
                textStyle: Theme.headlineSmall
                elide: Text.ElideRight
            }
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            codePoint: 0xF63B
            size: 22
            mirrored: true
            color: Theme.palette.warning
        }
    }
}
