pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Where the user heard of the app (kept for analytics only).
FocusScope {
    id: root

    property var options: []
    property string selected

    signal chosen(string id)

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48

            OnboardingQuestionTitle {
                width: parent.width
                text: "Where did you\nhear about us?"
            }
            Item { width: 1; height: 28 }
            Column {
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.options
                    ReferralCard {
                        required property var modelData
                        objectName: "referral_" + modelData.id
                        width: parent.width
                        option: modelData
                        selected: root.selected === modelData.id
                        onActivated: root.chosen(modelData.id)
                    }
                }
            }
        }
    }
}
