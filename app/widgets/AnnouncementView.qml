import QtQuick
import Larderly

// The app's announcements on the accessibility bus (Announcer): a notification
// named with the text told last, shown anew for each one, which a screen
// reader reads out as it comes into view. It draws nothing. The app's root
// declares it last, so that no open sheet or dialog hides it from the bus.
Item {
    id: root

    objectName: "announcement"
    // Reported on screen (showing) only with a place in the window.
    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.Notification

    // Orca reads a notification out from the labels inside it; other readers
    // take its name.
    Item {
        id: label
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
    }

    Connections {
        target: Announcer
        function onTold() {
            root.visible = false
            root.Accessible.name = Announcer.text
            label.Accessible.name = Announcer.text
            root.visible = true
        }
    }
}
