import QtQuick
import Larderly

// "Device ID" with the install's id (or "—" until it has loaded); a tap copies
// it, and the copy icon turns into a check for a moment.
Tappable {
    id: root

    required property ProfileViewModel viewModel

    accessibleName: viewModel.deviceIdLoaded ? "Copy device ID" : "Device ID, not loaded"
    accessibleDescription: viewModel.deviceIdText
    focusRadius: 20
    implicitHeight: Math.max(28, texts.height) + 26

    MaterialIcon {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        codePoint: 0xF762
        size: 20
        color: Theme.palette.inkMuted
    }
    Column {
        id: texts
        x: 20 + 28 + 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 18 - 18 - 8
        spacing: 2
        AppText {
            text: "Device ID"
            width: parent.width
            textStyle: Theme.bodyLarge
            weight: 500
        }
        AppText {
            objectName: "deviceIdText"
            width: parent.width
            text: root.viewModel.deviceIdText
            textStyle: Theme.bodySmall
            font.family: "monospace"
            color: Theme.palette.inkMuted
            elide: Text.ElideRight
        }
    }
    Item {
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        MaterialIcon {
            objectName: "copyIcon"
            codePoint: 0xF66C
            size: 18
            color: Theme.palette.inkMuted
            opacity: root.viewModel.copied ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        MaterialIcon {
            objectName: "copiedIcon"
            codePoint: 0xF636
            size: 18
            color: Theme.palette.success
            opacity: root.viewModel.copied ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }

    onActivated: viewModel.copyDeviceId()
}
