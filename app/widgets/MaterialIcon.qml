import QtQuick
import Larderly

// An icon named by the code point the views use; drawn with the bundled
// Material icon font (see MaterialIconMap).
Text {
    id: root

    property int codePoint: 0
    property real size: Theme.iconSize
    // Mirrored in right-to-left layouts (back arrows, chevrons).
    property bool mirrored: false

    width: size
    height: size
    text: Icons.glyph(codePoint)
    color: Theme.iconColor
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    transform: Scale {
        origin.x: root.size / 2
        xScale: root.mirrored && Qt.application.layoutDirection === Qt.RightToLeft ? -1 : 1
    }
}
