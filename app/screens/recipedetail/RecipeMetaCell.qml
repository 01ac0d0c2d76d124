import QtQuick
import Larderly

// A label over a value (the action card's meta row, the page's macro board).
Column {
    id: root

    property string label
    property string value
    property appTextStyle valueStyle: Theme.titleMedium
    property real labelSpacing: 0.4

    spacing: 4

    AppText {
        text: root.label
        textStyle: Theme.labelSmall
        color: Theme.palette.inkMuted
        letterSpacing: root.labelSpacing
    }
    AppText {
        text: root.value
        textStyle: root.valueStyle
        weight: 600
        Accessible.role: Accessible.StaticText
        Accessible.name: root.label + " " + root.value
    }
}
