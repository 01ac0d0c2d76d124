pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// Where the user heard of the app (kept for analytics only).
QuestionPage {
    id: root

    property var options: []
    property string selected

    signal chosen(string id)

    title: "Where did you\nhear about us?"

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
