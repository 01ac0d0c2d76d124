import QtQuick
import Larderly

// The shell's floating button: a 56 circle in the primary colour with an icon,
// and either an attention dot (resume) or a count badge (plan). A screen
// reader says what it does (`accessibleName`) and reads the badge by `badgeName`.
Tappable {
    id: root

    property int codePoint: 0
    property int iconSize: 22
    property bool showDot: false
    property string badgeText: ""
    property string badgeName: ""

    focusRadius: width / 2
    width: 56
    height: 56

    BoxShadow {
        anchors.fill: circle
        anchors.margins: -margin
        color: Theme.palette.shadow
        blurRadius: 8
        offsetY: 4
        radius: 28
    }

    Rectangle {
        id: circle
        anchors.fill: parent
        radius: width / 2
        color: Theme.palette.primary
    }

    MaterialIcon {
        objectName: "icon"
        anchors.centerIn: parent
        codePoint: root.codePoint
        size: root.iconSize
        color: Theme.palette.background
    }

    Rectangle {
        objectName: "dot"
        visible: root.showDot
        x: root.width - 6 - width
        y: 6
        width: 10
        height: 10
        radius: 5
        color: Theme.palette.warning
        border.width: 2
        border.color: Theme.palette.primary
    }

    Rectangle {
        objectName: "badge"
        visible: root.badgeText !== ""
        width: Math.max(20, count.implicitWidth + 12)
        height: Math.max(20, count.implicitHeight + 4)
        x: root.width + 4 - width
        y: -4
        radius: height / 2
        color: Theme.palette.accent
        border.width: 2
        border.color: Theme.palette.background
        Accessible.role: Accessible.StaticText
        Accessible.name: root.badgeName
        Accessible.ignored: !visible

        AppText {
            id: count
            objectName: "badgeText"
            anchors.centerIn: parent
            text: root.badgeText
            textStyle: Theme.labelSmall
            color: Theme.palette.onAccent
            size: 10
            weight: 700
            heightFactor: 1.0
        }
    }
}
