import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The recipe import on the fake backend and the photo-library double: a text
// through its questions to the library, a photo to its preview, a daily limit
// on the extraction, and the bottom button that ignores taps while it loads.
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
            Item {}
        }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    SnackBarHost {
        anchors.fill: parent
    }

    ImportBottomCta {
        id: loadingCta
        visible: false
        width: 390
        label: "Build Recipe"
        loading: true
    }
    SignalSpy {
        id: ctaTaps
        target: loadingCta
        signalName: "tapped"
    }

    readonly property string questions: '{"fields":[],"questions":[{"id":"q_portions","question":"How many portions?"},'
        + '{"id":"q_time","question":"Cooking time?","default":"30 min"}],"confidence":"medium","canExtract":true}'
    readonly property string recipe: '{"recipe":{"id":"import-test-bowls","name":"Greek Bowls","tagline":"Bright and quick",'
        + '"calories":512.7,"proteinG":38.2,"ingredients":[{"id":"ing_1","name":"Feta","qtyDisplay":"100 g"},'
        + '{"id":"ing_2","name":"Cucumber","qtyDisplay":"1"}],"steps":[{"instruction":"Dice (ing_2)."},'
        + '{"instruction":"Crumble ing_1 over the top."}]},"warnings":["Times estimated","Servings guessed"]}'

    TestCase {
        id: tc
        name: "Import"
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
            pages.popToFirst()
            tryCompare(pages, "depth", 1, 3000)
            TestHelpers.setPickedImage("")
            SnackBars.clear()
        }

        function page() { return pages.currentPage }

        function test_a_textThroughQuestionsToTheLibrary() {
            Navigator.showImportMethodSheet()
            tryCompare(sheets, "count", 1)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-method-sheet")
            mouseClick(findChild(sheets, "addByText"))
            tryCompare(pages, "depth", 2)
            tryCompare(sheets, "count", 0)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-text-empty")

            findChild(page(), "recipeText").text = "Greek bowls: feta, cucumber, rice"
            TestHelpers.queueBackendReply("/v1/recipe/review", 200, root.questions)
            TestHelpers.queueBackendReply("/v1/recipe/extract", 200, root.recipe)
            mouseClick(findChild(page(), "importCta"))
            tryCompare(pages, "depth", 3, 10000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-review")

            mouseClick(findChild(page(), "importCta"))
            tryCompare(pages, "depth", 4, 10000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-preview")

            const add = findChild(page(), "importCta")
            mouseClick(add)
            mouseClick(add)
            tryCompare(pages, "depth", 1, 10000)
            tryCompare(SnackBars, "text", "Greek Bowls added to your library.")
            compare(Recipes.recipeName("import-test-bowls"), "Greek Bowls")
            compare(Recipes.recipeName("import-test-bowls-2"), "")
            verify(Saved.isSaved("import-test-bowls"))
        }

        function test_photoToItsPreview() {
            const photo = TestHelpers.writePng(TestHelpers.temporaryPath() + "/import-pick.png", 300, 200, "orange")
            TestHelpers.setPickedImage(photo)
            Navigator.showImportSourceSheet()
            tryCompare(sheets, "count", 1)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-source-sheet")
            mouseClick(findChild(sheets, "chooseFromLibrary"))
            tryCompare(pages, "depth", 2, 5000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-image")
            const reviews = TestHelpers.backendRequests("/v1/recipe/review")
            TestHelpers.queueBackendReply("/v1/recipe/extract", 200, root.recipe)
            mouseClick(findChild(page(), "importCta"))
            tryCompare(pages, "depth", 3, 10000)
            compare(TestHelpers.backendRequests("/v1/recipe/review"), reviews + 1)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-preview-photo")
        }

        function test_limitOnTheExtraction() {
            Navigator.openImportPage("")
            tryCompare(pages, "depth", 2)
            findChild(page(), "recipeText").text = "Lentil soup, lentils, carrots"
            TestHelpers.queueBackendReply("/v1/recipe/extract", 429, "{}")
            mouseClick(findChild(page(), "importCta"))
            tryCompare(SnackBars, "text", "Daily scan limit reached. Try again tomorrow.", 10000)
            compare(pages.depth, 2)
        }

        function test_tooShort() {
            Navigator.openImportPage("")
            tryCompare(pages, "depth", 2)
            findChild(page(), "recipeText").text = "soup"
            const reviews = TestHelpers.backendRequests("/v1/recipe/review")
            mouseClick(findChild(page(), "importCta"))
            compare(SnackBars.text, "Describe the recipe — at least a name and a few ingredients.")
            compare(TestHelpers.backendRequests("/v1/recipe/review"), reviews)
        }

        function test_ctaIgnoresTapsWhileLoading() {
            loadingCta.visible = true
            ctaTaps.clear()
            mouseClick(findChild(loadingCta, "importCta"))
            compare(ctaTaps.count, 0)
            loadingCta.loading = false
            mouseClick(findChild(loadingCta, "importCta"))
            compare(ctaTaps.count, 1)
            loadingCta.loading = true
            loadingCta.visible = false
        }
    }
}
