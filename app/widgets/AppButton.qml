import QtQuick
import Larderly

// The app's primary pill button. Disabled (`enabled: false`, or `canAct:
// false`) it shows its pill at 45 % alpha and ignores taps. A tap (or Space, Enter, the accessibility
// bus's press) gives a medium haptic, then `tapped`. A screen reader says its label.
Tappable {
    id: root

    property string label
    property color fillColor: Theme.palette.primary
    property color contentColor: Theme.palette.onPrimary
    property real fontSize: 15
    // Opacity of the white highlight over the upper half; 0 draws none.
    property real sheen: 0
    // Code points of optional icons before and after the label (0: none).
    property int leadingIcon: 0
    property int trailingIcon: 0

    // As wide as its label and icons need, with its padding: a button that
    // hugs its content sets `width: naturalWidth`.
    readonly property real naturalWidth: Math.ceil(naturalLabel.advanceWidth) + 32
                                         + (leadingIcon !== 0 ? 24 : 0) + (trailingIcon !== 0 ? 24 : 0)

    signal tapped()

    accessibleName: label
    focusRadius: height / 2
    implicitHeight: 56
    implicitWidth: parent ? parent.width : content.implicitWidth + 32

    Rectangle {
        id: pill
        objectName: "pill"
        anchors.fill: parent
        radius: height / 2
        color: Ui.buttonPillColor(root.fillColor, root.enabled && root.canAct)
    }

    Rectangle {
        objectName: "sheen"
        anchors.fill: parent
        radius: height / 2
        visible: root.sheen > 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, root.sheen) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
            GradientStop { position: 1.0; color: Qt.rgba(1, 1, 1, 0) }
        }
    }

    TextMetrics {
        id: naturalLabel
        font: Theme.labelLarge.fontFor(root.fontSize, 500)
        text: root.label
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6

        MaterialIcon {
            visible: root.leadingIcon !== 0
            anchors.verticalCenter: parent.verticalCenter
            codePoint: root.leadingIcon
            size: 18
            color: root.contentColor
        }
        AppText {
            id: labelText
            objectName: "label"
            // The room beside the padding and the icons.
            readonly property real room: root.width - 32 - (root.leadingIcon !== 0 ? 24 : 0)
                                         - (root.trailingIcon !== 0 ? 24 : 0)
            anchors.verticalCenter: parent.verticalCenter
            // A label too wide for a narrow button shrinks to fit; past the
            // smallest size it is cut at the room.
            width: Math.min(implicitWidth, room)
            text: root.label
            textStyle: Theme.labelLarge
            size: Ui.fittingFontSize(root.fontSize, naturalLabel.advanceWidth, room)
            weight: 500
            color: root.contentColor
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            clip: true
        }
        MaterialIcon {
            visible: root.trailingIcon !== 0
            anchors.verticalCenter: parent.verticalCenter
            codePoint: root.trailingIcon
            size: 18
            color: root.contentColor
        }
    }

    onActivated: {
        Haptics.mediumImpact()
        root.tapped()
    }
}
