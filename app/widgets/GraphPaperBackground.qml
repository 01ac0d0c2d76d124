import QtQuick
import Larderly

// Squared paper behind a screen's content; fills what its parent gives it.
GraphPaper {
    spacing: 22
    backgroundColor: Theme.palette.card
    lineColor: Ui.withAlpha(Theme.palette.line, 0.55)
    lineWidth: 0.6
}
