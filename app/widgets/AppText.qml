import QtQuick
import Larderly

// Text in one of the theme's styles. Always plain text: what it shows may come
// from data, and data is never read as markup. A view states only what it
// changes (size, weight, letter spacing, italic, colour, line height factor),
// through these properties: setting any `font.` property on an instance would
// replace the whole font, style and all, with the app's default face.
Text {
    id: root

    property appTextStyle textStyle: Theme.bodyMedium
    property real size: textStyle.pixelSize
    property int weight: textStyle.weight
    property real heightFactor: textStyle.height
    property real letterSpacing: textStyle.letterSpacing
    property bool italic: false

    color: textStyle.color
    font: textStyle.fontFor(size, weight, letterSpacing, italic)
    lineHeightMode: heightFactor > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: heightFactor > 0 ? size * heightFactor : 1.0
    textFormat: Text.PlainText
}
