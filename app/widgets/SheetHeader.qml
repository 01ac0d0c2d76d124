import QtQuick
import Larderly

// The top of a bottom sheet: the drag handle (unless `handle: false`), the
// sheet's title, read as its heading, and an optional subtitle under it (read
// as text). It starts 12 px from the sheet's top with the handle, 24 without;
// the sheet places it at its side margin and gives it the width.
Column {
    id: root

    property string title
    property string subtitle
    property bool handle: true
    property appTextStyle titleStyle: Theme.titleMedium
    property int titleAlignment: Text.AlignLeft
    property real subtitleSpacing: 2

    topPadding: handle ? 12 : 24

    Rectangle {
        objectName: "handle"
        visible: root.handle
        anchors.horizontalCenter: parent.horizontalCenter
        width: 36
        height: 4
        radius: 2
        color: Theme.palette.line
    }
    Item {
        visible: root.handle
        width: 1
        height: 20
    }
    AppText {
        objectName: "sheetTitle"
        width: parent.width
        text: root.title
        textStyle: root.titleStyle
        horizontalAlignment: root.titleAlignment
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Item {
        visible: root.subtitle !== ""
        width: 1
        height: root.subtitleSpacing
    }
    AppText {
        objectName: "subtitle"
        visible: root.subtitle !== ""
        width: parent.width
        text: root.subtitle
        textStyle: Theme.bodySmall
        color: Theme.palette.inkMuted
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
