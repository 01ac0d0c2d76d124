import QtQuick
import Larderly

// One answer as a full-width row: single answers (radio, optional icon) and
// multiple answers (check box), tinted by the selection tween.
Tappable {
    id: root

    property string label
    property bool selected: false
    property bool multiple: false
    property int iconCodePoint: 0
    property bool iconMirrored: false
    readonly property color accent: multiple ? Theme.palette.primary : Theme.palette.primaryDeep
    readonly property real t: tween.t

    accessibleName: label
    accessibleRole: multiple ? Accessible.CheckBox : Accessible.RadioButton
    checkable: true
    checked: selected
    focusRadius: 18
    implicitHeight: content.implicitHeight + (multiple ? 32 : 36)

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
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: root.multiple ? 18 : 20
        anchors.rightMargin: root.multiple ? 18 : 20
        spacing: 14

        Rectangle {
            visible: root.multiple
            width: 22
            height: 22
            radius: 6
            anchors.verticalCenter: parent.verticalCenter
            color: Ui.withAlpha(root.accent, 0.12 * root.t)
            border.width: 1.5
            border.color: OnboardingLook.lerp(Theme.palette.line, root.accent, root.t)
            MaterialIcon {
                anchors.centerIn: parent
                codePoint: 0xF636
                size: 13
                color: root.accent
                opacity: root.t
            }
        }
        MaterialIcon {
            visible: root.iconCodePoint !== 0
            anchors.verticalCenter: parent.verticalCenter
            codePoint: root.iconCodePoint
            mirrored: root.iconMirrored
            size: 20
            color: OnboardingLook.lerp(Theme.palette.inkMuted, root.accent, root.t)
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - x
            text: root.label
            textStyle: Theme.bodyLarge
            weight: 500
            color: OnboardingLook.lerp(Theme.palette.ink, root.accent, root.t)
            wrapMode: Text.WordWrap
        }
    }
}
