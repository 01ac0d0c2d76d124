pragma Singleton
import QtQuick
import Larderly

// Opens routes and sheets from anywhere in the views. The app's root sets
// `pageStack` and `sheetHost`; view models ask for screens through their
// signals and the root calls the matching function here.
QtObject {
    id: nav

    property Item pageStack: null
    property Item sheetHost: null

    // --- the toolkit ---------------------------------------------------------
    function push(component, properties, options) {
        return pageStack.push(component, properties, options)
    }
    function replace(component, properties, options, result) {
        return pageStack.replace(component, properties, options, result)
    }
    function pop(result) {
        return pageStack.pop(result)
    }
    function popToFirst() {
        pageStack.popToFirst()
    }
    function showModalBottomSheet(component, properties, options) {
        return sheetHost.open(component, properties, options)
    }

    // --- screens other views open -------------------------------------------
    // The cook screen for recipes (in cooking order) and a strategy name.
    function openCookScreen(recipes, strategy) {
        return push(_component("../screens/cook/CookScreen.qml"), { recipes: recipes, strategy: strategy })
    }
    // The cook screen in place of the top route (the plan wizard once its cook has started).
    function openCookScreenReplacing(recipes, strategy) {
        return replace(_component("../screens/cook/CookScreen.qml"), { recipes: recipes, strategy: strategy })
    }
    // After a cook: the week planner takes the cook screen's place with the
    // cooked plan (a cookedPlan: the recipes and their portions).
    function openWeekPlanner(plan) {
        return replace(_component("../screens/weekplan/WeekPlanScreen.qml"), plan ? { plan: plan } : {})
    }
    // The detail page of a recipe by id; `options` are the route's (transition and durations).
    function openRecipeDetail(recipeId, options) {
        return push(_component("../screens/recipedetail/RecipeDetailScreen.qml"), { recipeId: recipeId }, options)
    }
    // The "What's next?" sheet over a detail page, whose view model `opener` it
    // asks to close the page.
    function showWhatsNextSheet(opener) {
        return showModalBottomSheet(_component("../screens/recipedetail/WhatsNextSheet.qml"),
                                    { opener: opener }, _onBackground(24))
    }
    function openBatchReview() {
        return push(_component("../screens/scan/BatchReviewScanScreen.qml"), {})
    }
    // The plan wizard slides up: 360 ms in, 280 ms out.
    function openPlanWizard() {
        return push(_component("../screens/planwizard/PlanWizardScreen.qml"), {}, { transition: "slideUp", forwardMs: 360, reverseMs: 280 })
    }
    // The import flow's choice of method; the answer's `finished(result)` tells the choice.
    function showImportMethodSheet() {
        return showModalBottomSheet(_component("../screens/import/ImportMethodSheet.qml"), {}, { topRadius: 24 })
    }
    // The import's photo source: the camera or the library.
    function showImportSourceSheet() {
        return showModalBottomSheet(_component("../screens/import/ImportSourceSheet.qml"), {}, { topRadius: 24 })
    }
    // The import pages slide up: 340 ms in, 260 ms out. An input page for a
    // text (no image path) or a picked photo.
    function openImportPage(imagePath) {
        return push(_component("../screens/import/ImportInputPage.qml"), { imagePath: imagePath }, _importRoute)
    }
    function openImportReview(flow) {
        return push(_component("../screens/import/ImportReviewPage.qml"), { flow: flow }, _importRoute)
    }
    function openImportPreview(flow) {
        return push(_component("../screens/import/ImportPreviewPage.qml"), { flow: flow }, _importRoute)
    }
    // "Take a photo": the camera page, whose photo opens the image page in its place.
    function openImportCapture() {
        return push(_component("../screens/import/ImportCapturePage.qml"), {}, _importRoute)
    }
    readonly property var _importRoute: ({ transition: "slideUp", forwardMs: 340, reverseMs: 260 })
    // "Choose from library" for an import: the picked photo opens its input page.
    // Held here, as the sheet or page that asks has gone by the time of the answer.
    function pickImportPhoto() {
        _importPick.pick()
    }
    property ImportPickViewModel _importPick: ImportPickViewModel {
        cameras: Cameras
        snackBars: SnackBars
        onOpenImportPage: imagePath => nav.openImportPage(imagePath)
    }
    // The planning calendar on a day ("2025-03-31") slides up: 340 ms in, 260 ms out.
    function openPlanningScreen(day) {
        return push(_component("../screens/planning/PlanningScreen.qml"), { initialDate: day },
                    { transition: "slideUp", forwardMs: 340, reverseMs: 260 })
    }
    // The add-meal sheet of the planning calendar for a day and a meal slot.
    function showAddMealSheet(day, slot) {
        return showModalBottomSheet(_component("../screens/planning/AddMealSheet.qml"), { day: day, slot: slot },
                                    _onBackground(28, { scrollControlled: true }))
    }
    // The detail page of a recipe once `sheet` (a SheetFrame) has closed and is
    // out of the way; it is closed here. Nothing when the page stack is gone by then.
    function openRecipeDetailAfterSheet(recipeId, sheet) {
        const open = () => { if (nav.pageStack) nav.openRecipeDetail(recipeId) }
        if (!sheet) {
            open()
            return
        }
        sheet.finished.connect(open)
        sheet.close(undefined)
    }
    // The prep sheet for a recipe; nobody waits for it.
    function showPrepDetailSheet(recipeId) {
        showModalBottomSheet(_component("../screens/prep/PrepDetailSheet.qml"), { recipeId: recipeId },
                             _onBackground(28, { scrollControlled: true }))
    }
    // "Wrap it up?" over the cook screen of view model `opener`, which it
    // finishes when the answer is "Finish & save".
    function showCookFinishSheet(opener) {
        return showModalBottomSheet(_component("../screens/cook/CookFinishSheet.qml"), { opener: opener },
                                    _onBackground(28))
    }

    // --- the pantry's and the scanner's sheets ------------------------------
    // One item of the pantry (`toBuy`: of the shopping list) of the page's view model `opener`.
    function showPantryItemSheet(item, toBuy, opener) {
        return showModalBottomSheet(_component("../screens/pantry/PantryItemSheet.qml"),
                                    { item: item, toBuy: toBuy, opener: opener },
                                    _onBackground(28, { scrollControlled: true }))
    }
    // An ingredient added by hand to the pantry (`inHome`) or the shopping
    // list, from the pantry screen's view model `opener`.
    function showAddProductSheet(inHome, opener) {
        return showModalBottomSheet(_component("../screens/pantry/AddProductSheet.qml"),
                                    { inHome: inHome, opener: opener ?? null },
                                    _onBackground(28, { scrollControlled: true }))
    }
    // Another ingredient for a review card, searched from `initialQuery` in the
    // review's view model `opener`; the sheet's `finished(entry)` carries the
    // pick, or nothing.
    function showReplaceIngredientSheet(initialQuery, opener) {
        return showModalBottomSheet(_component("../screens/scan/ReplaceIngredientSheet.qml"),
                                    { initialQuery: initialQuery, opener: opener },
                                    _onBackground(24, { scrollControlled: true, snapSizes: [0.40, 0.70, 0.92],
                                                        initialSize: 0.70 }))
    }
    // "Remove from queue" for the scan `jobId` of the scanner's view model
    // `opener`, titled with its product's name; `sheetName`, what a screen
    // reader calls it, names also a scan without one.
    function showScanRemoveSheet(jobId, resultName, opener, sheetName) {
        return showModalBottomSheet(_component("../screens/scan/ScanRemoveSheet.qml"),
                                    { jobId: jobId, resultName: resultName, opener: opener,
                                      sheetName: sheetName || resultName }, _onBackground(20))
    }

    // A recipe shared as a picture, in a sheet with rounded top corners.
    function showShareSheet(recipeId) {
        return showModalBottomSheet(_component("../screens/share/ShareSheet.qml"), { recipeId: recipeId }, { topRadius: 20 })
    }
    // The desktop's own answer to a share request (save, copy, cancel). The
    // request completes however the sheet closes, so its sharer never waits forever.
    function showShareChooser(requestId, suggestedName, subject) {
        const sheet = showModalBottomSheet(_component("../screens/share/ShareChooserSheet.qml"),
                                           { requestId: requestId, suggestedName: suggestedName, subject: subject },
                                           { topRadius: 20 })
        if (sheet)
            sheet.finished.connect(() => ShareChooser.complete(requestId))
        else
            ShareChooser.complete(requestId)
        return sheet
    }
    // The meal suggestions take the place of the top route (the batch review), fading in over 400 ms.
    function openMealSuggestions() {
        return replace(_component("../screens/suggest/MealSuggestScreen.qml"), {}, { transition: "fade", durationMs: 400 })
    }
    // A suggested recipe fades in over 350 ms.
    function openSuggestedRecipe(recipeId) {
        return push(_component("../screens/suggest/SuggestRecipeDetailScreen.qml"), { recipeId: recipeId },
                    { transition: "fade", durationMs: 350 })
    }

    // The profile's sheets: rounded top corners on the page background.
    function _profileSheet(file, properties, scrollControlled) {
        return showModalBottomSheet(_component("../screens/profile/" + file), properties,
                                    _onBackground(24, { scrollControlled: scrollControlled }))
    }
    function showCookScheduleSheet() { return _profileSheet("CookScheduleSheet.qml", {}, true) }
    function showGoalSheet() { return _profileSheet("ProfileChoiceSheet.qml", { kind: ChoiceSheetViewModel.Goal }, false) }
    // `kind`: MultiSelectSheetViewModel.Dietary or .Allergies.
    function showMultiSelectSheet(kind) { return _profileSheet("MultiSelectSheet.qml", { kind: kind }, true) }
    function showExclusionsSheet() { return _profileSheet("ExclusionsSheet.qml", {}, true) }
    function showMeasurementSheet() { return _profileSheet("ProfileChoiceSheet.qml", { kind: ChoiceSheetViewModel.Measurement }, false) }
    function showNotificationsSheet() { return _profileSheet("NotificationsSheet.qml", {}, true) }
    // A time of day, opened at hour:minute; the answer's `finished(result)`
    // carries { hour, minute }, or nothing when cancelled.
    function showTimePicker(hour, minute) {
        return _profileSheet("TimePickerSheet.qml", { hour: hour, minute: minute }, false)
    }

    // A sheet's options for top corners rounded by `radius` on the page
    // background, with `more` options.
    function _onBackground(radius, more) {
        return Object.assign({ topRadius: radius, backgroundColor: Theme.palette.background }, more || {})
    }

    // Screens are compiled on first use (and not named as types here, which
    // would make this singleton depend on every screen of its own module).
    property var _components: ({})
    function _component(path) {
        if (!_components[path]) {
            const c = Qt.createComponent(Qt.resolvedUrl(path))
            if (c.status === Component.Error)
                console.warn("Navigator:", c.errorString())
            _components[path] = c
        }
        return _components[path]
    }
}
