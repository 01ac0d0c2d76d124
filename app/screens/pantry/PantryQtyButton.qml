import QtQuick
import Larderly

// A round minus or plus of the item sheets; greyed and disabled while not usable
// (out of the Tab chain; one that held the focus hands it on).
Tappable {
    id: root

    property int icon: 0
    property string label
    property bool usable: true

    width: 52
    height: 52
    focusRadius: 26
    enabled: usable
    accessibleName: label

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.usable ? Theme.palette.card : Theme.palette.line
    }
    MaterialIcon {
        anchors.centerIn: parent
        codePoint: root.icon
        size: 24
        color: root.usable ? Theme.palette.ink : Theme.palette.inkMuted
    }
}
