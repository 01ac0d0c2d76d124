import QtQuick
import Larderly

// One place the user may have heard of the app: its icon in the alert colour
// and its name, tinted by the selection tween. There is no way to deselect.
Tappable {
    id: root

    property var option
    property bool selected: false
    readonly property real t: tween.t
    readonly property color accent: Theme.palette.primaryDeep

    accessibleName: option.label
    accessibleRole: Accessible.RadioButton
    checkable: true
    checked: selected
    focusRadius: 18
    implicitHeight: 55

    OnboardingSelectionTween {
        id: tween
        selected: root.selected
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: OnboardingLook.tint(root.accent, root.t)
        border.width: 1.5
        border.color: OnboardingLook.lerp(Theme.palette.line, root.accent, root.t)
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        Item {
            width: 35
            height: 35
            anchors.verticalCenter: parent.verticalCenter
            SvgIcon {
                visible: root.option.icon !== ""
                anchors.centerIn: parent
                width: root.option.iconSize
                height: root.option.iconSize
                source: root.option.icon
                color: Theme.palette.danger
            }
            Row {
                visible: root.option.icon === ""
                anchors.centerIn: parent
                spacing: 4
                Repeater {
                    model: 3
                    Rectangle {
                        width: 5
                        height: 5
                        radius: 2.5
                        color: Theme.palette.danger
                    }
                }
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.option.label
            textStyle: Theme.bodyLarge
            weight: 500
            color: OnboardingLook.lerp(Theme.palette.ink, root.accent, root.t)
        }
    }
}
