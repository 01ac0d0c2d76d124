import QtQuick
import Larderly

// Shows the component of the current `index`; on a change the new one fades
// in (ease-out cubic) while the old one fades out (ease-in cubic), and the old
// one is destroyed afterwards, so a view's state is never kept across switches.
// With `focusOnSwitch` the views are pages: each one shown puts the focus on
// its heading (or first control), as a page that opens does (PageArrival).
Item {
    id: root

    // A control gone with its view hands the focus to the view shown now.
    PageArrival.holdsPages: true

    property int index: 0
    // One component per index, the address of a QML file, or a function that
    // gives the component when its index is shown. A file compiles on the
    // engine's loading thread once `prepare()` is called, or at once the first
    // time its index is shown if that comes first, so views not shown yet cost
    // the first frame nothing.
    property var components: []
    property int duration: 280
    property var fadeInEasing: Curves.easeOutCubic
    property var fadeOutEasing: Curves.easeInCubic
    property bool focusOnSwitch: false
    // The item on show (the one fading in during a switch).
    readonly property Item currentItem: front.item
    readonly property bool switching: switchAnimation.running

    property Loader front: a
    property Loader back: b

    property var _files: ({})

    // Starts compiling, in the background, every file not compiled yet.
    function prepare() {
        for (const entry of components) {
            if (typeof entry === "string" && !_files[entry])
                _files[entry] = Qt.createComponent(entry, Component.Asynchronous, root)
        }
    }

    function _componentFor(i: int): Component {
        if (i < 0 || i >= components.length)
            return null
        const entry = components[i]
        if (typeof entry === "function")
            return entry()
        if (typeof entry !== "string")
            return entry
        let file = _files[entry]
        // A file still compiling in the background is waited for: a view
        // shows at once, as one given as a component does.
        if (!file || file.status === Component.Loading) {
            file = Qt.createComponent(entry, Component.PreferSynchronous, root)
            if (file.status === Component.Error)
                console.warn("FadeSwitcher:", file.errorString())
            _files[entry] = file
        }
        return file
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
        if (focusOnSwitch)
            PageArrival.arrive(incoming)
    }

    // The first view is set once: a binding here would also switch this slot
    // at the first change of index, so the old view would vanish at once
    // instead of fading out.
    Component.onCompleted: {
        a.sourceComponent = _componentFor(index)
        if (focusOnSwitch)
            PageArrival.arrive(a)
    }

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
