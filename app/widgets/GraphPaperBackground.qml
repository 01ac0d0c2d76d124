import QtQuick
import Larderly

// Squared paper behind a screen's content; fills what its parent gives it.
// `dark` is the paper beside a dark page.
GraphPaper {
    property bool dark: false

    spacing: 22
    backgroundColor: dark ? "#141414" : Theme.palette.card
    lineColor: dark ? Qt.rgba(1, 1, 1, 0.06) : Ui.withAlpha(Theme.palette.line, 0.55)
    lineWidth: 0.6
}
