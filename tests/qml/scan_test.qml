import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The Scan tab on the camera double and the fake backend: a capture becomes a
// scan that gets ready, a barcode through the scanner view, the device without
// a camera (its photos, the strip and the review still in reach of the mouse),
// and the review of ready scans: a replaced ingredient, and on to its
// confirmation, left by both ways.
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
        initialPage: Component {
            ScanScreen {}
        }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    SnackBarHost {
        anchors.fill: parent
    }

    TestCase {
        id: tc
        name: "Scan"
        when: windowShown

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
        }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            tryCompare(sheets, "count", 0, 3000)
            while (pages.depth > 1)
                pages.pop()
            for (let i = 0; i < ScanQueue.jobs.count; ++i)
                ScanQueue.discardJob(ScanQueue.jobs.get(i).id)
            for (const slug of ["milk", "rice"])
                Pantry.remove(slug)
            TestHelpers.setCameraCount(1)
            TestHelpers.setCameraStart("succeed")
            SnackBars.clear()
            const vm = page().viewModel
            if (vm.mode !== ScanScreenViewModel.Photo)
                vm.switchMode(ScanScreenViewModel.Photo)
            else if (!vm.cameraReady)
                vm.retry()
            tryVerify(() => vm.cameraReady, 5000)
            tryVerify(() => TestHelpers.settled(root), 5000)
        }

        function page() { return pages.currentPage }

        // A capture that gets ready, then its review page once settled.
        function openReview() {
            const vm = page().viewModel
            tryVerify(() => vm.cameraReady, 5000)
            mouseClick(findChild(page(), "shutter"))
            tryVerify(() => vm.readyCount >= 1, 10000)
            // The scan toast floats over the panel for its 3 s.
            tryVerify(() => SnackBars.showing, 5000)
            SnackBars.clear()
            tryVerify(() => TestHelpers.settled(root), 5000)
            mouseClick(findChild(page(), "review"))
            tryCompare(pages, "depth", 2)
            const review = pages.currentPage
            tryVerify(() => TestHelpers.settled(root), 5000)
            return review
        }

        function test_a_captureGetsReady() {
            const vm = page().viewModel
            tryVerify(() => vm.cameraReady, 5000)
            compare(TestHelpers.liveCameras(), 1)
            mouseClick(findChild(page(), "shutter"))
            tryVerify(() => ScanQueue.jobs.count === 1, 5000)
            tryVerify(() => vm.readyCount >= 1, 10000)
            tryVerify(() => findChild(page(), "review").visible)
            tryVerify(() => SnackBars.showing, 5000)
            compare(SnackBars.text.indexOf("done today") > 0, true)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "scan-photo-ready")
        }

        function test_barcodeMode() {
            const vm = page().viewModel
            // Photo or barcode: one choice, two radio buttons.
            const modes = findChild(page(), "modeToggle")
            for (const i of [0, 1])
                compare(modes.children[i].Accessible.role, Accessible.RadioButton)
            mouseClick(findChild(page(), "modeToggle").children[1])
            tryCompare(vm, "mode", ScanScreenViewModel.Barcode)
            tryVerify(() => findChild(page(), "barcodeScanner") !== null, 5000)
            const scanner = findChild(page(), "barcodeScanner")
            const before = ScanQueue.jobs.count
            scanner.handleEvent("4006381333931")
            scanner.handleEvent("4006381333931")
            compare(ScanQueue.jobs.count, before + 1)
            TestHelpers.advanceClockMs(3000)
            scanner.handleEvent("4006381333931")
            compare(ScanQueue.jobs.count, before + 2)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "scan-barcode")
            mouseClick(findChild(page(), "modeToggle").children[0])
            tryVerify(() => vm.cameraReady, 5000)
            compare(TestHelpers.liveCameras(), 1)
        }

        // Tab goes as the tab reads: "Back to Today" at the top first, then
        // what lies under it, an error's ways on before the capture row.
        // Without a camera the shutter can take nothing and is passed by.
        function test_tabFromTheTop_data() {
            return [
                { tag: "camera", cameras: 1, chain: ["Photo mode", "Take photo", "Choose a photo"] },
                { tag: "no camera", cameras: 0, chain: ["Try again", "Choose a photo", "Photo mode"] },
            ]
        }
        function test_tabFromTheTop(data) {
            const vm = page().viewModel
            TestHelpers.setCameraCount(data.cameras)
            vm.retry()
            tryVerify(() => data.cameras > 0 ? vm.cameraReady : vm.error !== "", 5000)
            const back = findChild(page(), "back")
            compare(back.Accessible.name, "Back to Today")
            compare(TestHelpers.tabChain(back, 20), data.chain)
        }

        function test_noCamera() {
            const vm = page().viewModel
            TestHelpers.setCameraCount(0)
            vm.retry()
            tryCompare(vm, "error", "No camera found on this device.")
            compare(TestHelpers.liveCameras(), 0)
            const overlay = findChild(page(), "errorOverlay")
            verify(overlay.visible)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "scan-no-camera")
            const before = ScanQueue.jobs.count
            TestHelpers.setPickedImage(TestHelpers.writePng(TestHelpers.temporaryPath() + "/pick.png", 40, 40, "orange"))
            mouseClick(findChild(page(), "choosePhotoOverlay"))
            tryVerify(() => ScanQueue.jobs.count === before + 1, 5000)
            TestHelpers.setPickedImage("")

            // The overlay covers the preview only: the mouse reaches the
            // strip's chip and its "Remove", and the review button.
            const strip = findChild(page(), "strip")
            tryVerify(() => strip.count === 1 && strip.itemAtIndex(0) !== null, 5000)
            tryVerify(() => vm.readyCount === 1, 10000)
            tryVerify(() => SnackBars.showing, 5000)
            SnackBars.clear()
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "scan-no-camera-ready")
            mouseClick(findChild(page(), "review"))
            tryCompare(pages, "depth", 2)
            pages.pop()
            tryCompare(pages, "depth", 1)
            tryVerify(() => TestHelpers.settled(root), 5000)
            mouseClick(strip.itemAtIndex(0))
            tryCompare(sheets, "count", 1)
            tryCompare(sheets.current(), "shown", 1, 3000)
            mouseClick(findChild(sheets.current(), "removeFromQueue"))
            tryCompare(ScanQueue, "inFlightCount", 0, 3000)
        }

        // A failed scan has no product's name to title its remove sheet with:
        // a screen reader still hears what the sheet is about.
        function test_failedScanRemoveSheetIsNamed() {
            const vm = page().viewModel
            TestHelpers.queueBackendReply("/v1/pantry/lookup-barcode", 500, "{}")
            mouseClick(findChild(page(), "modeToggle").children[1])
            tryCompare(vm, "mode", ScanScreenViewModel.Barcode)
            tryVerify(() => findChild(page(), "barcodeScanner") !== null, 5000)
            // A code read just before (the barcode test's) would hold this one back.
            TestHelpers.advanceClockMs(3000)
            findChild(page(), "barcodeScanner").handleEvent("4006381333931")
            const strip = findChild(page(), "strip")
            tryVerify(() => strip.count === 1 && strip.itemAtIndex(0) !== null
                      && strip.itemAtIndex(0).title === "Failed", 10000)
            mouseClick(strip.itemAtIndex(0))
            tryCompare(sheets, "count", 1)
            tryCompare(sheets.current(), "shown", 1, 3000)
            const panel = findChild(sheets.current(), "panel")
            compare(panel.Accessible.role, Accessible.Dialog)
            compare(panel.Accessible.name, "Failed barcode scan")
            compare(TestHelpers.unnamedAccessibles(panel), [])
            mouseClick(findChild(sheets.current(), "removeFromQueue"))
            tryCompare(ScanQueue, "inFlightCount", 0, 3000)
            mouseClick(findChild(page(), "modeToggle").children[0])
        }

        // A replacement chosen for a card is what its name field shows, and
        // what goes into the pantry.
        function test_reviewReplacedIngredient() {
            const review = openReview()
            const field = findChild(review, "nameField")
            compare(field.text, "Milk")
            mouseClick(findChild(review, "replace"))
            tryCompare(sheets, "count", 1)
            const sheet = sheets.current()
            tryCompare(sheet, "shown", 1, 3000)
            const query = findChild(sheet, "replaceQuery")
            tryVerify(() => query.activeFocus)
            query.selectAll()
            for (const c of "rice")
                keyClick(c)
            const results = findChild(sheet, "replaceResults")
            tryVerify(() => results.count > 0 && results.itemAtIndex(0) !== null, 5000, "the catalog has no rice")
            mouseClick(results.itemAtIndex(0))
            tryCompare(sheets, "count", 0, 3000)
            compare(field.text, "Rice")
            // The focus is back on the card's replace button, not on another card.
            compare(root.Window.activeFocusItem, findChild(review, "replace"))
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "review-after-replace")
            mouseClick(findChild(review, "confirmAll"))
            tryVerify(() => review.viewModel.confirmed)
            const stored = []
            for (let i = 0; i < Pantry.items.count; ++i)
                stored.push(Pantry.items.get(i).slug + ": " + Pantry.items.get(i).name)
            verify(stored.indexOf("rice: Rice") >= 0, stored.join(", "))
            verify(stored.indexOf("milk: Milk") < 0, stored.join(", "))
        }

        // The unit drops down over the card: keys move and pick; Escape closes
        // the list and leaves both the unit and the page as they were.
        function test_reviewUnitDropDown() {
            const review = openReview()
            const field = findChild(review, "unitField")
            const units = review.viewModel.units
            const start = Math.max(0, units.indexOf(field.value))
            verify(start + 1 < units.length)

            mouseClick(field)
            tryVerify(() => field.open)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "review-unit-menu")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => !field.open)
            compare(field.value, units[start + 1])
            verify(field.activeFocus)

            keyClick(Qt.Key_Space)
            tryVerify(() => field.open)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !field.open)
            compare(field.value, units[start + 1])
            compare(pages.depth, 2)
        }

        function test_reviewToConfirmation_data() {
            return [{ tag: "suggest meals", exit: "suggestMeals" }, { tag: "go to pantry", exit: "goToPantry" }]
        }
        function test_reviewToConfirmation(data) {
            // The queue keeps its jobs (a discarded one too), so a count above
            // the one before is the capture's.
            const before = ScanQueue.jobs.count
            const review = openReview()
            verify(ScanQueue.jobs.count > before)
            TestHelpers.saveWindow(root, "review-cards")
            mouseClick(findChild(review, "confirmAll"))
            tryVerify(() => review.viewModel.confirmed)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "review-confirmed")
            mouseClick(findChild(review, data.exit))
            if (data.exit === "goToPantry")
                tryCompare(pages, "depth", 1)
            else
                tryVerify(() => findChild(pages.currentPage, "scanningText") !== null, 5000)
        }
    }
}
