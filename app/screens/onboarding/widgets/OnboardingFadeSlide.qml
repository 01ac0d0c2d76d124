import QtQuick
import Larderly

// A block of the plan preview that fades in and rises by 4 % of its height.
// Laid out from the start; hidden blocks are transparent.
Item {
    id: root

    property bool shown: false
    default property alias content: holder.data

    implicitHeight: holder.childrenRect.height
    Accessible.ignored: !shown

    Item {
        id: holder
        width: parent.width
        height: childrenRect.height
        opacity: root.shown ? 1 : 0
        y: root.shown ? 0 : height * 0.04
        Behavior on opacity { NumberAnimation { duration: 400 } }
        Behavior on y { NumberAnimation { duration: 400; easing: Curves.easeOut } }
    }
}
