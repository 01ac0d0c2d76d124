import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Open layers own the keyboard and the screen reader: a sheet, a sheet over a
// sheet and a dialog keep Tab inside them, hide what lies below from the
// accessibility tree and from input, close top first on Escape, and give the
// focus back to the control that opened them, or when it has gone to the
// nearest control left; a page popped gives it back to the control that pushed
// it. A page pushed puts the focus on its heading (or first control) once in
// place, unless its content or a layer over it holds it.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }

    // A control of the fixture: a Tappable with a name, sized to be tapped.
    component Control: Tappable {
        width: 200
        height: 40
        objectName: accessibleName
    }

    // The first route: what lies behind every layer.
    Component {
        id: homePage
        Column {
            property var route: null
            property alias behindToggle: behindToggle
            property alias lateControl: lateControl
            property alias rows: rows
            property alias meals: meals
            spacing: 4
            Control { accessibleName: "Open sheet"; onActivated: sheets.open(sheetContent, { level: 1 }, {}) }
            Control { accessibleName: "Open dialog"; onActivated: dialogHolder.dialog.open() }
            Control { accessibleName: "Push page"; onActivated: pages.push(pushedPage, {}, { transition: "none" }) }
            Control {
                id: behindToggle
                accessibleName: "Behind"
                checkable: true
                onActivated: checked = !checked
            }
            Control { id: lateControl; accessibleName: "Shown later"; visible: false }
            Repeater {
                id: rows
                model: 1
                Control {
                    required property int index
                    accessibleName: "Row " + index
                }
            }
            // Rows that open a sheet, and can go while it is open.
            Repeater {
                id: meals
                model: ListModel {}
                Control {
                    required property string name
                    accessibleName: name
                    onActivated: sheets.open(sheetContent, { level: 1 }, {})
                }
            }
        }
    }

    // Pages that come: with a heading, and with a field that takes the focus.
    Component {
        id: headingPage
        ScreenScaffold {
            title: "A heading"
            Control { accessibleName: "Under the heading" }
        }
    }
    Component {
        id: fieldPage
        Item {
            property var route: null
            Control { accessibleName: "Before the field" }
            TextInput {
                objectName: "Field"
                y: 50
                width: 200
                height: 40
                activeFocusOnTab: true
                Component.onCompleted: forceActiveFocus()
            }
        }
    }

    // A page pushed over the first, which replaces itself with another.
    Component {
        id: pushedPage
        Column {
            property var route: null
            Control { accessibleName: "On the pushed page" }
            Control {
                accessibleName: "Replace page"
                onActivated: pages.replace(pushedPage, {}, { transition: "none" })
            }
        }
    }

    Component {
        id: sheetContent
        Column {
            property var route: null
            property int level: 1
            Control { accessibleName: "Sheet " + parent.level + " first" }
            Control {
                accessibleName: "Sheet " + parent.level + " opens another"
                onActivated: sheets.open(sheetContent, { level: parent.level + 1 }, {})
            }
            Control { accessibleName: "Sheet " + parent.level + " last" }
            Control { accessibleName: "Sheet " + parent.level + " closes"; onActivated: parent.route.close(undefined) }
            // Closes the sheet and opens a page, as a choice of what to do next does.
            Control {
                accessibleName: "Sheet " + parent.level + " goes on"
                onActivated: {
                    parent.route.close(undefined)
                    pages.push(headingPage, {})
                }
            }
        }
    }

    // A long page scrolled by the user, whose rows open sheets.
    Component {
        id: longPage
        Flickable {
            property var route: null
            contentHeight: longColumn.height
            Column {
                id: longColumn
                width: parent.width
                spacing: 20
                Repeater {
                    model: 30
                    Control {
                        required property int index
                        accessibleName: "Long " + index
                        onActivated: sheets.open(sheetContent, { level: 1 }, {})
                    }
                }
            }
        }
    }

    PageStack {
        id: pages
        anchors.fill: parent
        initialPage: homePage
    }

    // The dialog is declared in a page of its own kind; here beside the
    // stack, as a page would hold it.
    Item {
        id: dialogHolder
        anchors.fill: parent
        property alias dialog: dialog
        ModalDialog {
            id: dialog
            title: "A question"
            initialFocus: yes
            onDismissed: close()
            Control { id: yes; accessibleName: "Yes"; onActivated: dialog.close() }
            Control { accessibleName: "No"; onActivated: dialog.close() }
        }
    }

    SheetHost {
        id: sheets
        anchors.fill: parent
    }

    // As in the app: the focus kept in sight, and never left nowhere.
    FocusFollower {
        window: root.Window.window
    }

    TestCase {
        name: "Layers"
        when: windowShown

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function cleanup() {
            if (dialog.shown)
                dialog.close()
            for (const sheet of sheets._sheets)
                sheet.close()
            tryCompare(sheets, "count", 0, 3000)
            while (pages.depth > 1)
                pages.pop()
            tryVerify(() => pages.children.length === 1, 3000)
            home().behindToggle.checked = false
            home().lateControl.visible = false
            home().rows.model = 1
            home().meals.model.clear()
        }

        function home() {
            return pages.frames[0].page
        }
        function control(name) {
            const found = TestHelpers.findItem(root, name)
            verify(found, name)
            return found
        }
        function focused() {
            return root.Window.window.activeFocusItem
        }
        function focusedName() {
            const item = focused()
            return item ? item.objectName : ""
        }
        // Opens a layer from `name` by keyboard and waits for its entrance.
        function openFrom(name) {
            control(name).forceActiveFocus()
            const before = sheets.count
            keyClick(Qt.Key_Space)
            if (sheets.count > before)
                tryVerify(() => sheets.current().shown === 1, 3000)
        }
        // The names Tab reaches from the focus, in order, until it comes back round.
        function tabRound() {
            const first = focused()
            const seen = []
            for (let i = 0; i < 30; ++i) {
                keyClick(Qt.Key_Tab)
                seen.push(focused())
                if (focused() === first)
                    break
            }
            return seen
        }

        // The chain goes round the layer's own controls (and the layer, whose
        // panel or card holds the focus at first) and nothing else.
        function test_tabStaysInTheTopLayer_data() {
            return [
                { tag: "sheet", open: ["Open sheet"], inside: ["Sheet 1 first", "Sheet 1 opens another", "Sheet 1 last"] },
                { tag: "sheet over a sheet", open: ["Open sheet", "Sheet 1 opens another"],
                  inside: ["Sheet 2 first", "Sheet 2 opens another", "Sheet 2 last"] },
                { tag: "dialog", open: ["Open dialog"], inside: ["Yes", "No"] },
            ]
        }
        function test_tabStaysInTheTopLayer(data) {
            for (const name of data.open)
                openFrom(name)
            const layer = data.tag === "dialog" ? dialog : sheets.current()
            verify(TestHelpers.within(focused(), layer))
            const round = tabRound()
            for (const item of round)
                verify(TestHelpers.within(item, layer), item.objectName + " lies outside the layer")
            const names = round.map(item => item.objectName).filter(name => name !== "")
            for (const name of data.inside)
                verify(names.indexOf(name) >= 0, name + " not reached: " + names)
            // Backwards too, and Space goes to nothing behind.
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                verify(TestHelpers.within(focused(), layer), focusedName() + " lies outside the layer")
            }
            verify(!home().behindToggle.checked)
        }

        // While a layer is open, nothing below it is on the accessibility tree
        // (shown or not) nor takes input; all of it is back once it closes.
        function test_whatIsBelowIsHidden_data() {
            return [
                { tag: "sheet", open: ["Open sheet"], top: "Sheet 1 first", hidden: ["Open sheet", "Behind", "Row 0"] },
                { tag: "sheet over a sheet", open: ["Open sheet", "Sheet 1 opens another"], top: "Sheet 2 first",
                  hidden: ["Open sheet", "Behind", "Sheet 1 first", "Sheet 1 last"] },
                { tag: "dialog", open: ["Open dialog"], top: "Yes", hidden: ["Open dialog", "Behind", "Row 0"] },
            ]
        }
        function test_whatIsBelowIsHidden(data) {
            const before = TestHelpers.accessibleNames(root)
            for (const name of data.hidden.filter(n => n.indexOf("Sheet") < 0))
                verify(before.indexOf(name) >= 0, name + " missing before: " + before)
            for (const name of data.open)
                openFrom(name)
            const names = TestHelpers.accessibleNames(root)
            verify(names.indexOf(data.top) >= 0, names)
            verify(names.indexOf("Close") >= 0, names) // the layer's scrim
            for (const name of data.hidden)
                verify(names.indexOf(name) < 0, name + " is on the tree: " + names)
            verify(!control("Behind").enabled)
            // Escape closes the top layer only; each close gives back what it covered.
            for (let i = data.open.length; i > 0; --i) {
                keyClick(Qt.Key_Escape)
                if (data.tag === "dialog")
                    verify(!dialog.shown)
                else
                    tryCompare(sheets, "count", i - 1, 3000)
            }
            compare(TestHelpers.accessibleNames(root).sort(), before.sort())
            verify(control("Behind").enabled)
        }

        // Closed with Escape, each layer hands the focus back to its opener:
        // the top sheet to the control in the sheet below, that one to the page.
        function test_focusComesBackToTheOpener_data() {
            return [
                { tag: "sheet", open: ["Open sheet"] },
                { tag: "sheet over a sheet", open: ["Open sheet", "Sheet 1 opens another"] },
                { tag: "dialog", open: ["Open dialog"] },
                { tag: "page", open: ["Push page"] },
            ]
        }
        function test_focusComesBackToTheOpener(data) {
            for (const name of data.open)
                openFrom(name)
            if (data.tag === "page") {
                compare(pages.depth, 2)
                verify(TestHelpers.within(focused(), pages.currentRoute))
            }
            for (let i = data.open.length - 1; i >= 0; --i) {
                keyClick(Qt.Key_Escape)
                const opener = data.open[i]
                tryVerify(() => focusedName() === opener, 3000, focusedName() + ", not " + opener)
            }
        }

        // A screen reader's press puts the focus on the control it pressed, so
        // what it opened gives the focus back there.
        function test_screenReaderPressIsTheOpener() {
            control("Open dialog").forceActiveFocus()
            control("Open sheet").Accessible.pressAction()
            tryVerify(() => sheets.current() && sheets.current().shown === 1, 3000)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 0, 3000)
            compare(focusedName(), "Open sheet")
        }

        // The opener went with its page (replaced): the focus goes back where
        // that page's would have, to the control that pushed it.
        function test_goneOpenerFallsBack() {
            openFrom("Push page")
            control("Replace page").forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => pages.children.length === 2, 3000) // the replaced route is gone
            keyClick(Qt.Key_Escape)
            compare(pages.depth, 1)
            compare(focusedName(), "Push page")
        }

        // A row that opened a sheet went while it was open: closing the sheet
        // puts the focus on the row now in its place, or on the one before
        // when it was the last.
        function test_goneOpenerGoesToTheNearestControl_data() {
            return [
                { tag: "a row in the middle", opener: "Meal b", next: "Meal c" },
                { tag: "the last row", opener: "Meal c", next: "Meal b" },
            ]
        }
        function test_goneOpenerGoesToTheNearestControl(data) {
            const meals = home().meals.model
            for (const name of ["Meal a", "Meal b", "Meal c"])
                meals.append({ name: name })
            tryVerify(() => control("Meal c").y > control("Meal b").y) // laid out
            openFrom(data.opener)
            meals.remove(["Meal a", "Meal b", "Meal c"].indexOf(data.opener))
            keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 0, 3000)
            tryVerify(() => focusedName() === data.next, 3000, "the focus is not on " + data.next)
        }

        // A sheet that closed as the page it opened came has gone when that
        // page closes: the focus goes to the control that opened the sheet.
        function test_openerOnAClosedSheetFallsBackToTheSheetsOpener_data() {
            return [
                { tag: "by keys", click: false },
                { tag: "by clicks", click: true },
            ]
        }
        function test_openerOnAClosedSheetFallsBackToTheSheetsOpener(data) {
            if (data.click)
                mouseClick(control("Open sheet"))
            else
                openFrom("Open sheet")
            tryVerify(() => sheets.current() && sheets.current().shown === 1, 3000)
            if (data.click)
                mouseClick(control("Sheet 1 goes on"))
            else
                openFrom("Sheet 1 goes on")
            tryCompare(sheets, "count", 0, 3000)
            tryVerify(() => pages.depth === 2 && pages.currentRoute.inPlace, 3000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => pages.children.length === 1, 3000)
            compare(focusedName(), "Open sheet")
        }

        // A click gives its control the focus without a ring, so what it opens
        // gives the focus back there; and closing a layer, however it closes,
        // leaves the page where the user had it. Tab's focus draws its ring.
        function test_clickedOpenerGetsTheFocusInPlace_data() {
            return [
                { tag: "closed by a click", close: "click" },
                { tag: "closed by Escape", close: "escape" },
                { tag: "closed on the scrim", close: "scrim" },
            ]
        }
        function test_clickedOpenerGetsTheFocusInPlace(data) {
            const route = pages.push(longPage, {}, { transition: "none" })
            const page = route.page
            tryVerify(() => route.inPlace && focusedName() === "Long 0", 3000)
            page.contentY = 700
            const row = control("Long 17")
            const ring = findChild(row, "focusOutline")
            mouseClick(row)
            tryVerify(() => sheets.current() && sheets.current().shown === 1, 3000)
            if (data.close === "click")
                mouseClick(control("Sheet 1 closes"))
            else if (data.close === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(sheets.current(), root.width / 2, 20)
            tryCompare(sheets, "count", 0, 3000)
            compare(focusedName(), "Long 17")
            compare(page.contentY, 700)
            verify(!ring.visible, "the focus given back draws the ring")
            // The keyboard's focus shows, and the page follows it.
            keyClick(Qt.Key_Tab)
            compare(focusedName(), "Long 18")
            verify(findChild(control("Long 18"), "focusOutline").visible)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(ring.visible, "Tab back draws no ring")
        }

        // A page pushed puts the focus on its heading once it is in place, or
        // on its first control without one; a field of its own that took the
        // focus keeps it.
        function test_pageArrival_data() {
            return [
                { tag: "heading", page: headingPage, focused: "A heading" },
                { tag: "no heading", page: pushedPage, focused: "On the pushed page" },
                { tag: "a field that takes the focus", page: fieldPage, focused: "Field" },
            ]
        }
        function test_pageArrival(data) {
            control("Push page").forceActiveFocus()
            const route = pages.push(data.page, {})
            tryVerify(() => route.inPlace, 3000)
            const item = focused()
            verify(TestHelpers.within(item, route), "the focus is outside the page")
            compare(item.objectName === "Field" ? "Field" : item.Accessible.name, data.focused)
        }

        // A sheet opened while a page comes in keeps the focus: the page takes
        // it only when nothing lies over it.
        function test_pageUnderASheetLeavesTheFocus() {
            control("Open sheet").forceActiveFocus()
            const route = pages.push(headingPage, {})
            sheets.open(sheetContent, { level: 1 }, {})
            tryVerify(() => route.inPlace, 3000)
            verify(TestHelpers.within(focused(), sheets.current()), focusedName() + " lies outside the sheet")
        }

        // What comes into view or is made below an open layer stays hidden
        // until the layer closes.
        function test_itemsMadeBelowStayHidden() {
            openFrom("Open sheet")
            home().lateControl.visible = true
            home().rows.model = 3
            const names = TestHelpers.accessibleNames(root)
            for (const name of ["Shown later", "Row 0", "Row 1", "Row 2"])
                verify(names.indexOf(name) < 0, name + " is on the tree: " + names)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 0, 3000)
            const after = TestHelpers.accessibleNames(root)
            for (const name of ["Shown later", "Row 0", "Row 1", "Row 2"])
                verify(after.indexOf(name) >= 0, name + " missing: " + after)
        }
    }
}
