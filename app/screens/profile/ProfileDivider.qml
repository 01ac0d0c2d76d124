import QtQuick
import Larderly

// The line under a profile row, indented 56 from the card's left edge.
Rectangle {
    anchors.bottom: parent.bottom
    x: 56
    width: parent.width - 56
    height: 1
    color: Theme.palette.line
    opacity: 0.6
}
