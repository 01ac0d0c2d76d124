import QtQuick
import Larderly

// A modal bottom sheet over the whole app: a scrim over the whole window, and a
// panel that slides up from the bottom edge, as wide as the pages' column. Its content decides its height, or, with `snapSizes`,
// the panel can be dragged between those fractions of the height. Dragging it
// down (or tapping the scrim, when dismissible) closes it with no result;
// `close(result)` closes it with one. `finished(result)` reports either.
// While open it owns the keyboard and the screen reader (ModalLayer): the
// focus moves into the panel, Tab goes round the sheet alone, what lies below
// (the routes, a sheet under it) can be neither reached nor read out, and once
// it has gone the focus is back on the control that opened it. Escape closes a
// dismissible sheet, and a screen reader can press the scrim's "Close". The
// panel reads as a dialog named by the content's SheetHeader.
Item {
    id: sheet

    // Without it the content may take at most 9/16 of the height.
    property bool scrollControlled: false
    property real topRadius: 0
    property color backgroundColor: Theme.palette.surface
    property var snapSizes: []
    property real initialSize: snapSizes.length > 0 ? snapSizes[0] : 0
    property bool dismissible: true
    property Item content: null
    // The content's header, which names the dialog (it sets itself here).
    property Item sheetHeader: null

    // Shown fraction of the panel's own height (entrance / exit).
    property real shown: 0
    // Current height as a fraction of the sheet's height (with snap sizes).
    property real extent: initialSize
    // How far the panel is pulled down while dragging (without snap sizes).
    property real pull: 0
    property bool closing: false
    property var _result

    readonly property real maxFraction: scrollControlled ? 1.0 : 9 / 16
    readonly property real contentFraction: content && height > 0
                                            ? Math.min(maxFraction, content.implicitHeight / height) : 0
    readonly property real panelFraction: snapSizes.length > 0 ? extent : contentFraction

    signal finished(var result)

    anchors.fill: parent

    function load(component, properties) {
        // Before the content, which may take the focus as it is made.
        layer.noteOpener()
        content = component.createObject(panel, properties || {})
        if (!content) {
            console.warn("SheetFrame: cannot create the sheet:", component.errorString())
            return false
        }
        content.width = Qt.binding(() => panel.width)
        content.height = Qt.binding(() => panel.height)
        if ("route" in content)
            content.route = sheet
        return true
    }

    function open() {
        layer.open = true
        enter.start()
    }

    function close(result) {
        if (closing)
            return
        closing = true
        _result = result
        enter.stop()
        exit.start()
    }

    ModalLayer {
        id: layer
        item: sheet
        focusTarget: panel
    }

    Tappable {
        objectName: "scrim"
        anchors.fill: parent
        // Reached by pointer and screen reader; the keyboard has Escape.
        activeFocusOnTab: false
        accessibleName: "Close"
        // A sheet that cannot be dismissed still keeps touches off what lies below.
        Accessible.ignored: !sheet.dismissible
        onActivated: if (sheet.dismissible) sheet.close(undefined)

        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.54 * sheet.shown
        }
    }

    FocusScope {
        id: panel
        objectName: "panel"
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.sheetHeader ? sheet.sheetHeader.sheetName : ""
        Keys.onEscapePressed: event => {
            event.accepted = true
            if (sheet.dismissible)
                sheet.close(undefined)
        }
        // In the pages' column, however wide the window.
        width: Ui.columnWidth(sheet.width)
        x: Math.round((sheet.width - width) / 2)
        height: sheet.panelFraction * sheet.height
        y: sheet.height - height * sheet.shown + sheet.pull

        // Rounded top corners: the rectangle runs past the bottom edge.
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -sheet.topRadius
            radius: sheet.topRadius
            color: sheet.backgroundColor
        }

        // Touches on the panel stay on the panel.
        TouchBlocker {
            anchors.fill: parent
        }

        DragHandler {
            id: drag
            target: null
            xAxis.enabled: false
            property real startExtent: 0
            onActiveChanged: {
                if (active) {
                    startExtent = sheet.extent
                    return
                }
                const velocity = -centroid.velocity.y / sheet.height
                if (sheet.snapSizes.length > 0) {
                    const target = Ui.sheetSnap(sheet.extent, velocity, sheet.snapSizes)
                    if (target <= 0)
                        sheet.close(undefined)
                    else
                        settle.restartTo("extent", target)
                } else {
                    const now = sheet.contentFraction - sheet.pull / sheet.height
                    const target = Ui.sheetSnap(now, velocity, [sheet.contentFraction])
                    if (target <= 0)
                        sheet.close(undefined)
                    else
                        settle.restartTo("pull", 0)
                }
            }
            onTranslationChanged: {
                if (!active)
                    return
                if (sheet.snapSizes.length > 0) {
                    const sizes = sheet.snapSizes
                    const top = Math.max.apply(null, sizes)
                    sheet.extent = Math.max(0, Math.min(top, startExtent - translation.y / sheet.height))
                } else {
                    sheet.pull = Math.max(0, translation.y)
                }
            }
        }
    }

    NumberAnimation {
        id: settle
        target: sheet
        duration: 200
        easing: Curves.easeOutCubic
        function restartTo(name, value) {
            stop()
            property = name
            to = value
            start()
        }
    }

    NumberAnimation {
        id: enter
        target: sheet
        property: "shown"
        to: 1
        duration: 250
        easing: Curves.cubic(0.0, 0.0, 0.2, 1.0)
    }

    NumberAnimation {
        id: exit
        target: sheet
        property: "shown"
        to: 0
        duration: 200
        easing: Curves.flipped(Curves.cubic(0.0, 0.0, 0.2, 1.0))
        onFinished: {
            layer.open = false
            sheet.finished(sheet._result)
            sheet.destroy()
        }
    }
}
