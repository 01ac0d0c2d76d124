import QtQuick
import Larderly

// The TODAY card: the one thing to eat or use first, and its action.
Rectangle {
    id: root

    property PantryScreenViewModel viewModel

    implicitHeight: column.height + 44
    radius: 24
    color: Theme.palette.card

    Column {
        id: column
        x: 24
        y: 22
        width: parent.width - 46
        AppText {
            text: "TODAY"
            textStyle: Theme.labelSmall
            weight: 600
            letterSpacing: 1.6
            color: root.viewModel.todayUrgent ? Theme.palette.warning : Theme.palette.inkMuted
            // Said with the title: "Today: …".
            Accessible.ignored: true
        }
        Item { width: 1; height: 10 }
        AppText {
            objectName: "todayTitle"
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.viewModel.todayTitle
            textStyle: Theme.headlineSmall
            Accessible.role: Accessible.Heading
            Accessible.name: "Today: " + text
        }
        Item { width: 1; height: 6 }
        AppText {
            objectName: "todaySubtitle"
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.viewModel.todaySubtitle
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 18; visible: pill.visible }
        PantryPill {
            id: pill
            objectName: "todayPill"
            visible: root.viewModel.todayPill !== ""
            label: root.viewModel.todayPill
            icon: 0xF52C
            onActivated: root.viewModel.todayAction()
        }
    }
}
