import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The Today tab over the real controllers and a fake clock: the page empty
// and full, the week strip into the planner, the cook card's tick (texts
// change, delegates stay), the sections that come and go, and the prep rows
// into their sheet. Test functions run in name order: the empty page first,
// before any prep exists.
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
        initialPage: Component { Item {} }
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }

    Component {
        id: todayPage
        TodayScreen {}
    }

    TestCase {
        id: tc
        name: "Today"
        when: windowShown

        property var ids: []

        function initTestCase() {
            Navigator.pageStack = pages
            Navigator.sheetHost = sheets
            // Wednesday 26 March 2025, 9:00.
            TestHelpers.setClock(new Date(2025, 2, 26, 9, 0))
            ids = TestHelpers.knownRecipeIds()
            verify(ids.length >= 3)
            tryVerify(() => Preps.loaded, 5000)
        }

        function cleanup() {
            const sheet = sheets.current()
            if (sheet)
                sheet.close()
            while (pages.depth > 1)
                pages.pop()
            tryCompare(sheets, "count", 0, 3000)
            CookSession.endSession()
            Cart.clear()
            Tabs.switchTo(0)
        }

        function open() {
            const route = Navigator.push(todayPage, {}, { transition: "none" })
            verify(route)
            const page = route.page
            tryVerify(() => TestHelpers.settled(page), 5000)
            TestHelpers.clearHaptics()
            return page
        }

        function test_a_emptyPage() {
            const page = open()
            compare(findChild(page, "greetingTitle").text, "Wednesday.")
            compare(findChild(page, "greetingLine").text, "Good morning \u2014 here\u2019s your day.")
            tryVerify(() => Welcome.shown, 5000)
            verify(findChild(page, "welcome").active)
            verify(!findChild(page, "scansSection").active)
            verify(!findChild(page, "cookSection").active)
            verify(!findChild(page, "eatingLog").active)
            const explore = findChild(page, "exploreList")
            compare(explore.count, Recipes.count)
            tryVerify(() => TestHelpers.settled(page), 5000)
            TestHelpers.saveWindow(root, "today-empty")
            // The feedback card is 20 px in from each side, its contents 20 more.
            const send = findChild(page, "sendButton")
            compare(send.mapToItem(page, 0, 0).x, 40)
            compare(send.width, page.width - 80)
        }

        // A cell opens the planner on its day of this week, "Open meal planner" on today.
        function test_b_stripOpensThePlanner_data() {
            return [
                { tag: "monday", control: "stripCell1", title: "March 24", weekday: "MONDAY" },
                { tag: "open meal planner", control: "openPlanner", title: "March 26", weekday: "WEDNESDAY" },
            ]
        }
        function test_b_stripOpensThePlanner(data) {
            const page = open()
            const control = findChild(page, data.control)
            verify(control.Accessible.name !== "")
            mouseClick(control)
            compare(TestHelpers.haptics(), ["selection"])
            compare(pages.depth, 3)
            tryVerify(() => pages.currentPage.viewModel && pages.currentPage.viewModel.dayTitle !== undefined, 3000)
            compare(findChild(pages.currentPage, "navTitle").text, data.title)
            compare(findChild(pages.currentPage, "navLabel").text, data.weekday)
        }

        function test_c_barsFollowThePlan() {
            const page = open()
            const wednesday = findChild(page, "stripCell3")
            Planning.add(new Date(2025, 2, 26), 2, ids[0])
            tryVerify(() => wednesday.accessibleName.indexOf("1 meal planned") >= 0, 2000)
            Planning.remove(new Date(2025, 2, 26), 2, 0)
            tryVerify(() => wednesday.accessibleName.indexOf("nothing planned") >= 0, 2000)
        }

        // A tick changes the cook card's texts; no delegate of the page is made again.
        function test_d_cookCardTicks() {
            const page = open()
            CookSession.startSession([ids[0], ids[1], ids[2]], "optimized")
            tryVerify(() => findChild(page, "cookSection").active, 2000)
            const card = findChild(page, "cookCard")
            compare(findChild(card, "cookTitle").text, "3 recipes \u00b7 Optimized")
            CookSession.startTimer(CookSession.stepKey(ids[0], 0), 60)
            tryCompare(findChild(card, "timerPill").children[0], "text", "1 timer", 2000)
            const explore = findChild(page, "exploreList")
            const firstCard = explore.itemAtIndex(0)
            verify(firstCard)
            TestHelpers.advanceClock(247)
            CookSession.tick()
            compare(findChild(card, "elapsed").Accessible.name, "04:07")
            compare(findChild(card, "elapsedMinutes").text, "4m elapsed")
            compare(findChild(card, "timerPill").children[0].text, "1 ready")
            compare(findChild(page, "cookCard"), card)
            compare(explore.itemAtIndex(0), firstCard)
            mouseClick(card)
            compare(TestHelpers.haptics(), ["light"])
            compare(pages.depth, 3)
            pages.pop()
            CookSession.endSession()
            tryVerify(() => !findChild(page, "cookSection").active, 2000)
        }

        function test_e_fullPage() {
            TestHelpers.seedPreps([
                { recipeId: ids[0], remaining: 3, total: 4, daysLeft: 1 },
                { recipeId: ids[1], remaining: 6, total: 6, daysLeft: 3 },
                { recipeId: ids[2], remaining: 1, total: 2, daysLeft: 0 },
            ])
            Planning.add(new Date(2025, 2, 24), 0, ids[0])
            Planning.add(new Date(2025, 2, 26), 2, ids[1])
            const page = open()
            CookSession.startSession([ids[0]], "classic")
            CookSession.startTimer(CookSession.stepKey(ids[0], 0), 600)
            TestHelpers.advanceClock(125)
            CookSession.tick()
            tryVerify(() => findChild(page, "eatingLog").active, 2000)
            tryVerify(() => !Welcome.shown, 3000)
            tryVerify(() => TestHelpers.settled(page), 5000)
            TestHelpers.saveWindow(root, "today-full")
            const flick = findChild(page, "page")
            flick.contentY = 420
            tryVerify(() => TestHelpers.settled(page), 5000)
            TestHelpers.saveWindow(root, "today-full-scrolled")
            Planning.remove(new Date(2025, 2, 24), 0, 0)
            Planning.remove(new Date(2025, 2, 26), 2, 0)
        }

        // A prep row opens its sheet, without a haptic.
        function test_f_prepRowOpensTheSheet() {
            const page = open()
            tryVerify(() => findChild(page, "eatingLog").active, 2000)
            const subtitle = findChild(page, "prepSubtitle")
            verify(subtitle)
            // 0 days left, fridge days of the recipe at most a few: urgent.
            verify(subtitle.text.indexOf("  \u2022  ") > 0)
            mouseClick(subtitle)
            compare(TestHelpers.haptics(), [])
            compare(sheets.count, 1)
            tryCompare(sheets.current(), "shown", 1, 3000)
        }

        function test_g_seeAll() {
            const page = open()
            mouseClick(findChild(page, "seeAll"))
            compare(Tabs.index, 1)
            compare(TestHelpers.haptics(), [])
        }

        // Shift+Tab meets the controls Tab meets, in the opposite order, across
        // the recipes to explore, whose cards off to the right are made only as
        // the row scrolls to them: every card is reached both ways.
        function test_g_tabBothWaysAcrossExplore() {
            const page = open()
            const seeAll = findChild(page, "seeAll")
            const down = TestHelpers.pressTabs(seeAll, true, 400)
            const up = TestHelpers.pressTabs(seeAll, false, 400)
            const parting = TestHelpers.walksPart(down, up)
            verify(parting === "", parting)
            const explore = findChild(page, "exploreList")
            const cards = down.filter(met => /, \d+m · /.test(met))
            compare(cards.length, explore.count)
            verify(explore.count * 220 > 2 * page.width, "the row runs past the window")
        }

        // Scans waiting for review put their card at the top; a tap opens the review.
        function test_h_scansReady() {
            const photo = TestHelpers.writePng(TestHelpers.temporaryPath() + "/today-scan.png", 40, 40, "orange")
            TestHelpers.enqueuePhoto(photo)
            tryVerify(() => ScanQueue.readyCount >= 1, 10000)
            const page = open()
            const section = findChild(page, "scansSection")
            tryVerify(() => section.active, 2000)
            const card = findChild(page, "scansCard")
            verify(card.Accessible.name.indexOf("Scans ready") === 0)
            tryVerify(() => TestHelpers.settled(page), 5000)
            TestHelpers.saveWindow(root, "today-scans-ready")
            const depth = pages.depth
            mouseClick(card)
            tryCompare(pages, "depth", depth + 1, 3000)
            verify(findChild(pages.currentPage, "confirmAll") !== null)
            for (let i = ScanQueue.jobs.count - 1; i >= 0; --i)
                ScanQueue.discardJob(ScanQueue.jobs.get(i).id)
        }
    }
}
