import QtQuick
import Larderly

// The frame of a full screen: the app background, a title (read as the
// screen's heading), and for screens opened as routes a close button that pops them.
Item {
    id: root

    property string title
    // Set by the page stack for pushed screens.
    property var route: null
    default property alias content: body.data

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }

    Tappable {
        id: closeButton
        objectName: "closeButton"
        visible: root.route !== null
        x: 6
        y: 6
        width: 44
        height: 44
        focusRadius: width / 2
        accessibleName: "Close"
        onActivated: root.route.close(undefined)

        MaterialIcon {
            anchors.centerIn: parent
            codePoint: 0xF647
            size: 24
        }
    }

    AppText {
        id: heading
        objectName: "title"
        anchors.top: closeButton.visible ? closeButton.bottom : parent.top
        anchors.topMargin: closeButton.visible ? 10 : 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        text: root.title
        textStyle: Theme.headlineLarge
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Item {
        id: body
        anchors.top: heading.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
