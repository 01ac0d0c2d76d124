import QtQuick

// The framing brackets: two bars meeting in each corner of a 240 px square.
Item {
    width: 240
    height: 240

    Repeater {
        model: 4
        Item {
            required property int index
            readonly property bool atRight: index % 2 === 1
            readonly property bool atBottom: index >= 2
            width: 28
            height: 28
            x: atRight ? 240 - 28 : 0
            y: atBottom ? 240 - 28 : 0
            Rectangle { width: 28; height: 3; radius: 2; color: "#F5F1E8"; y: parent.atBottom ? 25 : 0 }
            Rectangle { width: 3; height: 28; radius: 2; color: "#F5F1E8"; x: parent.atRight ? 25 : 0 }
        }
    }
}
