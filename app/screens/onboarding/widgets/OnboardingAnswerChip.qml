import QtQuick
import Larderly

// One answer of a multiple choice as a pill in a wrap.
Tappable {
    id: root

    property string label
    property bool selected: false
    readonly property color accent: Theme.palette.primary
    readonly property real t: tween.t

    accessibleName: label
    accessibleRole: Accessible.CheckBox
    checkable: true
    checked: selected
    focusRadius: height / 2
    implicitWidth: text.implicitWidth + 32
    implicitHeight: text.implicitHeight + 20

    OnboardingSelectionTween {
        id: tween
        selected: root.selected
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: OnboardingLook.tint(root.accent, root.t)
        border.width: 1.5
        border.color: OnboardingLook.lerp(Theme.palette.line, root.accent, root.t)
    }
    AppText {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.labelLarge
        weight: 500
        color: OnboardingLook.lerp(Theme.palette.ink, root.accent, root.t)
    }
}
