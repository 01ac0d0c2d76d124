import QtQuick

// Keeps presses (any button) and wheel turns off whatever lies below it: a
// route over the one below, a sheet's panel over its scrim, a card over its
// dialog's backdrop. It is no control, so it has no name and stays off the
// accessibility bus: there is nothing to press.
MouseArea {
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
    Accessible.ignored: true
}
