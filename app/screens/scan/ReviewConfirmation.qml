import QtQuick
import Larderly

// After the review: how many items went into the pantry, and where to go next.
Item {
    id: root

    property BatchReviewViewModel viewModel

    Column {
        anchors.centerIn: parent
        width: parent.width - 56
        spacing: 24
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 36
            color: Qt.rgba(0x34 / 255, 0xC7 / 255, 0x59 / 255, 0.12)
            MaterialIcon { anchors.centerIn: parent; codePoint: 0xF636; size: 36; color: "#34C759" }
        }
        AppText {
            objectName: "confirmedText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.viewModel.confirmedText
            textStyle: Theme.headlineSmall
            weight: 700
            heightFactor: 1.25
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        x: 28
        width: parent.width - 56
        spacing: 14
        Tappable {
            objectName: "suggestMeals"
            width: parent.width
            height: suggest.implicitHeight + 36
            focusRadius: height / 2
            accessibleName: "Suggest me meals"
            onActivated: root.viewModel.suggestMeals()
            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.palette.ink }
            AppText {
                id: suggest
                anchors.centerIn: parent
                text: "Suggest me meals"
                textStyle: Theme.labelLarge
                size: 16
                weight: 600
                color: Theme.palette.background
            }
        }
        Tappable {
            objectName: "goToPantry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: pantryText.implicitWidth + 24
            height: pantryText.implicitHeight + 20
            accessibleName: "Go to Pantry"
            onActivated: root.viewModel.goToPantry()
            AppText {
                id: pantryText
                anchors.centerIn: parent
                text: "Go to Pantry"
                textStyle: Theme.bodyMedium
                weight: 500
                color: Theme.palette.inkSoft
            }
        }
    }
}
