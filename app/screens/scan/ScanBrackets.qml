import QtQuick

// The framing brackets: two bars meeting in each corner of a 240 px square.
Item {
    width: 240
    height: 240

    Repeater {
        model: 4
        Item {
            required property int index
            readonly property bool right: index % 2 === 1
            readonly property bool bottom: index >= 2
            width: 28
            height: 28
            x: right ? 240 - 28 : 0
            y: bottom ? 240 - 28 : 0
            Rectangle { width: 28; height: 3; radius: 2; color: "#F5F1E8"; y: parent.bottom ? 25 : 0 }
            Rectangle { width: 3; height: 28; radius: 2; color: "#F5F1E8"; x: parent.right ? 25 : 0 }
        }
    }
}
