import QtQuick
import Larderly

// A round minus or plus of the item sheets; greyed and inert while not usable
// (its spoken name says so).
Tappable {
    id: root

    property int icon: 0
    property string label
    property bool usable: true

    width: 52
    height: 52
    focusRadius: 26
    accessibleName: usable ? label : label + " (unavailable)"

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
