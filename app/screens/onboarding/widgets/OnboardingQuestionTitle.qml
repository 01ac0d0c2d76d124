import QtQuick
import Larderly

// A question page's title: headline at 27.5, read as a heading.
AppText {
    textStyle: Theme.headlineMedium
    size: 27.5
    wrapMode: Text.WordWrap
    Accessible.role: Accessible.Heading
    Accessible.name: text.replace(/\n/g, " ")
}
