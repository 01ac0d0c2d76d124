pragma ComponentBehavior: Bound
import QtQuick
import Larderly

// A promise, a figure and a testimonial that answer the user's goal.
FocusScope {
    id: root

    property string goal
    readonly property var content: OnboardingLook.socialProof(goal)

    Column {
        id: top
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 8

        AppText {
            objectName: "headline"
            width: parent.width
            text: root.content.headline
            textStyle: Theme.headlineMedium
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppText {
            width: parent.width
            text: root.content.statistic
            textStyle: Theme.bodyLarge
            color: Theme.palette.inkSoft
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    ListView {
        anchors.top: top.bottom
        anchors.topMargin: 28
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48
        spacing: 12
        clip: true
        model: root.content.testimonials
        delegate: TestimonialCard {
            required property var modelData
            width: ListView.view.width
            testimonial: modelData
        }
    }
}
