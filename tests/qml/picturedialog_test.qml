import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import Larderly
import LarderlyTest

// The desktop's photo library is the app's file dialog: its filter lists a
// folder's pictures whatever the letter case of their names ("IMG_0001.JPG",
// as cameras name them), read by the folder model the dialog lists files with.
Item {
    id: root
    width: 390
    height: 844

    Component {
        id: dialog
        PictureDialog {}
    }
    Component {
        id: folderModel
        FolderListModel {
            showDirs: false
        }
    }

    TestCase {
        name: "PictureDialog"
        when: windowShown

        function test_listsPicturesInAnyCase() {
            const folder = TestHelpers.outsidePath() + "/camera"
            const names = ["IMG_0001.JPG", "Scan.Png", "shot.jpeg"]
            for (const name of names.concat(["notes.jpg.txt"]))
                TestHelpers.writePng(folder + "/" + name, 8, 8, "orange")
            const picker = createTemporaryObject(dialog, root)
            compare(picker.nameFilters.length, 1)
            // "Images (*.[jJ][pP][gG] …)": the patterns in the brackets, as the dialog reads them.
            const filter = picker.nameFilters[0]
            const globs = filter.slice(filter.indexOf("(") + 1, filter.lastIndexOf(")")).split(" ")
            verify(globs.length > 1, filter)
            const files = createTemporaryObject(folderModel, root, { nameFilters: globs, folder: "file://" + folder })
            tryCompare(files, "status", FolderListModel.Ready, 5000)
            tryCompare(files, "count", names.length, 5000)
            const listed = []
            for (let i = 0; i < files.count; ++i)
                listed.push(files.get(i, "fileName"))
            compare(listed.sort(), names)
        }
    }
}
