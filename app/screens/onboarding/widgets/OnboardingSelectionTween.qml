import QtQuick
import Larderly

// The selection value of an answer: 1 when selected, 0 when not, moving over
// 200 ms on an ease-out from wherever it is. A page entered again starts at its
// saved answer without animating it in.
QtObject {
    id: root

    property bool selected: false
    property bool _ready: false
    property real t: selected ? 1 : 0

    Behavior on t {
        enabled: root._ready
        NumberAnimation { duration: 200; easing: Curves.easeOut }
    }
    Component.onCompleted: _ready = true
}
