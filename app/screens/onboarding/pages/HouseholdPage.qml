import QtQuick
import Larderly

// How many people the user cooks for, 1 to 6, counted with two round buttons.
QuestionPage {
    id: root

    required property OnboardingFlowViewModel flow

    title: "Who are you\ncooking for?"
    scrolls: false

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        // In the middle of the height left under the title.
        y: (parent.height - height) / 2
        spacing: 0

        AppText {
            objectName: "householdCount"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.flow.householdSize
            textStyle: Theme.displayLarge
            weight: 700
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 4 }
        AppText {
            objectName: "householdLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.flow.householdLabel
            textStyle: Theme.bodyLarge
            color: Theme.palette.inkSoft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 32 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32
            CircleStepButton {
                objectName: "fewerPeople"
                codePoint: 0xF00F1
                accessibleName: "Fewer people"
                toldValue: root.flow.householdLabel
                enabled: root.flow.canRemovePerson
                onActivated: root.flow.removePerson()
            }
            CircleStepButton {
                objectName: "morePeople"
                codePoint: 0xF537
                accessibleName: "More people"
                toldValue: root.flow.householdLabel
                enabled: root.flow.canAddPerson
                onActivated: root.flow.addPerson()
            }
        }
    }
}
