pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// One answer from a list of rows, with optional icons. Tapping the selected
// row answers it again; there is no way to clear the answer.
QuestionPage {
    id: root

    property var options: []
    property string selected
    property bool showIcons: false

    signal chosen(string value)

    Column {
        width: parent.width
        spacing: 10
        Repeater {
            model: root.options
            OnboardingAnswerRow {
                required property var modelData
                required property int index
                objectName: "option_" + modelData.value
                width: parent.width
                label: modelData.label
                selected: root.selected === modelData.value
                iconCodePoint: root.showIcons ? modelData.icon : 0
                iconMirrored: modelData.mirrored
                onActivated: root.chosen(modelData.value)
            }
        }
    }
}
