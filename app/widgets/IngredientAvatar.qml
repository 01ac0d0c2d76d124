import QtQuick
import Larderly

// The round picture of an ingredient on a white ground, with its first letter
// while the picture is missing or on its way.
Item {
    id: root

    property string name
    property real size: 40

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
    }

    RoundedImage {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        radius: width / 2
        source: Ui.ingredientImageUrl(root.name)
        fit: RoundedImage.Cover
        visible: ready
    }

    Rectangle {
        objectName: "fallback"
        anchors.fill: parent
        radius: width / 2
        color: Theme.palette.surfaceMuted
        visible: !picture.ready

        AppText {
            objectName: "fallbackLetter"
            anchors.centerIn: parent
            text: Ui.avatarLetter(root.name)
            textStyle: Theme.headlineSmall
            color: Theme.palette.inkMuted
            size: root.size * 0.46
            weight: 500
            heightFactor: 1.0
        }
    }
}
