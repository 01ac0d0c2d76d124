import QtQuick
import Larderly

// The top of a bottom sheet: the drag handle (unless `handle: false`), the
// sheet's title, read as its heading, and an optional subtitle under it (read
// as text). It starts 12 px from the sheet's top with the handle, 24 without;
// the sheet places it at its side margin and gives it the width. A sheet whose
// top is its own (a search field, a name beside a picture) leaves the title
// empty: the header is then the handle, or only the sheet's top margin.
// The sheet frame it sits in reads as a dialog named `sheetName`: the title,
// or for a sheet without one, what its opener called it.
Column {
    id: root

    property string title
    property string sheetName: title
    property string subtitle
    property bool handle: true
    property real handleWidth: 36
    property color handleColor: Theme.palette.line
    // Between the handle and the title.
    property real handleSpacing: 20
    property appTextStyle titleStyle: Theme.titleMedium
    property int titleAlignment: Text.AlignLeft
    // A long title wraps onto more lines instead of being cut short.
    property bool titleWraps: false
    property real subtitleSpacing: 2

    topPadding: handle ? 12 : 24

    // Made inside its frame's panel: the frame takes its name from here.
    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (item.sheetHeader !== undefined) {
                item.sheetHeader = root
                return
            }
        }
    }

    Rectangle {
        objectName: "handle"
        visible: root.handle
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.handleWidth
        height: 4
        radius: 2
        color: root.handleColor
    }
    Item {
        visible: root.handle && root.title !== ""
        width: 1
        height: root.handleSpacing
    }
    AppText {
        objectName: "sheetTitle"
        visible: root.title !== ""
        width: parent.width
        text: root.title
        textStyle: root.titleStyle
        horizontalAlignment: root.titleAlignment
        wrapMode: root.titleWraps ? Text.WordWrap : Text.NoWrap
        elide: root.titleWraps ? Text.ElideNone : Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !visible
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
