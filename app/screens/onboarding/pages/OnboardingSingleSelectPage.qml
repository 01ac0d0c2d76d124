pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// One answer from a list of rows, with optional icons. Tapping the selected
// row answers it again; there is no way to clear the answer.
FocusScope {
    id: root

    property string title
    property var options: []
    property string selected
    property bool showIcons: false

    signal chosen(string value)

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 0

            OnboardingQuestionTitle {
                width: parent.width
                text: root.title
            }
            Item { width: 1; height: 28 }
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
    }
}
