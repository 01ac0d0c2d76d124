import QtQuick
import Larderly

// A row of a profile group: an icon in a 28 px box (none leaves the box
// empty), the label, an optional summary under it (one line, or
// `summaryLines`, then an ellipsis) and a chevron. A screen reader hears the
// label and the summary.
Tappable {
    id: root

    property int icon: 0
    property color iconColor: Theme.palette.ink
    property string label
    property string summary
    property int summaryLines: 1
    // The group's last row draws no divider.
    property bool last: false

    readonly property bool hasSummary: summary !== ""

    accessibleName: hasSummary ? label + ", " + summary : label
    focusRadius: 20
    implicitHeight: content.height + (hasSummary ? 26 : 32) + (last ? 0 : 1)

    Item {
        id: content
        x: 20
        y: root.hasSummary ? 13 : 16
        width: root.width - 38
        height: Math.max(28, texts.height)

        Item {
            id: iconBox
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            MaterialIcon {
                anchors.centerIn: parent
                visible: root.icon !== 0
                codePoint: root.icon
                size: root.hasSummary ? 20 : 22
                color: root.iconColor
            }
        }
        Column {
            id: texts
            anchors.left: iconBox.right
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: root.hasSummary ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                objectName: "label"
                width: parent.width
                text: root.label
                textStyle: Theme.bodyLarge
                weight: 500
                elide: Text.ElideRight
            }
            AppText {
                objectName: "summary"
                visible: root.hasSummary
                width: parent.width
                text: root.summary
                textStyle: Theme.bodySmall
                color: Theme.palette.inkMuted
                wrapMode: Text.Wrap
                maximumLineCount: root.summaryLines
                elide: Text.ElideRight
            }
        }
        MaterialIcon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            codePoint: 0xF63B
            mirrored: true
            size: 22
            color: Theme.palette.inkMuted
        }
    }

    ProfileDivider {
        visible: !root.last
    }
}
