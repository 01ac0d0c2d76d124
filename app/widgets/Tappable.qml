import QtQuick
import Larderly

// The one way a control is tapped, reached by keyboard and read by screen readers.
// It takes focus in reading order (Tab), activates on a click, Space or Enter and
// on the accessibility bus's press/toggle action, draws a focus outline while it
// holds keyboard focus, and exposes its role, name and checked state (a page
// tab's `checked` reads as selected). A control lays out its look as children
// and handles `activated`.
//
// A click on a control that is a Tab stop gives it the focus where it is, so
// that what the click opens gives the focus back to it when it closes; the
// ring is for the keyboard's focus, and a click's draws none.
//
// A control that is not shown (`visible: false`) is neither focusable nor exposed.
// One that disables itself while it holds the keyboard focus (a stepper at its
// limit) hands the focus on to the next control, so the next Tab goes on from
// there and not from the top. One that its own press leaves unable to act for
// a while (a share being prepared, nothing left to take) sets `canAct: false`
// instead: it acts as if disabled but keeps the focus the press left on it,
// so that a press moves the focus at most once (to what it opens), and what
// it opens gives the focus back to it. One that moves a value (a stepper's button)
// names it in `toldValue`: the value it moved to is told to a screen reader
// (Announcer), which reads only the focused control's own changes.
//
// A radio button (`accessibleRole: Accessible.RadioButton`) is one of a group:
// the radio buttons under `group` (by default its parent, so the buttons of a
// Repeater side by side). The group is one stop of the Tab chain, the chosen
// button or, before a choice, the first; the arrow keys move round the group's
// buttons and choose the one they land on, as a tap does (`chosenByArrow`
// meanwhile: a list whose tap also closes it stays open for the next arrow),
// and Space or Enter chooses the focused one.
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
    // Whether it acts now; while not, it takes no click, key or press and is
    // no Tab stop, yet keeps the keyboard focus it holds. A look that shows
    // it disabled reads `enabled && canAct`.
    property bool canAct: true
    // The value the control moves, as it is read ("4 portions"); told after an
    // activation that changed it.
    property string toldValue
    // The item whose radio buttons form this one's group.
    property Item group: parent
    // It holds the focus a click gave it: no ring (PageArrival.focusByPointer).
    property bool focusByPointer: false
    // True while an arrow key chooses this radio button (during `activated`).
    readonly property bool chosenByArrow: _chosenByArrow

    signal activated()

    // Kept while it still holds the focus (Qt refuses to drop it then, and
    // keeps the focus on a control hidden meanwhile: a page or a sheet that
    // goes with it); it goes once the focus has been handed on.
    activeFocusOnTab: activeFocus || (visible && enabled && canAct && _groupStop)
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.focusable: visible && enabled && (canAct || activeFocus)
    // A page tab reads as selected, not checked.
    Accessible.checkable: checkable && accessibleRole !== Accessible.PageTab
    Accessible.checked: checked && accessibleRole !== Accessible.PageTab
    Accessible.selectable: accessibleRole === Accessible.PageTab
    Accessible.selected: checked && accessibleRole === Accessible.PageTab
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
        if (!root.enabled || !root.canAct || !root.visible || (root.inert && assistive !== true))
            return
        if (assistive === true && (root.activeFocusOnTab || root._inGroup) && !root.activeFocus)
            root.forceActiveFocus(Qt.OtherFocusReason)
        const value = root.toldValue
        root.activated()
        if (root.toldValue !== value)
            Announcer.tell(root.toldValue)
    }

    // Disabling takes the focus away (to the enclosing scope, or nowhere) before
    // `enabled` reads false; then nothing else has claimed it yet.
    onActiveFocusChanged: {
        if (activeFocus)
            return
        const byPointer = root.focusByPointer
        root.focusByPointer = false
        if (!enabled)
            Qt.callLater(root._passFocusOn, byPointer)
    }
    function _passFocusOn(byPointer: bool) {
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
        if (next && next !== root) {
            // A click's focus moves on where it is, as the click left the page.
            if (byPointer)
                PageArrival.focusByPointer(next)
            else
                next.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            root.trigger()
        } else if (root._inGroup && (event.key === Qt.Key_Left || event.key === Qt.Key_Up
                                     || event.key === Qt.Key_Right || event.key === Qt.Key_Down)) {
            event.accepted = true
            root._moveInGroup(event.key === Qt.Key_Right || event.key === Qt.Key_Down ? 1 : -1)
        }
    }

    // The group: which of its buttons is its Tab stop is kept up to date as
    // buttons come, go, show, hide or are chosen.
    readonly property bool _inGroup: accessibleRole === Accessible.RadioButton && group !== null
    property bool _groupStop: true
    property bool _leaving: false
    property bool _chosenByArrow: false
    function _groupMembers() {
        const members = []
        const walk = item => {
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child._inGroup === true && child.group === root.group) {
                    if (!child._leaving)
                        members.push(child)
                } else {
                    walk(child)
                }
            }
        }
        if (root.group)
            walk(root.group)
        return members
    }
    function _updateGroup() {
        if (!root._inGroup) {
            root._groupStop = true
            return
        }
        const members = root._groupMembers()
        const shown = members.filter(member => member.visible)
        const stop = shown.find(member => member.checked) || shown[0]
        for (const member of members)
            member._groupStop = member === stop
    }
    function _moveInGroup(step: int) {
        const usable = root._groupMembers().filter(member => member.visible && member.enabled)
        const at = usable.indexOf(root)
        if (at < 0 || usable.length < 2)
            return
        const next = usable[(at + step + usable.length) % usable.length]
        next.forceActiveFocus(Qt.TabFocusReason)
        next._chosenByArrow = true
        next.trigger()
        next._chosenByArrow = false
    }
    onCheckedChanged: root._updateGroup()
    onVisibleChanged: root._updateGroup()
    onAccessibleRoleChanged: root._updateGroup()
    onGroupChanged: root._updateGroup()
    Component.onCompleted: root._updateGroup()
    Component.onDestruction: {
        root._leaving = true
        root._updateGroup()
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.enabled
        onClicked: {
            if (!root.inert && (root.activeFocusOnTab || root._inGroup))
                PageArrival.focusByPointer(root)
            root.trigger()
        }
    }

    FocusOutline {
        cornerRadius: root.focusRadius
        shown: root.activeFocus && !root.focusByPointer
    }
}
