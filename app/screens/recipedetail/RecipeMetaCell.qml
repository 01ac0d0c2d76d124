import QtQuick
import Larderly

// A label over a value (the action card's meta row, the page's macro board),
// read as one text: "Calories 420".
Column {
    id: root

    property string label
    property string value
    property appTextStyle valueStyle: Theme.titleMedium
    property real labelSpacing: 0.4

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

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
    }
}
