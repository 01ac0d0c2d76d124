import QtQuick
import Larderly

// Where modal bottom sheets appear, above every route. open() answers the
// sheet; its `finished(result)` tells how it was closed.
// Options: { scrollControlled, topRadius, backgroundColor, snapSizes, initialSize, dismissible }.
Item {
    id: host

    readonly property int count: _sheets.length
    property var _sheets: []

    Component {
        id: sheetFactory
        SheetFrame {}
    }

    function open(component, properties, options) {
        const o = options || {}
        const init = { scrollControlled: !!o.scrollControlled,
                       topRadius: o.topRadius || 0, snapSizes: o.snapSizes || [],
                       dismissible: o.dismissible !== false }
        if (o.initialSize !== undefined)
            init.initialSize = o.initialSize
        if (o.backgroundColor !== undefined)
            init.backgroundColor = o.backgroundColor
        const sheet = sheetFactory.createObject(host, init)
        if (!sheet.load(component, properties)) {
            sheet.destroy()
            return null
        }
        _sheets = _sheets.concat([sheet])
        sheet.finished.connect(() => { _sheets = _sheets.filter(s => s !== sheet) })
        sheet.open()
        return sheet
    }

    // The top sheet, or null.
    function current() {
        return _sheets.length > 0 ? _sheets[_sheets.length - 1] : null
    }
}
