import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Every screen and sheet of the navigator opens, shows its heading and closes
// again; each leaves a picture of itself, also in the smallest window and in a
// wide one. A route added to the navigator without a row here fails the last test.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    PageStack {
        id: pages
        anchors.fill: parent
        initialPage: Component { Rectangle { color: Theme.palette.background } }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }

    TestCase {
        name: "Routes"
        when: windowShown

        // The navigator's own toolkit, not screens.
        readonly property var toolkit: ["push", "replace", "pop", "popToFirst", "showModalBottomSheet"]
        property var opened: []

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function resizeWindow(width, height) {
            if (root.Window.width === width && root.Window.height === height)
                return
            root.width = width
            root.height = height
            tryVerify(() => root.Window.width === width && root.Window.height === height, 3000)
        }
        // The picture `name`, then the same at the smallest window and at a wide one
        // (named with the size); the window is phone-sized again afterwards.
        // Each picture waits for the entrances to end, so it shows the page at rest.
        function saveAtEverySize(name) {
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, name)
            for (const size of [[360, 640], [1280, 800]]) {
                resizeWindow(size[0], size[1])
                tryVerify(() => TestHelpers.settled(root), 5000)
                TestHelpers.saveWindow(root, name + "-" + size[0] + "x" + size[1])
            }
            resizeWindow(390, 844)
        }

        function test_routes_data() {
            return [
                { tag: "openCookScreen", heading: "Cook", open: () => Navigator.openCookScreen([], "optimized") },
                { tag: "openPlanWizard", heading: "Plan", open: () => Navigator.openPlanWizard() },
                { tag: "openImportPage", heading: "Add by text", open: () => Navigator.openImportPage("") },
                { tag: "openImportReview", heading: "A few quick\nquestions.", open: () => Navigator.openImportReview(null) },
                { tag: "openImportPreview", heading: "Ready to add", open: () => Navigator.openImportPreview(null) },
            ]
        }
        function test_routes(data) {
            const route = data.open()
            opened.push(data.tag)
            verify(route)
            compare(pages.depth, 2)
            tryVerify(() => route.inPlace, 3000)
            const heading = findChild(pages.currentPage, "title")
            compare(heading.text, data.heading)
            compare(heading.Accessible.name, data.heading)
            saveAtEverySize("route-" + data.tag)
            let gone = false
            route.finished.connect(() => gone = true)
            mouseClick(findChild(pages.currentPage, "closeButton"))
            tryVerify(() => gone, 3000)
            compare(pages.depth, 1)
        }

        function test_sheets_data() {
            return [
                { tag: "showImportMethodSheet", open: () => Navigator.showImportMethodSheet() },
                { tag: "showImportSourceSheet", open: () => Navigator.showImportSourceSheet() },
                { tag: "showPrepDetailSheet", open: () => Navigator.showPrepDetailSheet("chili") },
                { tag: "showShareSheet", open: () => Navigator.showShareSheet("chicken-curry") },
                { tag: "showWhatsNextSheet", open: () => Navigator.showWhatsNextSheet(null) },
                { tag: "showShareChooser", open: () => Navigator.showShareChooser(0, "chicken-curry-story.png", "Chicken Curry") },
            ]
        }
        function test_sheets(data) {
            data.open()
            opened.push(data.tag)
            compare(sheets.count, 1)
            const sheet = sheets.current()
            tryCompare(sheet, "shown", 1, 3000)
            saveAtEverySize("sheet-" + data.tag)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 0, 3000)
        }

        // Pages that carry their own back and close controls.
        function test_suggestionRoutes_data() {
            return [
                { tag: "openRecipeDetail", heading: "recipeName", back: "backButton",
                  open: () => Navigator.openRecipeDetail("chicken-curry") },
                { tag: "openSuggestedRecipe", heading: "name", back: "backButton",
                  open: () => Navigator.openSuggestedRecipe("chicken-curry") },
                { tag: "openBatchReview", heading: "nothingToReview", back: "",
                  open: () => Navigator.openBatchReview() },
                { tag: "openMealSuggestions", heading: "scanningText", back: "",
                  open: () => Navigator.openMealSuggestions() },
            ]
        }
        function test_suggestionRoutes(data) {
            // The suggestions replace the route below them (the batch review).
            if (data.tag === "openMealSuggestions")
                Navigator.push(pages.initialPage, {}, { transition: "none" })
            const route = data.open()
            opened.push(data.tag)
            verify(route)
            compare(pages.depth, 2)
            tryVerify(() => route.inPlace, 3000)
            const heading = findChild(pages.currentPage, data.heading)
            verify(heading.text !== "")
            compare(heading.Accessible.name, heading.text)
            saveAtEverySize("route-" + data.tag)
            let gone = false
            route.finished.connect(() => gone = true)
            if (data.back)
                mouseClick(findChild(pages.currentPage, data.back))
            else
                route.close(undefined)
            tryVerify(() => gone, 3000)
            compare(pages.depth, 1)
        }

        function test_zz_everyRouteIsOpenedHere() {
            const routes = TestHelpers.methodNames(Navigator)
                .filter(name => /^(open|show)[A-Z]/.test(name) && toolkit.indexOf(name) < 0)
            verify(routes.length > 0)
            compare(opened.slice().sort(), routes.sort())
        }
    }
}
