import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The share sheet over the real app state and the desktop's share service: a
// capture writes a private PNG of the chosen card at twice its size, hands it
// to the chooser, and the file is gone once the share completes.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }

    // Where the keyboard's focus goes, while `on`: each control by its name.
    QtObject {
        id: focusTrail
        property bool on: false
        property var names: []
    }
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (focusTrail.on)
                focusTrail.names.push(item ? item.Accessible.name : "")
        }
    }

    TestCase {
        id: tc
        name: "ShareSheet"
        when: windowShown

        readonly property string recipeId: "chicken-curry"
        property var requests: []

        Connections {
            target: ShareChooser
            function onRequested(requestId, suggestedName, subject) {
                const path = ShareChooser.requestFile(requestId)
                tc.requests.push({ id: requestId, name: suggestedName, subject: subject, path: path,
                                   size: TestHelpers.imageSize(path), fileMode: TestHelpers.mode(path),
                                   folderMode: TestHelpers.mode(TestHelpers.temporaryPath()) })
            }
        }

        function initTestCase() {
            Navigator.sheetHost = sheets
        }

        function init() {
            focusTrail.on = false
            focusTrail.names = []
            requests = []
            TestHelpers.clearHaptics()
        }

        function cleanup() {
            for (const r of requests)
                ShareChooser.complete(r.id)
            for (const sheet of sheets._sheets)
                sheet.close()
            tryCompare(sheets, "count", 0, 3000)
            tryVerify(() => offscreenCards() === 0, 3000)
        }

        function openSheet() {
            const sheet = Navigator.showShareSheet(recipeId)
            verify(sheet)
            compare(sheet.topRadius, 20)
            tryCompare(sheet, "shown", 1, 3000)
            return sheet.content
        }

        // Cards drawn beside the window for a capture.
        function offscreenCards() {
            const items = root.Window.contentItem.children
            let n = 0
            for (let i = 0; i < items.length; ++i)
                if (items[i].x < 0 && items[i].content !== undefined)
                    ++n
            return n
        }

        function test_formatsAndPreviews() {
            const page = openSheet()
            const vm = page.viewModel
            compare(vm.selectedFormat, ShareFormats.Story)
            compare(vm.buttonLabel, "Share")
            const labels = [["9:16", "Stories"], ["1:1", "Feed"], ["16:9", "Wide"]]
            for (let f = 0; f < 3; ++f) {
                const tile = findChild(page, "tile" + f)
                compare(tile.accessibleName, labels[f][1] + " " + labels[f][0])
                compare(tile.checked, f === 0)
                const box = findChild(tile, "previewBox")
                fuzzyCompare(box.width / box.height, [0.5625, 1, 16 / 9][f], 0.01)
                verify(box.height <= 130 && box.width <= tile.width + 0.5)
            }
            compare(findChild(page, "shareButton").accessibleName, "Share")
            tryVerify(() => TestHelpers.settled(root), 3000) // the selection colours settle
            TestHelpers.saveWindow(root, "share-sheet")
            mouseClick(findChild(page, "tile2"))
            compare(vm.selectedFormat, ShareFormats.Landscape)
            compare(TestHelpers.haptics(), ["selection"])
            verify(findChild(page, "tile2").checked)
        }

        function share(page) {
            mouseClick(findChild(page, "shareButton"))
        }

        function test_storySharePrivatePictureThenGone_data() {
            return [
                { tag: "story", format: 0, size: Qt.size(540, 960), picture: Qt.point(270, 234) },
                { tag: "square", format: 1, size: Qt.size(720, 720), picture: Qt.point(360, 158) },
                { tag: "landscape", format: 2, size: Qt.size(960, 540), picture: Qt.point(196, 272) },
            ]
        }
        function test_storySharePrivatePictureThenGone(data) {
            const page = openSheet()
            const vm = page.viewModel
            if (data.format !== 0)
                mouseClick(findChild(page, "tile" + data.format))
            TestHelpers.clearHaptics()
            share(page)
            compare(TestHelpers.haptics(), ["medium", "medium"]) // the button's, then the capture's
            verify(vm.busy)
            compare(vm.buttonLabel, "Preparing…")
            // Shown and acting as disabled, yet keeping the focus it may hold.
            const button = findChild(page, "shareButton")
            compare(button.canAct, false)
            compare(findChild(button, "pill").color, Ui.buttonPillColor(Theme.palette.ink, false))
            compare(offscreenCards(), 1)
            tryCompare(requests, "length", 1, 5000)
            const r = requests[0]
            compare(r.name, recipeId + "-" + data.tag + ".png")
            compare(r.subject, Recipes.recipeName(recipeId))
            compare(r.size, data.size)
            compare(r.fileMode, "600")
            compare(r.folderMode, "700")
            compare(r.path.indexOf(TestHelpers.temporaryPath()), 0)
            TestHelpers.keepPicture(r.path, "share-card-" + data.tag)
            // The recipe's picture is in the capture (it decodes off the UI thread).
            verify(TestHelpers.colourCount(r.path, Qt.rect(data.picture.x - 40, data.picture.y - 40, 80, 80)) > 30)
            verify(vm.busy) // until the user is done with the share
            ShareChooser.complete(r.id)
            tryCompare(vm, "busy", false, 3000)
            tryVerify(() => offscreenCards() === 0, 3000)
            compare(vm.buttonLabel, "Share")
            compare(TestHelpers.files(TestHelpers.temporaryPath()), [])
        }
        function test_twoSharesTwoFilesNoneLeft() {
            const page = openSheet()
            const vm = page.viewModel
            share(page)
            tryCompare(requests, "length", 1, 5000)
            ShareChooser.complete(requests[0].id)
            tryCompare(vm, "busy", false, 3000)
            share(page)
            tryCompare(requests, "length", 2, 5000)
            verify(requests[0].path !== requests[1].path)
            ShareChooser.complete(requests[1].id)
            tryCompare(vm, "busy", false, 3000)
            compare(TestHelpers.files(TestHelpers.temporaryPath()), [])
        }

        // A tile tapped while the capture runs changes the selection, not the capture.
        function test_tileTapWhileBusy() {
            const page = openSheet()
            const vm = page.viewModel
            share(page)
            verify(vm.busy)
            mouseClick(findChild(page, "tile1"))
            compare(vm.selectedFormat, ShareFormats.Square)
            share(page) // no action while busy
            tryCompare(requests, "length", 1, 5000)
            compare(requests[0].name, recipeId + "-story.png")
            compare(requests[0].size, Qt.size(540, 960))
            ShareChooser.complete(requests[0].id)
            tryCompare(vm, "busy", false, 3000)
            compare(requests.length, 1)
        }

        // Closed during the wait before the capture: the card still goes, the
        // share still happens, and the closed sheet is left alone.
        function test_closeDuringTheWait() {
            const page = openSheet()
            const vm = page.viewModel
            share(page)
            const sheet = sheets.current()
            sheet.close()
            compare(vm.shown, false)
            tryCompare(sheets, "count", 0, 3000)
            tryCompare(requests, "length", 1, 5000)
            compare(requests[0].size, Qt.size(540, 960))
            ShareChooser.complete(requests[0].id)
            tryVerify(() => offscreenCards() === 0, 3000)
            tryVerify(() => TestHelpers.files(TestHelpers.temporaryPath()).length === 0, 3000)
        }

        function test_chooserSavesCopiesCancels_data() {
            return [
                { tag: "save", action: "save", target: "good", snack: "" },
                { tag: "save fails", action: "save", target: "bad", snack: "Couldn't save the image" },
                { tag: "copy", action: "copy", snack: "Image copied" },
                // A request that is no longer open has no picture to copy.
                { tag: "copy fails", action: "copy", request: 0, snack: "Couldn't copy the image" },
                { tag: "cancel", action: "cancel", snack: "" },
            ]
        }
        function test_chooserSavesCopiesCancels(data) {
            const page = openSheet()
            const vm = page.viewModel
            share(page)
            tryCompare(requests, "length", 1, 5000)
            const r = requests[0]
            const chooser = Navigator.showShareChooser(r.id, r.name, r.subject)
            tryCompare(chooser, "shown", 1, 3000)
            compare(sheets.count, 2)
            if (data.tag === "save")
                TestHelpers.saveWindow(root, "share-chooser")
            const target = TestHelpers.outsidePath() + (data.target === "bad" ? "/missing/deeper/" : "/") + r.name
            SnackBars.clear()
            if (data.action === "save") {
                chooser.content.save("file://" + target)
                compare(TestHelpers.imageSize(target), data.target === "bad" ? Qt.size(0, 0) : Qt.size(540, 960))
                compare(SnackBars.text, data.snack)
            } else if (data.action === "copy") {
                if (data.request !== undefined)
                    chooser.content.requestId = data.request
                mouseClick(findChild(chooser.content, "copyChoice"))
                compare(SnackBars.text, data.snack)
            } else {
                mouseClick(findChild(chooser.content, "cancelChoice"))
                compare(SnackBars.text, data.snack)
            }
            // Whatever was chosen, the share completes when the chooser goes.
            tryCompare(vm, "busy", false, 3000)
            compare(sheets.count, 1)
            compare(TestHelpers.files(TestHelpers.temporaryPath()), [])
        }

        // "Save image…" asks where in the app's own save dialog, over both
        // sheets, which leave the bus meanwhile; Return saves the picture
        // under the suggested name where the user went, as the user's own
        // file: made as any other new file there, not private to the app.
        function test_saveImageByReturn() {
            const page = openSheet()
            const vm = page.viewModel
            share(page)
            tryCompare(requests, "length", 1, 5000)
            const r = requests[0]
            const chooser = Navigator.showShareChooser(r.id, r.name, r.subject)
            tryCompare(chooser, "shown", 1, 3000)
            mouseClick(findChild(chooser.content, "saveChoice"))
            const dialog = TestHelpers.findItem(root, "saveDialog")
            verify(dialog)
            tryVerify(() => dialog.shown)
            compare(dialog.title, "Save image")
            // A folder of its own: the other tests save under the same name.
            const folder = TestHelpers.outsidePath() + "/saved"
            // A new file there from another program, to compare modes with.
            const other = TestHelpers.writePng(folder + "/other.png", 2, 2, "red")
            dialog.files.folder = folder
            tryCompare(dialog.files, "status", PictureFolderModel.Ready, 5000)
            const field = TestHelpers.findItem(dialog, "pictureName")
            tryVerify(() => field.activeFocus)
            compare(field.text, r.name)
            const names = TestHelpers.accessibleNames(root)
            for (const behind of ["Save image…", "Copy image", "Share", "Stories 9:16"])
                verify(names.indexOf(behind) < 0, behind + " is on the tree behind the dialog: " + names)
            tryVerify(() => TestHelpers.settled(root), 3000)
            TestHelpers.saveWindow(root, "share-save-dialog")
            SnackBars.clear()
            const told = Announcer.count
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.shown)
            const saved = folder + "/" + r.name
            compare(TestHelpers.imageSize(saved), Qt.size(540, 960))
            compare(TestHelpers.mode(saved), TestHelpers.mode(other))
            compare(SnackBars.text, "")
            // Nothing on screen says where it went: a screen reader is told once.
            compare(Announcer.count, told + 1)
            compare(Announcer.text, "Image saved in saved as " + r.name)
            tryCompare(vm, "busy", false, 3000)
            compare(sheets.count, 1)
        }

        // By keyboard alone: the sheet opens on the chosen format, an arrow
        // chooses the next, and one press of "Share" moves the focus once,
        // into the chooser that comes; it is back on "Share" once the chooser
        // has gone, whichever way.
        function test_shareByKeyboard_data() {
            return [
                { tag: "escape", close: () => keyClick(Qt.Key_Escape), snack: "" },
                { tag: "copy", close: () => { keyClick(Qt.Key_Tab); keyClick(Qt.Key_Return) }, snack: "Image copied" },
            ]
        }
        function test_shareByKeyboard(data) {
            const page = openSheet()
            const vm = page.viewModel
            const focused = () => root.Window.activeFocusItem
            compare(focused(), findChild(page, "tile0"))
            keyClick(Qt.Key_Right)
            compare(focused().Accessible.name, "Feed 1:1")
            compare(vm.selectedFormat, ShareFormats.Square)
            keyClick(Qt.Key_Tab)
            const button = findChild(page, "shareButton")
            compare(focused(), button)
            focusTrail.on = true
            keyClick(Qt.Key_Space)
            verify(vm.busy)
            compare(button.canAct, false)
            tryCompare(requests, "length", 1, 5000)
            compare(requests[0].size, Qt.size(720, 720))
            compare(focusTrail.names, [])
            const chooser = Navigator.showShareChooser(requests[0].id, requests[0].name, requests[0].subject)
            compare(focusTrail.names, ["Save image…"])
            tryCompare(chooser, "shown", 1, 3000)
            SnackBars.clear()
            focusTrail.names = []
            data.close()
            tryCompare(sheets, "count", 1, 3000)
            compare(SnackBars.text, data.snack)
            compare(focused(), button)
            tryCompare(vm, "busy", false, 3000)
            compare(focused(), button)
            compare(focusTrail.names.indexOf("Stories 9:16"), -1)
        }

        function test_chooserControlsAreNamed() {
            const page = openSheet()
            share(page)
            tryCompare(requests, "length", 1, 5000)
            const chooser = Navigator.showShareChooser(requests[0].id, requests[0].name, requests[0].subject)
            for (const [name, label] of [["saveChoice", "Save image…"], ["copyChoice", "Copy image"],
                                         ["cancelChoice", "Cancel"]]) {
                const control = findChild(chooser.content, name)
                compare(control.accessibleName, label)
                compare(control.Accessible.role, Accessible.Button)
            }
            chooser.close()
        }
    }
}
