import QtQuick
import Larderly

// One planned recipe in the "What's next?" sheet, with its remove control.
Item {
    id: root

    property string name
    property string imageUrl
    property string fallbackLetter
    property string portionsText

    signal removeTapped()

    implicitHeight: 44

    FoodImage {
        id: picture
        width: 44
        height: 44
        anchors.verticalCenter: parent.verticalCenter
        source: root.imageUrl
        fallbackText: root.fallbackLetter
        radius: 12
        imageHeight: 44
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: 14
        anchors.right: remove.left
        anchors.verticalCenter: parent.verticalCenter
        AppText {
            width: parent.width
            text: root.name
            textStyle: Theme.bodyMedium
            weight: 600
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            text: root.portionsText
            textStyle: Theme.bodySmall
            color: Theme.palette.inkMuted
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Tappable {
        id: remove
        objectName: "removeItem"
        width: 36
        height: 36
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        accessibleName: "Remove " + root.name
        focusRadius: 18
        onActivated: root.removeTapped()
        MaterialIcon {
            anchors.centerIn: parent
            codePoint: 0xF647
            size: 20
            color: Theme.palette.inkMuted
        }
    }
}
