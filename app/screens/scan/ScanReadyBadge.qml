import QtQuick
import Larderly

// The number of ready scans, pulsing while shown.
Rectangle {
    id: root

    property int count: 0

    width: 44
    height: 44
    radius: 22
    color: Theme.palette.warning
    border.width: 2
    border.color: "black"
    Accessible.role: Accessible.StaticText
    Accessible.name: Ui.countLabel(count, "scan") + " ready"

    SequentialAnimation on opacity {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0.85; to: 1; duration: 700 }
        NumberAnimation { from: 1; to: 0.85; duration: 700 }
    }

    AppText {
        anchors.centerIn: parent
        text: root.count
        textStyle: Theme.labelSmall
        size: 13
        weight: 800
        letterSpacing: 0
        color: "white"
    }
}
