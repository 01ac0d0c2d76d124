import QtQuick
import Larderly

// A planned meal of the day view: picture, name and meta line, and the
// remove button. It fades in rising 6 points.
Rectangle {
    id: root

    required property int position
    required property string name
    required property string meta
    required property string imageUrl
    required property string fallbackLetter

    // Made for the meal just chosen where the add tile was, which went: its
    // name takes the focus that tile held (nearest the place, first in
    // reading order) instead of the remove button, so a second Enter does not
    // undo the add. It is a Tab stop only until the focus leaves it.
    property bool fresh: false

    signal remove(int position)

    implicitHeight: 52 + 20
    radius: 18
    color: Theme.palette.card
    opacity: 0
    transform: Translate { id: shift; y: 6 }

    ParallelAnimation {
        running: true
        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 200 }
        NumberAnimation { target: shift; property: "y"; from: 6; to: 0; duration: 200 }
    }

    FoodImage {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        radius: 10
        source: root.imageUrl
        fallbackText: root.fallbackLetter
        fit: RoundedImage.Contain
    }
    Column {
        x: 10 + 52 + 12
        width: parent.width - x - 34
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        AppText {
            objectName: "mealName"
            width: parent.width
            text: root.name
            textStyle: Theme.titleSmall
            weight: 600
            elide: Text.ElideRight
            maximumLineCount: 1
            activeFocusOnTab: root.fresh
            onActiveFocusChanged: if (!activeFocus) root.fresh = false
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppText {
            width: parent.width
            text: root.meta
            textStyle: Theme.bodySmall
            color: Theme.palette.inkMuted
            elide: Text.ElideRight
            visible: text !== ""
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }
    Tappable {
        objectName: "removeMeal"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 18 + 8
        height: 18 + 8
        accessibleName: "Remove " + root.name
        onActivated: root.remove(root.position)
        MaterialIcon {
            anchors.centerIn: parent
            codePoint: 0xF647
            size: 18
            color: Theme.palette.inkMuted
        }
    }
}
