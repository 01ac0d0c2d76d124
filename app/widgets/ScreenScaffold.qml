import QtQuick
import Larderly

// The frame of a full screen: the app background, a title, and for screens
// opened as routes a close button that pops them.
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

    MaterialIcon {
        id: closeButton
        objectName: "closeButton"
        visible: root.route !== null
        x: 16
        y: 16
        codePoint: 0xF647
        size: 24
        MouseArea {
            anchors.fill: parent
            anchors.margins: -10
            onClicked: root.route.close(undefined)
        }
    }

    AppText {
        id: heading
        objectName: "title"
        anchors.top: closeButton.visible ? closeButton.bottom : parent.top
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        text: root.title
        textStyle: Theme.headlineLarge
        elide: Text.ElideRight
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
