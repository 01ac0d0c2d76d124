import QtQuick
import QtQuick.Controls

// The app's root item; the host puts it in a window.
Item {
    id: root
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#F5F1E8"
    }

    Label {
        anchors.centerIn: parent
        text: "Larderly"
        font.pixelSize: 32
        color: "#2A2E22"
    }
}
