import QtQuick
import Larderly

// The one way a control is tapped, reached by keyboard and read by screen readers.
// It takes focus in reading order (Tab), activates on a click, Space or Enter and
// on the accessibility bus's press/toggle action, draws a focus outline while it
// holds keyboard focus, and exposes its role, name and checked state. A control
// lays out its look as children and handles `activated`.
//
// A control that is not shown (`visible: false`) is neither focusable nor exposed.
Item {
    id: root

    // What a screen reader says: the visible label, or the meaning of an icon.
    property string accessibleName
    property string accessibleDescription
    property int accessibleRole: checkable ? Accessible.CheckBox : Accessible.Button
    property bool checkable: false
    property bool checked: false
    // Corner radius of the focus outline, to follow the control's shape.
    property real focusRadius: 12
    // True while a pointer is held down on the control.
    readonly property alias pressed: area.pressed

    signal activated()

    activeFocusOnTab: visible && enabled
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.focusable: visible && enabled
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.ignored: !visible
    Accessible.onPressAction: root.trigger()
    Accessible.onToggleAction: root.trigger()

    // Every path into an activation goes through here, so a disabled control
    // stays inert whichever way it is reached.
    function trigger() {
        if (root.enabled && root.visible)
            root.activated()
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            root.trigger()
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        onClicked: root.trigger()
    }

    Rectangle {
        objectName: "focusOutline"
        anchors.fill: parent
        anchors.margins: -3
        radius: root.focusRadius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.palette.primary
        visible: root.activeFocus
        z: 100
    }
}
