import QtQuick
import Larderly

// "Household" with the size in words and a stepper (1 to 20) on the right.
// The row itself is not tappable; its two buttons are.
Item {
    id: root

    required property ProfileViewModel viewModel
    // What either stepper button tells once the size has changed.
    readonly property string toldSize: "Household " + viewModel.household

    implicitHeight: 24 + Math.max(32, texts.height) + 1

    MaterialIcon {
        id: icon
        x: 20 + 4
        anchors.verticalCenter: texts.verticalCenter
        codePoint: 0xF005D
        size: 20
        color: Theme.palette.primary
    }
    Column {
        id: texts
        x: 20 + 28 + 12
        y: 12
        width: stepper.x - x - 8
        spacing: 2
        AppText {
            text: "Household"
            width: parent.width
            textStyle: Theme.bodyLarge
            weight: 500
            elide: Text.ElideRight
        }
        AppText {
            objectName: "householdText"
            text: root.viewModel.householdText
            width: parent.width
            textStyle: Theme.bodySmall
            color: Theme.palette.inkMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: "Household, " + text
        }
    }
    Row {
        id: stepper
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: texts.verticalCenter

        ProfileStepButton {
            objectName: "fewerPeople"
            codePoint: 0xF00F1
            accessibleName: "Fewer people"
            toldValue: root.toldSize
            enabled: root.viewModel.canDecreaseHousehold
            onActivated: root.viewModel.decreaseHousehold()
        }
        AppText {
            objectName: "householdCount"
            width: 36
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.viewModel.household
            textStyle: Theme.titleLarge
            weight: 600
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ProfileStepButton {
            objectName: "morePeople"
            codePoint: 0xF537
            accessibleName: "More people"
            toldValue: root.toldSize
            enabled: root.viewModel.canIncreaseHousehold
            onActivated: root.viewModel.increaseHousehold()
        }
    }

    ProfileDivider {}
}
