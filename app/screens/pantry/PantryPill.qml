import QtQuick
import Larderly

// A pill with an icon and a label under a gloss: dark ("Log a portion", "Mark
// used") or small and card-coloured ("Add").
Tappable {
    id: root

    property string label
    property int icon: 0
    property bool small: false

    accessibleName: label
    focusRadius: height / 2
    implicitWidth: content.implicitWidth + (small ? 24 : 44)
    implicitHeight: content.implicitHeight + (small ? 12 : 24)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.small ? Theme.palette.card : Theme.palette.primaryDeep
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.22) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: root.small ? 4 : 8
        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            codePoint: root.icon
            size: root.small ? 16 : 18
            color: root.small ? Theme.palette.ink : Theme.palette.onPrimary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: root.small ? Theme.labelMedium : Theme.labelLarge
            weight: 500
            color: root.small ? Theme.palette.ink : Theme.palette.onPrimary
        }
    }
}
