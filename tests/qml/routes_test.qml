import QtQuick
import QtTest
import Larderly
import LarderlyTest

// Every screen and sheet of the navigator opens, shows its heading (a sheet
// reads as a dialog named by its title, and opens with the focus on a control
// of its own) and closes again; each leaves a
// picture of itself, also in the smallest window and in a wide one. A route
// added to the navigator without a row here fails the last test.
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

        function test_sheets_data() {
            return [
                { tag: "showImportMethodSheet", name: "Add recipe", focus: "Add by image", open: () => Navigator.showImportMethodSheet() },
                { tag: "showImportSourceSheet", name: "Add by image", open: () => Navigator.showImportSourceSheet() },
                { tag: "showPrepDetailSheet", name: Recipes.recipeName(TestHelpers.knownRecipeIds()[0]), focus: "See recipe", open: () => {
                    const id = TestHelpers.knownRecipeIds()[0]
                    TestHelpers.seedPreps([{ recipeId: id, remaining: 2, total: 4, daysLeft: 2 }])
                    return Navigator.showPrepDetailSheet(id)
                } },
                { tag: "showShareSheet", name: "Share recipe", focus: "Stories 9:16", open: () => Navigator.showShareSheet("chicken-curry") },
                { tag: "showWhatsNextSheet", name: "What's next?", open: () => Navigator.showWhatsNextSheet(null) },
                { tag: "showShareChooser", name: "Chicken Curry", focus: "Save image…", open: () => Navigator.showShareChooser(0, "chicken-curry-story.png", "Chicken Curry") },
                { tag: "showAddMealSheet", name: "Add to Lunch", focus: "Add Chicken Curry, 2 of 2 free \u00b7 3d left",
                  open: () => {
                    TestHelpers.seedPreps([{ recipeId: "chicken-curry", remaining: 2, total: 4, daysLeft: 3 }])
                    return Navigator.showAddMealSheet("2025-03-26", 1)
                } },
                { tag: "showCookScheduleSheet", name: "Cooking schedule", focus: "Mon", open: () => Navigator.showCookScheduleSheet() },
                { tag: "showGoalSheet", name: "Goal", focus: "Not set", open: () => Navigator.showGoalSheet() },
                { tag: "showMultiSelectSheet", name: "Allergies", open: () => Navigator.showMultiSelectSheet(MultiSelectSheetViewModel.Allergies) },
                { tag: "showExclusionsSheet", name: "Excluded ingredients", open: () => Navigator.showExclusionsSheet() },
                { tag: "showMeasurementSheet", name: "Measurements", open: () => Navigator.showMeasurementSheet() },
                { tag: "showNotificationsSheet", name: "Notifications", open: () => Navigator.showNotificationsSheet() },
                { tag: "showTimePicker", name: "Select time", focus: "Hour, 6", open: () => Navigator.showTimePicker(18, 30) },
                { tag: "showCookFinishSheet", name: "Wrap it up?", open: () => Navigator.showCookFinishSheet(null) },
                { tag: "showPantryItemSheet", name: "Oat milk", open: () => {
                    TestHelpers.addPantryItem("Oat milk", "oat-milk", 2, 5)
                    return Navigator.showPantryItemSheet(Pantry.items.get(Pantry.items.count - 1), false, null)
                } },
                { tag: "showAddProductSheet", name: "Add to pantry", open: () => Navigator.showAddProductSheet(true) },
                { tag: "showReplaceIngredientSheet", name: "Choose another ingredient", open: () => Navigator.showReplaceIngredientSheet("oat milk", null) },
                { tag: "showScanRemoveSheet", name: "Oat milk", open: () => Navigator.showScanRemoveSheet("scan-1", "Oat milk", null) },
            ]
        }
        function test_sheets(data) {
            data.open()
            opened.push(data.tag)
            compare(sheets.count, 1)
            const sheet = sheets.current()
            tryCompare(sheet, "shown", 1, 3000)
            // A screen reader hears the dialog by its title.
            const panel = findChild(sheet, "panel")
            compare(panel.Accessible.role, Accessible.Dialog)
            verify(data.name !== "")
            compare(panel.Accessible.name, data.name)
            // It opens on a control inside it (its chosen option, its field, its
            // first button), so Return or Space acts at once.
            const focused = root.Window.activeFocusItem
            if (data.focus !== undefined) {
                verify(focused !== panel && TestHelpers.within(focused, panel), "the focus is on " + focused)
                compare(focused.Accessible.name, data.focus)
            }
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
                { tag: "openPlanWizard", heading: "stepTitle", back: "wizardClose",
                  open: () => Navigator.openPlanWizard() },
                { tag: "openCookScreenReplacing", heading: "cookTitle", back: "backButton",
                  open: () => Navigator.openCookScreenReplacing(["chicken-curry"], "classic") },
                { tag: "openPlanningScreen", heading: "navTitle", back: "closeButton",
                  open: () => Navigator.openPlanningScreen("2025-03-26") },
                { tag: "openCookScreen", heading: "cookTitle", back: "backButton",
                  open: () => Navigator.openCookScreen(["chicken-curry"], "optimized") },
                { tag: "openWeekPlanner", heading: "plannerTitle", back: "closeButton",
                  open: () => Navigator.openWeekPlanner() },
                { tag: "openImportPage", heading: "importTitle", back: "closeButton",
                  open: () => Navigator.openImportPage("") },
                { tag: "openImportReview", heading: "reviewTitle", back: "closeButton",
                  open: () => Navigator.openImportReview(null) },
                { tag: "openImportPreview", heading: "previewTitle", back: "closeButton",
                  open: () => Navigator.openImportPreview(null) },
                { tag: "openImportCapture", heading: "captureTitle", back: "closeButton",
                  open: () => Navigator.openImportCapture() },
            ]
        }
        function test_suggestionRoutes(data) {
            // Some routes replace the one below them: the suggestions (the batch
            // review), the cook screen's replacing variant (the plan wizard) and
            // the planner (the cook screen).
            if (["openMealSuggestions", "openCookScreenReplacing", "openWeekPlanner"].indexOf(data.tag) >= 0)
                Navigator.push(pages.initialPage, {}, { transition: "none" })
            const route = data.open()
            opened.push(data.tag)
            verify(route)
            compare(pages.depth, 2)
            tryVerify(() => route.inPlace, 3000)
            const heading = findChild(pages.currentPage, data.heading)
            verify(heading.text !== "")
            // A heading shown over two lines is said as one.
            compare(heading.Accessible.name, heading.text.replace(/\n/g, " "))
            saveAtEverySize("route-" + data.tag)
            let gone = false
            route.finished.connect(() => gone = true)
            if (data.back)
                mouseClick(findChild(pages.currentPage, data.back))
            else
                route.close(undefined)
            tryVerify(() => gone, 3000)
            compare(pages.depth, 1)
            // Going back from the cook screen leaves its session running.
            CookSession.endSession()
        }

        Component {
            id: plainSheet
            Rectangle { implicitHeight: 200; color: Theme.palette.surface }
        }

        // After a sheet: the recipe opens once the sheet has closed, and not at
        // all when the page stack is gone by then.
        function test_recipeDetailAfterSheet() {
            opened.push("openRecipeDetailAfterSheet")
            let sheet = Navigator.showModalBottomSheet(plainSheet, {}, {})
            verify(sheet)
            let closed = false
            sheet.finished.connect(() => closed = pages.depth)
            Navigator.openRecipeDetailAfterSheet("chicken-curry", sheet)
            verify(sheet.closing)
            compare(pages.depth, 1)
            tryVerify(() => closed !== false, 3000)
            // The sheet was gone before the page came.
            compare(closed, 1)
            compare(pages.depth, 2)
            compare(pages.currentPage.recipeId, "chicken-curry")
            pages.pop()
            tryCompare(pages, "depth", 1, 3000)

            sheet = Navigator.showModalBottomSheet(plainSheet, {}, {})
            Navigator.openRecipeDetailAfterSheet("chicken-curry", sheet)
            Navigator.pageStack = null
            tryCompare(sheets, "count", 0, 3000)
            Navigator.pageStack = pages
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
