import QtQuick
import Larderly

// A small capitals label of a review card; flagged, it asks for a double-check.
Row {
    id: root

    property string text
    property bool flagged: false

    spacing: 6
    AppText {
        text: root.text
        textStyle: Theme.labelSmall
        size: 10
        weight: 700
        letterSpacing: 1.2
        color: Theme.palette.inkMuted
    }
    Row {
        visible: root.flagged
        spacing: 4
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; codePoint: 0xF02A0; size: 12; color: Theme.palette.warning }
        AppText {
            text: "double-check"
            textStyle: Theme.labelSmall
            size: 10
            weight: 700
            letterSpacing: 0.4
            color: Theme.palette.warning
            Accessible.role: Accessible.StaticText
            Accessible.name: root.text.toLowerCase() + ": double-check"
        }
    }
}
