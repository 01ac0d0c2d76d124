import QtQuick
import Larderly

// The one way a control is tapped, reached by keyboard and read by screen readers.
// It takes focus in reading order (Tab), activates on a click, Space or Enter and
// on the accessibility bus's press/toggle action, draws a focus outline while it
// holds keyboard focus, and exposes its role, name and checked state. A control
// lays out its look as children and handles `activated`.
//
// A control that is not shown (`visible: false`) is neither focusable nor exposed.
// One that disables itself while it holds the keyboard focus (a stepper at its
// limit) hands the focus on to the next control, so the next Tab goes on from
// there and not from the top. One that moves a value (a stepper's button)
// names it in `toldValue`: the value it moved to is told to a screen reader
// (Announcer), which reads only the focused control's own changes.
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
    // Takes no click or key for now, without looking disabled: what it leads
    // to is still on its way (a page fading in), and input meanwhile goes nowhere.
    property bool inert: false
    // The value the control moves, as it is read ("4 portions"); told after an
    // activation that changed it.
    property string toldValue

    signal activated()

    // Kept while it still holds the focus (Qt refuses to drop it then); it
    // goes once the focus has been handed on.
    activeFocusOnTab: visible && (enabled || activeFocus)
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.focusable: visible && enabled
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.ignored: !visible
    Accessible.onPressAction: root.trigger(true)
    Accessible.onToggleAction: root.trigger(true)

    // Every path into an activation goes through here, so a disabled control
    // stays inert whichever way it is reached. `inert` holds off clicks and
    // keys (the rest of a double click, a key pressed twice); an assistive
    // technology's action names this control and is never such a remainder.
    // A screen reader's press also puts the keyboard focus where its user is,
    // as Tab would have: what the press opens gives the focus back here.
    function trigger(assistive: bool) {
        if (!root.enabled || !root.visible || (root.inert && assistive !== true))
            return
        if (assistive === true && root.activeFocusOnTab && !root.activeFocus)
            root.forceActiveFocus(Qt.OtherFocusReason)
        const value = root.toldValue
        root.activated()
        if (root.toldValue !== value)
            Announcer.tell(root.toldValue)
    }

    // Disabling takes the focus away (to the enclosing scope, or nowhere) before
    // `enabled` reads false; then nothing else has claimed it yet.
    onActiveFocusChanged: if (!activeFocus && !enabled) Qt.callLater(root._passFocusOn)
    function _passFocusOn() {
        const window = root.Window.window
        if (!window || root.enabled || !root.visible)
            return
        // Left alone when focus went elsewhere meanwhile (a page switch moves
        // it into the new page) or the whole part around it was disabled.
        const holder = window.activeFocusItem
        let around = false
        for (let item = root.parent; item && !around; item = item.parent)
            around = item === holder
        if (holder && holder !== window.contentItem && !around)
            return
        if (root.parent && !root.parent.enabled)
            return
        const next = root.nextItemInFocusChain(true)
        if (next && next !== root)
            next.forceActiveFocus(Qt.TabFocusReason)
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
