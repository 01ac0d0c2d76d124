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
    }

    PictureDialog {
        id: picker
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
            if (picker.shown)
                picker.close()
            picked.clear()
            cancelled.clear()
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
    }
}
