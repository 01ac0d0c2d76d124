import QtQuick
import Larderly

// Shows the component of the current `index`; on a change the new one fades
// in (ease-out cubic) while the old one fades out (ease-in cubic), and the old
// one is destroyed afterwards, so a view's state is never kept across switches.
Item {
    id: root

    property int index: 0
    // One component per index.
    property var components: []
    property int duration: 280
    property var fadeInEasing: Curves.easeOutCubic
    property var fadeOutEasing: Curves.easeInCubic
    // The item on show (the one fading in during a switch).
    readonly property Item currentItem: front.item
    readonly property bool switching: switchAnimation.running

    property Loader front: a
    property Loader back: b

    function _componentFor(i: int): Component {
        return i >= 0 && i < components.length ? components[i] : null
    }

    onIndexChanged: {
        switchAnimation.stop()
        const incoming = back
        const outgoing = front
        // Switching back before a fade ended finds the old view still in this
        // slot; unloading it first makes the view fresh, as after any switch.
        incoming.sourceComponent = null
        incoming.sourceComponent = _componentFor(index)
        incoming.opacity = 0
        incoming.z = 1
        outgoing.z = 0
        // The view on its way out takes no taps, keys or focus.
        incoming.enabled = true
        outgoing.enabled = false
        front = incoming
        back = outgoing
        switchAnimation.restart()
    }

    // The first view is set once: a binding here would also switch this slot
    // at the first change of index, so the old view would vanish at once
    // instead of fading out.
    Component.onCompleted: a.sourceComponent = _componentFor(index)

    Loader {
        id: a
        objectName: "slotA"
        anchors.fill: parent
    }

    Loader {
        id: b
        objectName: "slotB"
        anchors.fill: parent
        opacity: 0
    }

    ParallelAnimation {
        id: switchAnimation
        NumberAnimation {
            target: root.front
            property: "opacity"
            to: 1
            duration: root.duration
            easing: root.fadeInEasing
        }
        NumberAnimation {
            target: root.back
            property: "opacity"
            to: 0
            duration: root.duration
            easing: root.fadeOutEasing
        }
        onFinished: root.back.sourceComponent = null
    }
}
