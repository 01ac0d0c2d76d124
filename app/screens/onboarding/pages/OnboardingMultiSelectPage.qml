pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Several answers, as full-width rows or as chips in a wrap.
QuestionPage {
    id: root

    property var options: []
    property var selected: []
    property bool rows: true

    signal toggled(string value)

    Column {
        width: parent.width

        Column {
            visible: root.rows
            width: parent.width
            spacing: 10
            Repeater {
                model: root.rows ? root.options : []
                OnboardingAnswerRow {
                    required property var modelData
                    objectName: "option_" + modelData.value
                    width: parent.width
                    multiple: true
                    label: modelData.label
                    selected: root.selected.indexOf(modelData.value) >= 0
                    onActivated: root.toggled(modelData.value)
                }
            }
        }
        Flow {
            visible: !root.rows
            width: parent.width
            spacing: 8
            Repeater {
                model: root.rows ? [] : root.options
                OnboardingAnswerChip {
                    required property var modelData
                    objectName: "option_" + modelData.value
                    label: modelData.label
                    selected: root.selected.indexOf(modelData.value) >= 0
                    onActivated: root.toggled(modelData.value)
                }
            }
        }
    }
}
