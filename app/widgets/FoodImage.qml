import QtQuick
import Larderly

// The picture of a recipe or food, from a bundled asset, a file in the app's
// documents folder or an https address; anything else, a missing picture and a
// picture still on its way show the lettered fallback tile.
Item {
    id: root

    property string source
    property string fallbackText
    property real radius: 0
    property int fit: RoundedImage.Cover
    // The requested size, when the caller gives one (NaN: fill what the layout gives).
    property real imageWidth: NaN
    property real imageHeight: NaN
    readonly property bool showingPicture: picture.ready

    implicitWidth: isNaN(imageWidth) ? 0 : imageWidth
    implicitHeight: isNaN(imageHeight) ? 0 : imageHeight

    RoundedImage {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        source: root.source
        radius: root.radius
        fit: root.fit
        visible: ready
    }

    Rectangle {
        objectName: "fallback"
        anchors.fill: parent
        radius: root.radius
        color: Theme.palette.surfaceMuted
        visible: !picture.ready

        AppText {
            objectName: "fallbackLetter"
            anchors.centerIn: parent
            text: root.fallbackText.toUpperCase()
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkMuted
            weight: 600
            heightFactor: 1.0
            size: Ui.fallbackLetterSize(root.imageHeight)
            // A stand-in for the picture, which is not read either.
            Accessible.ignored: true
        }
    }
}
