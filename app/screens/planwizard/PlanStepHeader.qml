import QtQuick
import Larderly

// The title and subtitle at the top of each step of the plan wizard.
Column {
    id: root

    property string title
    property string subtitle

    leftPadding: 24
    rightPadding: 24
    topPadding: 8
    bottomPadding: 24
    spacing: 6

    EntranceFade {
        width: root.width - 48
        height: titleText.height
        AppText {
            id: titleText
            objectName: "stepTitle"
            width: parent.width
            text: root.title
            textStyle: Theme.displaySmall
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    EntranceFade {
        width: root.width - 48
        height: subtitleText.height
        delay: 60
        rise: 0
        AppText {
            id: subtitleText
            objectName: "stepSubtitle"
            width: parent.width
            text: root.subtitle
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
