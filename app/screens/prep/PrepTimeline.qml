import QtQuick
import Larderly

// "COOKED 12 Mar - - ( 2d ) - - EXPIRES 16 Mar": warning colours at a day left or less.
Rectangle {
    id: root

    required property PrepDetailViewModel viewModel
    readonly property color tone: viewModel.urgent ? Theme.palette.warning : Theme.palette.inkMuted

    implicitHeight: Math.max(cooked.height, expires.height) + 28
    radius: 16
    color: Theme.palette.card

    Column {
        id: cooked
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: "Cooked " + root.viewModel.cookedText
        AppText {
            text: "COOKED"
            textStyle: Theme.labelSmall
            size: 10
            letterSpacing: 1.2
            color: Theme.palette.inkMuted
        }
        AppText {
            objectName: "cookedText"
            text: root.viewModel.cookedText
            textStyle: Theme.titleSmall
        }
    }

    Row {
        id: middle
        anchors.left: cooked.right
        anchors.right: expires.left
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        DashLine {
            anchors.verticalCenter: parent.verticalCenter
            width: (middle.width - pill.width - 12) / 2
            height: 2
            color: Theme.palette.line
        }
        Rectangle {
            id: pill
            objectName: "daysPill"
            anchors.verticalCenter: parent.verticalCenter
            width: pillText.width + 16
            height: pillText.height + 6
            radius: 20
            color: root.viewModel.urgent ? Ui.withAlpha(Theme.palette.warning, 0.12) : Theme.palette.surfaceMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: root.viewModel.pillText
            AppText {
                id: pillText
                anchors.centerIn: parent
                text: root.viewModel.pillText
                textStyle: Theme.labelSmall
                size: 10
                weight: 600
                color: root.tone
            }
        }
        DashLine {
            anchors.verticalCenter: parent.verticalCenter
            width: (middle.width - pill.width - 12) / 2
            height: 2
            color: Theme.palette.line
        }
    }

    Column {
        id: expires
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: "Expires " + root.viewModel.expiresText
        AppText {
            anchors.right: parent.right
            text: "EXPIRES"
            textStyle: Theme.labelSmall
            size: 10
            letterSpacing: 1.2
            color: root.tone
        }
        AppText {
            objectName: "expiresText"
            anchors.right: parent.right
            text: root.viewModel.expiresText
            textStyle: Theme.titleSmall
            weight: root.viewModel.urgent ? 600 : textStyle.weight
            color: root.viewModel.urgent ? Theme.palette.warning : Theme.palette.ink
        }
    }
}
