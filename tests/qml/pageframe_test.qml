import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The page frame at any window size: pages, sheets and snack bars keep to a
// centred column of phone width with squared paper beside it; the frame's back
// and close buttons close the route; its title is the page's heading. The
// welcome page, the shell and the Recipes grid fit the column at the smallest
// window and at a wide one (pictured).
Item {
    id: root
    width: 390
    height: 844

    PageStack {
        id: pages
        anchors.fill: parent
        initialPage: Component {
            ScreenScaffold { title: "Pantry" }
        }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    SnackBarHost {
        id: snackBars
        anchors.fill: parent
        floatingInset: 90
    }

    Component {
        id: closePage
        ScreenScaffold { title: "Cook" }
    }
    Component {
        id: backPage
        ScreenScaffold {
            title: "Review scans"
            navigation: ScreenScaffold.Back
        }
    }
    Component {
        id: heroPage
        ScreenScaffold {
            navigation: ScreenScaffold.Back
            floatingNavigation: true
        }
    }
    Component {
        id: darkHeroPage
        ScreenScaffold {
            dark: true
            navigation: ScreenScaffold.Back
            floatingNavigation: true
        }
    }
    Component {
        id: sheetContent
        Item {
            implicitHeight: 200
            SheetHeader {
                x: 20
                width: parent.width - 40
                title: "Share recipe"
                subtitle: "Choose a format"
            }
        }
    }
    Component {
        id: onboarding
        OnboardingFlow {}
    }
    Component {
        id: shell
        AppShell {}
    }
    Component {
        id: recipesScreen
        RecipesScreen {}
    }

    TestCase {
        name: "PageFrame"
        when: windowShown

        function resizeWindow(width, height) {
            if (root.Window.width === width && root.Window.height === height)
                return
            root.width = width
            root.height = height
            tryVerify(() => root.Window.width === width && root.Window.height === height, 3000)
        }
        // An item's left edge and width in the window.
        function span(item) {
            return { x: item.mapToItem(root, 0, 0).x, width: item.width }
        }
        function verifyWithin(item, columnX, columnWidth, what) {
            const s = span(item)
            verify(s.x >= columnX - 0.5 && s.x + s.width <= columnX + columnWidth + 0.5,
                   what + " spans " + s.x + " to " + (s.x + s.width) + ", out of the column")
        }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close(undefined)
            tryCompare(sheets, "count", 0, 3000)
            while (pages.depth > 1)
                pages.pop()
            tryCompare(pages, "depth", 1, 3000)
            SnackBars.clear()
            Tabs.switchTo(0)
            resizeWindow(390, 844)
        }

        function test_column_data() {
            return [
                { tag: "smallest window", width: 360, column: 360 },
                { tag: "phone", width: 390, column: 390 },
                { tag: "widest column", width: 560, column: 560 },
                { tag: "wider", width: 561, column: 560 },
                { tag: "maximised", width: 1280, column: 560 },
            ]
        }
        function test_column(data) {
            resizeWindow(data.width, 700)
            const columnX = Math.round((data.width - data.column) / 2)
            const page = pages.currentPage
            compare(page.columnWidth, data.column)
            compare(span(findChild(page, "column")).x, columnX)
            compare(findChild(page, "margins").visible, data.width > data.column)
            const heading = findChild(page, "title")
            compare(span(heading).x, columnX + 20)
            compare(heading.width, data.column - 40)

            const sheet = sheets.open(sheetContent, {}, { topRadius: 20 })
            tryCompare(sheet, "shown", 1, 3000)
            compare(span(findChild(sheet, "panel")).x, columnX)
            compare(findChild(sheet, "panel").width, data.column)
            // The scrim still covers the whole window.
            compare(findChild(sheet, "scrim").width, data.width)
            sheet.close(undefined)
            tryCompare(sheets, "count", 0, 3000)

            SnackBars.show("Saved", { durationMs: 0 })
            const bar = findChild(snackBars, "snackBar")
            compare(span(bar).x, columnX)
            compare(bar.width, data.column)
            SnackBars.clear()
            SnackBars.show("Added to the plan", { durationMs: 0, floating: true })
            compare(span(bar).x, columnX + 16)
            compare(bar.width, data.column - 32)
        }

        function test_navigation_data() {
            return [
                { tag: "close in a bar", page: closePage, button: "closeButton", name: "Close" },
                { tag: "back in a bar", page: backPage, button: "backButton", name: "Back" },
                { tag: "back over a hero", page: heroPage, button: "backButton", name: "Back" },
                { tag: "back over a dark hero", page: darkHeroPage, button: "backButton", name: "Back" },
            ]
        }
        function test_navigation(data) {
            const route = pages.push(data.page, {}, { transition: "none" })
            const page = route.page
            const button = findChild(page, data.button)
            verify(button.visible)
            compare(button.Accessible.role, Accessible.Button)
            compare(button.Accessible.name, data.name)
            // The way out comes first in reading order.
            page.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            let tapped = 0
            page.navigationTapped.connect(() => ++tapped)
            let gone = false
            route.finished.connect(() => gone = true)
            mouseClick(button)
            tryVerify(() => gone, 3000)
            compare(tapped, 1)
            compare(pages.depth, 1)
        }

        // A page that is not a route (a tab) shows no way out.
        function test_noNavigationOutsideARoute() {
            const page = createTemporaryObject(closePage, root, { width: 390, height: 600 })
            verify(!findChild(page, "closeButton").visible)
            verify(!findChild(page, "backButton"))
        }

        function test_heading_data() {
            return [
                { tag: "titled", title: "Pantry", heading: true },
                { tag: "untitled", title: "", heading: false },
            ]
        }
        function test_heading(data) {
            const page = pages.push(closePage, { title: data.title }, { transition: "none" }).page
            const heading = findChild(page, "title")
            compare(heading.visible, data.heading)
            const body = findChild(page, "body")
            if (data.heading) {
                compare(heading.Accessible.role, Accessible.Heading)
                compare(heading.Accessible.name, data.title)
                verify(body.y >= heading.y + heading.height)
            } else {
                // The content starts under the bar of the close button.
                compare(body.y, findChild(page, "closeButton").y + findChild(page, "closeButton").height)
            }
        }

        function test_recipesGridColumns_data() {
            return [
                { tag: "smallest window", width: 360, columns: 2 },
                { tag: "phone", width: 390, columns: 2 },
                { tag: "widest column", width: 560, columns: 3 },
                { tag: "maximised", width: 1280, columns: 3 },
            ]
        }
        function test_recipesGridColumns(data) {
            resizeWindow(data.width, 800)
            const route = pages.push(recipesScreen, {}, { transition: "none" })
            const grid = findChild(route.page, "recipeGrid")
            compare(grid.columns, data.columns)
            tryVerify(() => findChild(grid, "recipeCard" + (data.columns - 1)) !== null, 3000)
            const last = findChild(grid, "recipeCard" + (data.columns - 1))
            const columnX = Math.round((data.width - Math.min(data.width, 560)) / 2)
            verifyWithin(last, columnX, Math.min(data.width, 560), "the last card of the first row")
            // The first card of the second row sits under the first.
            const next = findChild(grid, "recipeCard" + data.columns)
            if (next)
                compare(span(next).x, span(findChild(grid, "recipeCard0")).x)
        }

        function test_rootPagesFitTheColumn_data() {
            return [
                { tag: "welcome-360x640", page: onboarding, width: 360, height: 640 },
                { tag: "welcome-1280x800", page: onboarding, width: 1280, height: 800 },
                { tag: "shell-360x640", page: shell, width: 360, height: 640 },
                { tag: "shell-1280x800", page: shell, width: 1280, height: 800 },
            ]
        }
        function test_rootPagesFitTheColumn(data) {
            resizeWindow(data.width, data.height)
            const column = Math.min(data.width, 560)
            const columnX = Math.round((data.width - column) / 2)
            const page = createTemporaryObject(data.page, root, { width: data.width, height: data.height })
            TestHelpers.waitForFrame(page)
            if (data.page === onboarding) {
                const welcome = page.currentPage
                tryCompare(findChild(welcome, "headline"), "opacity", 1, 3000)
                const card = findChild(welcome, "frontCard")
                verifyWithin(card, columnX, column, "the front card")
                verify(card.mapToItem(root, 0, 0).y >= 0, "the front card is cut off at the top")
                const button = findChild(page, "continueButton")
                verifyWithin(button, columnX, column, "the button")
                compare(button.width, column - 48)
            } else {
                Tabs.switchTo(1)
                tryCompare(findChild(page, "tabBody"), "switching", false, 3000)
                verifyWithin(findChild(page, "tabPill"), columnX, column, "the tab bar")
                compare(findChild(page, "tabPill").width, column - 40)
                verifyWithin(findChild(page, "floatingButton"), columnX, column, "the floating button")
                tryVerify(() => findChild(page, "recipeCard0") !== null, 3000)
            }
            TestHelpers.saveWindow(root, "frame-" + data.tag)
        }
    }
}
