import QtQuick
import Larderly

// "Review 3 scans" in a light pill.
Tappable {
    id: root

    property string label

    accessibleName: label
    focusRadius: height / 2
    implicitWidth: row.implicitWidth + 40
    implicitHeight: row.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.palette.background
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: Theme.palette.warning
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: Theme.labelLarge
            size: 14
            weight: 600
        }
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            codePoint: 0xF57A
            size: 16
            mirrored: true
            color: Theme.palette.ink
        }
    }
}
