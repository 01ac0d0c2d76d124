import QtQuick
import Larderly

// The app's routes, bottom to top. push / replace / pop / popToFirst take the
// same options: { transition: "standard" | "slideUp" | "fade" | "none",
// forwardMs, reverseMs, opaque } (durationMs sets both). push and replace answer the
// new route; its `finished(result)` tells what it was closed with. Once a route is
// in place, the routes below it are hidden, unless it was pushed with `opaque: false`.
// A new route takes the keyboard focus and puts it on its page's heading once
// in place; a closed one gives it back to the control that opened it.
Item {
    id: stack

    // A control gone with its route hands the focus to the route now on top.
    PageArrival.holdsPages: true

    // Route frames, bottom to top (reassigned on every change, so bindings follow).
    property var frames: []
    readonly property int depth: frames.length
    readonly property Item currentPage: depth > 0 ? frames[depth - 1].page : null
    readonly property Item currentRoute: depth > 0 ? frames[depth - 1] : null
    // The first route's page, shown without a transition.
    property Component initialPage: null

    Component {
        id: frameFactory
        RouteFrame {}
    }

    // The desktop's way back: Escape or Alt+Left does what the top page's back
    // or close button does (its `goBack()`, which the page frame has), or else
    // closes the top route. Off while the stack is disabled: an open sheet takes
    // Escape for itself.
    Shortcut {
        sequences: ["Escape", "Alt+Left"]
        enabled: stack.enabled && stack.depth > 1
        onActivated: {
            const page = stack.currentPage
            if (page && typeof page.goBack === "function")
                page.goBack()
            else
                stack.currentRoute.close(undefined)
        }
    }

    Component.onCompleted: {
        if (initialPage)
            push(initialPage, {}, { transition: "none" })
    }

    function _defaultMs(kind) {
        return kind === "none" ? 0 : 300
    }

    function push(component, properties, options) {
        const o = options || {}
        const kind = o.transition || "standard"
        const both = o.durationMs !== undefined ? o.durationMs : _defaultMs(kind)
        const frame = frameFactory.createObject(stack, {
            transitionKind: kind,
            forwardMs: o.forwardMs !== undefined ? o.forwardMs : both,
            reverseMs: o.reverseMs !== undefined ? o.reverseMs : both,
            opaque: o.opaque !== false,
            overAnother: frames.length > 0,
            stack: stack
        })
        if (!frame.load(component, properties)) {
            frame.destroy()
            return null
        }
        frames = frames.concat([frame])
        frame.enter()
        return frame
    }

    // The new route comes in over the top one, which goes when it is in place
    // and finishes with `result`.
    function replace(component, properties, options, result) {
        const old = currentRoute
        const frame = push(component, properties, options)
        if (frame && old) {
            _remove(old)
            let oldGone = false
            const dropOld = () => {
                if (oldGone)
                    return
                oldGone = true
                old.discard(result)
            }
            frame.entered.connect(dropOld)
            // Closed before it was fully in: the route it replaced goes with it,
            // instead of staying behind over the routes below.
            frame.finished.connect(dropOld)
            if (frame.transitionKind === "none")
                dropOld()
        }
        return frame
    }

    // Closes the top route; the first route never goes. Answers whether one closed.
    function pop(result) {
        if (depth <= 1)
            return false
        const frame = frames[depth - 1]
        _remove(frame)
        frame.leave(result)
        return true
    }

    // Closes every route above the first: the top one animates, the others go at once.
    function popToFirst() {
        while (depth > 2) {
            const frame = frames[depth - 2]
            _remove(frame)
            frame.discard(undefined)
        }
        pop(undefined)
    }

    function popRoute(frame, result) {
        if (frame === currentRoute)
            pop(result)
        else if (_indexOf(frame) > 0) {
            _remove(frame)
            frame.discard(result)
        }
    }

    // Whether an opaque route above `frame` is in place. A route that has left
    // the stack (it is on its way out) is never covered.
    function isCovered(frame) {
        const i = _indexOf(frame)
        if (i < 0)
            return false
        for (let j = i + 1; j < frames.length; ++j)
            if (frames[j].inPlace && frames[j].opaque)
                return true
        return false
    }

    function _indexOf(frame) {
        for (let i = 0; i < frames.length; ++i)
            if (frames[i] === frame)
                return i
        return -1
    }

    function _remove(frame) {
        const kept = []
        for (let i = 0; i < frames.length; ++i)
            if (frames[i] !== frame)
                kept.push(frames[i])
        frames = kept
    }
}
