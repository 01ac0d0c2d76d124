import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The recipe import on the fake backend and the photo-library double: a text
// through its questions to the library, a long text that scrolls in a small
// window, a photo to its preview, a daily limit on the extraction, and the
// bottom button that ignores taps while it loads.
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
            TestHelpers.setCameraCount(1)
            SnackBars.clear()
            if (root.width !== 390 || root.height !== 844) {
                root.width = 390
                root.height = 844
                tryVerify(() => root.Window.width === 390 && root.Window.height === 844, 3000)
            }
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
            // Each question is said once, as asked (not in the capitals it is
            // shown in), by its label or by its field; the heading in one line.
            const said = TestHelpers.accessibleNames(page())
            for (const question of ["How many portions?", "Cooking time?"])
                compare(said.filter(name => name.toLowerCase() === question.toLowerCase()), [question])
            verify(said.indexOf("A few quick questions.") >= 0, said)
            compare(said.filter(name => name.indexOf("\n") >= 0), [])
            // The answers offered for a question are one choice: radio buttons.
            const choices = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.checkable === true && child.visible)
                        choices.push(child)
                    walk(child)
                }
            }
            walk(page())
            verify(choices.length > 1)
            for (const choice of choices)
                compare(choice.Accessible.role, Accessible.RadioButton, choice.Accessible.name)

            mouseClick(findChild(page(), "importCta"))
            tryCompare(pages, "depth", 4, 10000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-preview")
            // What the user is about to add is read: the tagline, the
            // captions and every ingredient with its quantity.
            compare(TestHelpers.unreadTexts(page()), [])
            const preview = TestHelpers.accessibleNames(page())
            for (const line of ["Bright and quick", "Ingredients", "100 g Feta", "1 Cucumber", "Steps"])
                verify(preview.indexOf(line) >= 0, line + " is not read: " + preview)

            const add = findChild(page(), "importCta")
            mouseClick(add)
            mouseClick(add)
            tryCompare(pages, "depth", 1, 10000)
            tryCompare(SnackBars, "text", "Greek Bowls added to your library.")
            compare(Recipes.recipeName("import-test-bowls"), "Greek Bowls")
            compare(Recipes.recipeName("import-test-bowls-2"), "")
            verify(Saved.isSaved("import-test-bowls"))
            // Stored, not only listed: a catalog read afresh has it.
            verify(TestHelpers.reloadedCatalogFinds("import-test-bowls"))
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

        // A quantity is shown whole: the quantities' column takes the room the
        // longest needs (the names stay in line), and one longer than that wraps.
        function test_longQuantitiesShowWhole() {
            const answer = '{"recipe":{"id":"import-test-chili","name":"Pantry Chili","tagline":"",'
                + '"ingredients":[{"id":"ing_1","name":"Flour","qtyDisplay":"1 1/2 c"},'
                + '{"id":"ing_2","name":"Crushed tomatoes","qtyDisplay":"2 (14 oz) cans"},'
                + '{"id":"ing_3","name":"Olive oil","qtyDisplay":"1 tablespoon plus 2 teaspoons, divided"},'
                + '{"id":"ing_4","name":"Onion","qtyDisplay":"1"}],"steps":[{"instruction":"Stir."}]},"warnings":[]}'
            const photo = TestHelpers.writePng(TestHelpers.temporaryPath() + "/import-long.png", 300, 200, "orange")
            Navigator.openImportPage(photo)
            tryCompare(pages, "depth", 2)
            TestHelpers.queueBackendReply("/v1/recipe/extract", 200, answer)
            mouseClick(findChild(page(), "importCta"))
            tryCompare(pages, "depth", 3, 10000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            const shown = {}
            const nameX = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "quantity") {
                        shown[child.text] = child
                        nameX.push(child.parent.children[2].mapToItem(root, 0, 0).x)
                    }
                    walk(child)
                }
            }
            walk(page())
            compare(Object.keys(shown).length, 4)
            for (const text in shown) {
                verify(!shown[text].truncated, text)
                verify(shown[text].contentWidth <= shown[text].width + 0.5, text)
            }
            compare(shown["1 1/2 c"].lineCount, 1)
            compare(shown["2 (14 oz) cans"].lineCount, 1)
            verify(shown["1 tablespoon plus 2 teaspoons, divided"].lineCount > 1)
            for (const x of nameX)
                compare(x, nameX[0])
            TestHelpers.saveWindow(root, "import-preview-long-quantities")
        }

        // At 360 x 640 a text of 40 lines scrolls: the cursor at its end stays
        // in sight above "Build Recipe". Lines are 1.6 times the text size
        // apart. Tab moves on to the button instead of typing a tab.
        function test_longTextScrolls() {
            root.width = 360
            root.height = 640
            tryVerify(() => root.Window.width === 360 && root.Window.height === 640, 3000)
            Navigator.openImportPage("")
            tryCompare(pages, "depth", 2)
            tryVerify(() => TestHelpers.settled(root), 5000)
            const field = findChild(page(), "recipeText")
            const edit = field.edit
            mouseClick(field, field.width / 2, field.height / 2)
            tryVerify(() => edit.activeFocus)
            const lines = []
            for (let i = 1; i <= 40; ++i)
                lines.push("Line " + i + ": 2 cups of something")
            edit.insert(0, lines.join("\n"))
            edit.cursorPosition = edit.length
            const cta = findChild(page(), "importCta")
            const ctaTop = cta.mapToItem(root, 0, 0).y
            const fieldTop = field.mapToItem(root, 0, 0).y
            tryVerify(() => {
                const cursor = edit.mapToItem(root, edit.cursorRectangle.x, edit.cursorRectangle.y)
                return cursor.y >= fieldTop && cursor.y + edit.cursorRectangle.height <= ctaTop
            }, 3000, "the cursor is out of sight")
            verify(field.contentY > 0)
            const step = Theme.bodyMedium.pixelSize * 1.6
            tryVerify(() => Math.abs(edit.positionToRectangle(lines[0].length + 1).y
                                     - edit.positionToRectangle(0).y - step) < 0.6, 3000)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-text-40-lines")

            keyClick(Qt.Key_Tab)
            verify(!edit.activeFocus)
            compare(edit.text.indexOf("\t"), -1)
            verify(cta.activeFocus)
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

        // A page closed while its call runs: the answer changes nothing.
        function test_closedDuringACall() {
            Navigator.openImportPage("")
            tryCompare(pages, "depth", 2)
            findChild(page(), "recipeText").text = "Lentil soup, lentils, carrots"
            const extractions = TestHelpers.backendRequests("/v1/recipe/extract")
            const stats = TestHelpers.backendRequests("/v1/user/stats")
            const listed = TestHelpers.catalogRecipeIds().length
            TestHelpers.queueBackendReply("/v1/recipe/extract", 200, root.recipe, 300)
            mouseClick(findChild(page(), "importCta"))
            tryVerify(() => TestHelpers.backendRequests("/v1/recipe/extract") === extractions + 1, 5000)
            mouseClick(findChild(page(), "closeButton"))
            tryCompare(pages, "depth", 1, 3000)
            // The extraction's answer has arrived once the usage is asked afresh.
            tryVerify(() => TestHelpers.backendRequests("/v1/user/stats") > stats, 10000)
            compare(pages.depth, 1)
            compare(SnackBars.text, "")
            compare(TestHelpers.catalogRecipeIds().length, listed)
        }

        // However late an answer comes, a page on its way out opens nothing more.
        function test_leavingPageOpensNothing() {
            Navigator.openImportPage("")
            tryCompare(pages, "depth", 2)
            const leaving = page()
            const model = findChild(leaving, "importModel")
            mouseClick(findChild(leaving, "closeButton"))
            verify(leaving.route.leaving)
            model.openReview(null)
            model.openPreview(null)
            compare(pages.depth, 1)
        }

        // The review page's own words for the daily limit on the extraction.
        function test_limitAfterTheQuestions() {
            Navigator.openImportPage("")
            tryCompare(pages, "depth", 2)
            findChild(page(), "recipeText").text = "Greek bowls: feta, cucumber, rice"
            TestHelpers.queueBackendReply("/v1/recipe/review", 200, root.questions)
            TestHelpers.queueBackendReply("/v1/recipe/extract", 429, "{}")
            mouseClick(findChild(page(), "importCta"))
            tryCompare(pages, "depth", 3, 10000)
            mouseClick(findChild(page(), "importCta"))
            tryCompare(SnackBars, "text", "Daily import limit reached. Try again tomorrow.", 10000)
            compare(pages.depth, 3)
            // Ready for another try: the button is no longer busy.
            tryCompare(findChild(page(), "importCta"), "accessibleName", "Build Recipe")
        }

        // "Take a photo": the camera's photo opens the image page in its place.
        function test_takeAPhoto() {
            Navigator.showImportSourceSheet()
            tryCompare(sheets, "count", 1)
            mouseClick(findChild(sheets, "takePhoto"))
            tryCompare(pages, "depth", 2, 5000)
            const shutter = findChild(page(), "shutter")
            tryVerify(() => shutter.visible, 5000)
            // The page is still sliding in under load: the shutter takes taps once it has settled.
            tryVerify(() => TestHelpers.settled(root), 5000)
            mouseClick(shutter)
            tryVerify(() => page().imagePath !== undefined && page().imagePath !== "", 10000,
                      "depth " + pages.depth + ", snack " + SnackBars.text)
            compare(pages.depth, 2)
            verify(TestHelpers.files(TestHelpers.temporaryPath()).length > 0)
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-image-taken")
            tryVerify(() => TestHelpers.liveCameras() === 0, 3000)
        }

        // Without a camera the page says so and offers the library.
        function test_noCamera() {
            TestHelpers.setCameraCount(0)
            const photo = TestHelpers.writePng(TestHelpers.temporaryPath() + "/import-library.png", 300, 200, "teal")
            TestHelpers.setPickedImage(photo)
            Navigator.openImportCapture()
            tryCompare(pages, "depth", 2)
            const text = findChild(page(), "errorText")
            tryCompare(text, "text", "No camera found on this device.")
            compare(text.Accessible.name, text.text)
            const choose = findChild(page(), "chooseFromLibrary")
            compare(choose.Accessible.name, "Choose from library")
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, "import-capture-no-camera")
            mouseClick(choose)
            tryVerify(() => page().imagePath === photo, 5000)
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
