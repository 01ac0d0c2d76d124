import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The desktop's photo library is the app's file dialog: it lists a folder's
// pictures whatever the letter case of their names ("IMG_0001.JPG", as cameras
// name them).
// It is a layer like the others: nothing behind it is on the accessibility
// tree, every object on it has a name, Tab goes round it and reaches the list,
// arrows and Enter walk the folders, and it closes with the focus back on the
// control that opened it.
// Saving, it is the app's save dialog: the name field takes the keyboard with
// the name up to its ending selected, Return saves, a name that is taken is
// asked about first.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }

    // What the dialog opens over: the control that opens it and another.
    Column {
        Tappable {
            id: opener
            objectName: "opener"
            width: 200
            height: 44
            accessibleName: "Open the library"
            onActivated: picker.open()
        }
        Tappable {
            width: 200
            height: 44
            accessibleName: "Behind"
        }
        Tappable {
            id: saveOpener
            width: 200
            height: 44
            accessibleName: "Save image…"
        }
    }

    PictureDialog {
        id: picker
    }
    PictureDialog {
        id: saver
        saving: true
        nameFilters: ["PNG images (*.[pP][nN][gG])"]
    }

    SheetHost {
        id: sheets
        anchors.fill: parent
    }

    SignalSpy {
        id: picked
        target: picker
        signalName: "picked"
    }
    SignalSpy {
        id: cancelled
        target: picker
        signalName: "cancelled"
    }
    SignalSpy {
        id: savePicked
        target: saver
        signalName: "savePicked"
    }

    TestCase {
        name: "PictureDialog"
        when: windowShown

        // A folder of pictures as a camera leaves them, a note beside them,
        // and two folders, one with a picture of its own.
        readonly property string camera: TestHelpers.outsidePath() + "/Camera"

        function initTestCase() {
            Navigator.sheetHost = sheets
            for (const name of ["IMG_0001.JPG", "IMG_0002.JPG", "IMG_0010.JPG", "Scan.Png"])
                TestHelpers.writePng(camera + "/" + name, 8, 8, "orange")
            TestHelpers.writePng(camera + "/Holiday/beach.png", 8, 8, "skyblue")
            TestHelpers.writePng(camera + "/Recipes/soup.jpg.txt", 8, 8, "red")
            TestHelpers.writePng(camera + "/notes.txt", 8, 8, "white")
        }

        function cleanup() {
            if (replaceQuestion() && replaceQuestion().shown)
                replaceQuestion().close()
            for (const dialog of [picker, saver])
                if (dialog.shown)
                    dialog.close()
            picked.clear()
            cancelled.clear()
            savePicked.clear()
        }

        // The save dialog's own question (the picker has one too), wherever
        // its layer has drawn it.
        property Item question: null
        function replaceQuestion() {
            if (!question)
                question = TestHelpers.findItem(saver, "replaceQuestion")
            return question
        }

        function focused() {
            return root.Window.window.activeFocusItem
        }
        function focusedName() {
            const item = focused()
            return item ? item.Accessible.name : ""
        }
        // Opens the dialog on a folder by the opener, from the keyboard, and
        // waits for the folder's rows.
        function openOn(folder) {
            picker.folder = folder
            opener.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => picker.shown)
            tryCompare(picker.files, "status", PictureFolderModel.Ready, 5000)
        }

        function test_listsPicturesInAnyCase() {
            const folder = TestHelpers.outsidePath() + "/camera roll"
            const names = ["IMG_0001.JPG", "Scan.Png", "shot.jpeg"]
            for (const name of names.concat(["notes.jpg.txt"]))
                TestHelpers.writePng(folder + "/" + name, 8, 8, "orange")
            compare(picker.nameFilters.length, 1)
            // "Images (*.[jJ][pP][gG] …)": the patterns in the brackets, as the dialog reads them.
            const filter = picker.nameFilters[0]
            const globs = filter.slice(filter.indexOf("(") + 1, filter.lastIndexOf(")")).split(" ")
            verify(globs.length > 1, filter)
            openOn(folder)
            tryCompare(picker.files, "count", names.length, 5000)
            const listed = TestHelpers.accessibleNames(picker)
                .filter(name => name.indexOf(", ") > 0 && !name.startsWith("camera roll"))
                .map(name => name.slice(0, name.indexOf(",")))
            compare(listed.sort(), names)
        }

        // The filter shows its label, not its patterns; folders come first,
        // then the pictures in the order people count, each named in full.
        function test_opensAsALayer() {
            openOn(camera)
            tryVerify(() => focusedName() === "Holiday, folder", 5000, focusedName())
            const names = TestHelpers.accessibleNames(root)
            verify(names.indexOf("Open the library") < 0 && names.indexOf("Behind") < 0, names)
            for (const name of ["Choose a photo", "Folder Camera", "Images", "Camera, 6 items", "Cancel", "Close"])
                verify(names.indexOf(name) >= 0, name + " not on the tree: " + names)
            compare(TestHelpers.unnamedAccessibles(picker), [])
            const rows = names.filter(name => name.indexOf(", ") > 0 && !name.startsWith("Camera"))
            compare(rows.map(name => name.slice(0, name.indexOf(","))),
                    ["Holiday", "Recipes", "IMG_0001.JPG", "IMG_0002.JPG", "IMG_0010.JPG", "Scan.Png"])
            verify(/^IMG_0001\.JPG, \d+ bytes, \d+ [A-Z][a-z]{2} \d{4}$/.test(rows[2]), rows[2])
            TestHelpers.saveWindow(root, "picturedialog")
        }

        // Tab goes round the dialog, the list one stop of it; arrows walk the rows.
        function test_keyboard() {
            openOn(camera)
            tryVerify(() => focusedName() === "Holiday, folder", 5000, focusedName())
            const up = "Up to " + picker.files.parentName
            const round = []
            for (let i = 0; i < 3; ++i) {
                keyClick(Qt.Key_Tab)
                round.push(focusedName())
            }
            compare(round, ["Cancel", up, "Holiday, folder"])
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focusedName(), up)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Down)
            compare(focusedName(), "Recipes, folder")
            keyClick(Qt.Key_Down)
            verify(focusedName().startsWith("IMG_0001.JPG, "), focusedName())
            keyClick(Qt.Key_Tab)
            compare(focusedName(), "Cancel")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(focusedName().startsWith("IMG_0001.JPG, "), focusedName())

            // Into a folder and up again: the keyboard stays in the dialog.
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Return)
            tryVerify(() => focusedName().startsWith("beach.png, "), 5000, focusedName())
            compare(picker.files.folderName, "Holiday")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focusedName(), "Up to Camera")
            keyClick(Qt.Key_Space)
            tryCompare(picker.files, "folderName", "Camera")
            tryVerify(() => focusedName() === up, 5000, focusedName())
            verify(TestHelpers.within(focused(), picker))
        }

        // Escape, Cancel and a picture each close it with the focus back on the opener.
        function test_closes_data() {
            return [
                { tag: "Escape", keys: [Qt.Key_Escape], picks: false },
                { tag: "Cancel", keys: [Qt.Key_Tab, Qt.Key_Return], picks: false },
                { tag: "a picture", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], picks: true },
            ]
        }
        function test_closes(data) {
            openOn(camera)
            tryVerify(() => focusedName() === "Holiday, folder", 5000, focusedName())
            for (const key of data.keys)
                keyClick(key)
            tryVerify(() => !picker.shown)
            compare(focused(), opener)
            compare(picked.count, data.picks ? 1 : 0)
            compare(cancelled.count, data.picks ? 0 : 1)
            if (data.picks)
                compare(String(picked.signalArguments[0][0]), "file://" + camera + "/IMG_0001.JPG")
            verify(TestHelpers.accessibleNames(root).indexOf("Behind") >= 0)
        }

        // A folder without pictures, and one that cannot be opened, say so;
        // Up still leads out.
        function test_emptyFolders_data() {
            return [
                { tag: "no pictures", folder: "/Recipes", says: "No pictures here" },
                { tag: "cannot be opened", folder: "/Gone", says: "This folder can't be opened" },
            ]
        }
        function test_emptyFolders(data) {
            picker.folder = camera + data.folder
            opener.forceActiveFocus()
            picker.open()
            tryVerify(() => picker.files.status !== PictureFolderModel.Loading, 5000)
            const message = TestHelpers.findItem(picker, "pictureMessage")
            verify(message.visible)
            compare(message.text, data.says)
            const names = TestHelpers.accessibleNames(root)
            verify(names.indexOf(data.says) >= 0, names)
            verify(names.indexOf("Up to Camera") >= 0, names)
            compare(TestHelpers.unnamedAccessibles(picker), [])
            TestHelpers.saveWindow(root, "picturedialog-" + data.tag.replace(/ /g, "-"))
        }

        // At phone width a row's name and its size and date stand apart, inside the card.
        function test_rowsFitAPhone() {
            openOn(camera)
            const list = TestHelpers.findItem(picker, "pictureList")
            tryVerify(() => list.count === 6)
            const card = TestHelpers.findItem(picker, "dialogCard")
            verify(card.width <= root.width - 32 && card.height <= root.height - 48, card.width + "x" + card.height)
            list.currentIndex = 2
            const row = list.currentItem
            const texts = [TestHelpers.findItem(row, "rowName"), TestHelpers.findItem(row, "rowDetails")]
            const name = texts[0].mapToItem(row, 0, 0, texts[0].width, texts[0].height)
            const details = texts[1].mapToItem(row, 0, 0, texts[1].width, texts[1].height)
            verify(name.y + name.height <= details.y + 0.5, "name and details overlap: " + JSON.stringify([name, details]))
            verify(details.x >= 0 && details.x + details.width <= row.width)
            verify(!texts[0].truncated && !texts[1].truncated, texts[0].text + " / " + texts[1].text)
        }
    
        // Saving: on the folder of the suggested file, with its name in the
        // field, the keyboard there and the name up to its ending selected.
        function openToSave(file) {
            saveOpener.forceActiveFocus()
            saver.openToSave("file://" + file)
            tryVerify(() => saver.shown)
            tryCompare(saver.files, "status", PictureFolderModel.Ready, 5000)
            tryVerify(() => focusedName() === "File name", 5000, focusedName())
            return TestHelpers.findItem(saver, "pictureName")
        }

        // The folders and the PNG pictures there, in any case; the name, the
        // folder, Up, the list, Cancel and Save in the Tab chain, nothing behind.
        function test_saveLists() {
            const field = openToSave(camera + "/lemon-pasta-story.png")
            compare(field.text, "lemon-pasta-story.png")
            compare(field.selectedText, "lemon-pasta-story")
            tryCompare(saver.files, "count", 3, 5000)
            const names = TestHelpers.accessibleNames(root)
            verify(names.indexOf("Open the library") < 0 && names.indexOf("Save image…") < 0, names)
            for (const name of ["Save image", "File name", "Folder Camera", "PNG images", "Camera, 3 items", "Cancel", "Save"])
                verify(names.indexOf(name) >= 0, name + " not on the tree: " + names)
            compare(TestHelpers.unnamedAccessibles(saver), [])
            compare(TestHelpers.unreadTexts(saver), [])
            const rows = names.filter(name => name.indexOf(", ") > 0 && !name.startsWith("Camera"))
            compare(rows.map(name => name.slice(0, name.indexOf(","))), ["Holiday", "Recipes", "Scan.Png"])
            compare(TestHelpers.tabChain(field, 8), ["Up to " + saver.files.parentName, "Holiday, folder", "Cancel", "Save"])
            TestHelpers.saveWindow(root, "picturedialog-save")
        }

        // Return saves what the field names; a picture's row gives its name.
        function test_saveByReturn_data() {
            return [
                { tag: "the suggested name", keys: [], saved: "lemon-pasta-story.png" },
                { tag: "a name typed over the selection", keys: ["S", "o", "u", "p"], saved: "Soup.png" },
                { tag: "a name in capitals", keys: [], text: "SOUP.PNG", saved: "SOUP.PNG" },
                { tag: "a name in another script", keys: [], text: "레몬 #1", saved: "레몬 #1.png" },
            ]
        }
        function test_saveByReturn(data) {
            const field = openToSave(camera + "/Holiday/lemon-pasta-story.png")
            for (const key of data.keys)
                keyClick(key)
            if (data.text)
                field.text = data.text
            keyClick(Qt.Key_Return)
            tryVerify(() => !saver.shown)
            compare(savePicked.count, 1)
            compare(decodeURIComponent(String(savePicked.signalArguments[0][0])), "file://" + camera + "/Holiday/" + data.saved)
            compare(focused(), saveOpener)
        }

        // A name that is taken is asked about, over the dialog: Replace saves,
        // Cancel and Escape go back to the name.
        function test_replaceQuestion_data() {
            return [
                { tag: "Replace", keys: [Qt.Key_Tab, Qt.Key_Space], saves: true },
                { tag: "Cancel", keys: [Qt.Key_Space], saves: false },
                { tag: "Escape", keys: [Qt.Key_Escape], saves: false },
                // The question goes with the dialog it asks for.
                { tag: "the dialog closed by its owner", keys: [], ownerCloses: true, saves: false },
            ]
        }
        function test_replaceQuestion(data) {
            openToSave(camera + "/Holiday/Beach.PNG")
            // The row of the picture there names it in the field.
            const list = TestHelpers.findItem(saver, "pictureList")
            tryCompare(list, "count", 1, 5000)
            mouseClick(list.itemAtIndex(0))
            compare(focusedName(), "File name")
            compare(TestHelpers.findItem(saver, "pictureName").text, "beach.png")
            const question = replaceQuestion()
            keyClick(Qt.Key_Return)
            tryVerify(() => question.shown)
            compare(question.title, "Replace “beach.png”?")
            tryVerify(() => focusedName() === "Cancel" && TestHelpers.within(focused(), question), 5000, focusedName())
            const names = TestHelpers.accessibleNames(root)
            verify(names.indexOf("File name") < 0 && names.indexOf("Save") < 0, names)
            compare(TestHelpers.unnamedAccessibles(question), [])
            if (data.tag === "Replace")
                TestHelpers.saveWindow(root, "picturedialog-replace")
            for (const key of data.keys)
                keyClick(key)
            if (data.ownerCloses)
                saver.close()
            tryVerify(() => !question.shown)
            compare(savePicked.count, data.saves ? 1 : 0)
            compare(saver.shown, !data.saves && !data.ownerCloses)
            if (data.ownerCloses) {
                tryVerify(() => focused() === saveOpener, 5000, focusedName())
            } else if (data.saves) {
                compare(String(savePicked.signalArguments[0][0]), "file://" + camera + "/Holiday/beach.png")
                compare(focused(), saveOpener)
            } else {
                compare(focusedName(), "File name")
            }
        }
    }
}
