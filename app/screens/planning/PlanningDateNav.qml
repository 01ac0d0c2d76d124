import QtQuick
import Larderly

// A back arrow, two centred lines and a forward arrow: the head of the day,
// week and month views. The arrows give no haptic.
Item {
    id: root

    property string label
    property string title
    property bool today: false
    // What the arrows step by, for screen readers ("day", "week", "month").
    property string unit

    signal back()
    signal forward()

    implicitHeight: Math.max(50, lines.height)

    Tappable {
        objectName: "previous"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 26 + 24
        height: 26 + 24
        accessibleName: "Previous " + root.unit
        onActivated: root.back()
        MaterialIcon {
            anchors.centerIn: parent
            codePoint: 0xF639
            size: 26
            mirrored: true
            color: Theme.palette.inkMuted
        }
    }

    Column {
        id: lines
        anchors.centerIn: parent
        spacing: 2
        AppText {
            objectName: "navLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            textStyle: Theme.labelSmall
            weight: 500
            letterSpacing: 1.6
            color: Theme.palette.inkMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            AppText {
                objectName: "navTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textStyle: Theme.headlineSmall
                weight: 600
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Rectangle {
                objectName: "todayBadge"
                visible: root.today
                anchors.verticalCenter: parent.verticalCenter
                width: badge.width + 14
                height: badge.height + 6
                radius: height / 2
                color: Ui.withAlpha(Theme.palette.primary, 0.10)
                Accessible.role: Accessible.StaticText
                Accessible.name: "Today"
                Accessible.ignored: !visible
                AppText {
                    id: badge
                    anchors.centerIn: parent
                    text: "TODAY"
                    size: 9
                    weight: 700
                    letterSpacing: 1.2
                    color: Theme.palette.primary
                }
            }
        }
    }

    Tappable {
        objectName: "next"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 26 + 24
        height: 26 + 24
        accessibleName: "Next " + root.unit
        onActivated: root.forward()
        MaterialIcon {
            anchors.centerIn: parent
            codePoint: 0xF63B
            size: 26
            mirrored: true
            color: Theme.palette.inkMuted
        }
    }
}
