import QtQuick
import Larderly

// One route of the page stack: it holds the page, plays the route's entrance
// and exit, and reports the route's result once the route is gone. A route
// pushed over another takes the keyboard focus as it comes in, puts it on its
// page's heading (or first control) once it is in place, so that a screen
// reader announces the page (PageArrival), and, as it leaves, gives it back to
// the control that opened it (ModalLayer).
//   "standard": slides in from the right (300 ms forward and back)
//   "slideUp":  slides up from one height below, ease-out cubic; back down when popped
//   "fade":     fades in and out, linear
//   "none":     appears and disappears at once
Item {
    id: frame

    property string transitionKind: "standard"
    property int forwardMs: 300
    property int reverseMs: 300
    property Item page: null
    property Item stack: null
    property bool leaving: false
    // The page covers the whole screen: the routes below it are hidden once it is in place.
    property bool opaque: true
    // The entrance has finished and the route is not leaving.
    property bool inPlace: false
    // Takes the focus from the route below (not the first route).
    property bool overAnother: true

    // The route is in place (its entrance has finished).
    signal entered()
    // The route is gone; `result` is what it was closed with.
    signal finished(var result)

    property var _result

    readonly property string _property: transitionKind === "fade" ? "opacity"
                                       : transitionKind === "slideUp" ? "y" : "x"
    readonly property real _hidden: transitionKind === "fade" ? 0
                                   : transitionKind === "slideUp" ? height : width
    readonly property real _shown: transitionKind === "fade" ? 1 : 0

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    // A covered route is neither drawn nor reached by Tab or a screen reader.
    visible: !(stack && stack.isCovered(frame))

    onEntered: {
        inPlace = !leaving
        if (inPlace && overAnother)
            PageArrival.arrive(page)
    }

    ModalLayer {
        id: layer
        item: frame
        // The routes below are hidden once this one is in place.
        covers: false
    }

    // A route takes every touch, so the routes below it stay still.
    TouchBlocker {
        anchors.fill: parent
        z: -1
    }

    function load(component, properties) {
        // Before the page, which may take the focus as it is made.
        if (overAnother)
            layer.noteOpener()
        page = component.createObject(frame, properties || {})
        if (!page) {
            console.warn("RouteFrame: cannot create the page:", component.errorString())
            return false
        }
        page.anchors.fill = frame
        if ("route" in page)
            page.route = frame
        return true
    }

    function enter() {
        layer.open = overAnother
        if (transitionKind === "none") {
            entered()
            return
        }
        _place(_hidden)
        enterAnimation.start()
    }

    // Closes this route with a result (pops it when it is on top of its stack).
    function close(result) {
        if (stack)
            stack.popRoute(frame, result)
        else
            leave(result)
    }

    // Plays the exit, then reports and goes away.
    function leave(result) {
        if (leaving)
            return
        leaving = true
        inPlace = false
        _result = result
        layer.open = false
        enterAnimation.stop()
        if (transitionKind === "none")
            discard(result)
        else
            exitAnimation.start()
    }

    function _place(value) {
        if (transitionKind === "fade")
            opacity = value
        else if (transitionKind === "slideUp")
            y = value
        else
            x = value
    }

    // Goes away at once.
    function discard(result) {
        leaving = true
        inPlace = false
        layer.open = false
        finished(result)
        frame.destroy()
    }

    NumberAnimation {
        id: enterAnimation
        target: frame
        property: frame._property
        to: frame._shown
        duration: frame.forwardMs
        easing: frame.transitionKind === "slideUp" ? Curves.easeOutCubic
              : frame.transitionKind === "standard" ? Curves.linearToEaseOut : Curves.linear
        onFinished: frame.entered()
    }

    NumberAnimation {
        id: exitAnimation
        target: frame
        property: frame._property
        to: frame._hidden
        duration: frame.reverseMs
        // A reversed animation plays its curve backwards in time.
        easing: frame.transitionKind === "slideUp" ? Curves.flipped(Curves.easeOutCubic)
              : frame.transitionKind === "standard" ? Curves.flipped(Curves.easeInToLinear) : Curves.linear
        onFinished: frame.discard(frame._result)
    }
}
