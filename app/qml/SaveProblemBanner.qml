import QtQuick
import Larderly

// A change the app could not store (SaveProblems): a bar across the top of
// the window, above the pages, for as long as the problem lasts, so nothing
// looks kept that is not; and, in its place otherwise, what opening the
// database came to at start (a damaged file set aside, a file that cannot be
// read). It holds its height only while it shows, and the pages below it give
// way. A screen reader is told its text once as it comes (and once more only
// when the reason changes), not at each failed write; one there before the bar
// was made is told as it is made.
Item {
    id: banner

    objectName: "saveProblemBanner"
    readonly property string message: SaveProblems.message
    readonly property real columnWidth: Ui.columnWidth(width)

    implicitHeight: visible ? Math.max(48, text.implicitHeight + 24) : 0
    visible: message !== ""

    onMessageChanged: Announcer.tell(message)
    Component.onCompleted: Announcer.tell(message)

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.ink
    }

    MaterialIcon {
        id: icon
        x: Math.round((banner.width - banner.columnWidth) / 2) + 16
        anchors.verticalCenter: parent.verticalCenter
        codePoint: 0xF222 // error_outline
        size: 20
        color: Theme.palette.danger
    }

    AppText {
        id: text
        objectName: "saveProblemText"
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: banner.columnWidth - 16 - icon.width - 12 - 16
        text: banner.message
        textStyle: Theme.bodyMedium
        color: Theme.palette.background
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: banner.message
        Accessible.ignored: !banner.visible
    }
}
