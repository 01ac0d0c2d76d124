import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The cook screen over the real session, cart and catalog, on the app's
// clock: a session started by the page, bubbles ticked off, a timer run to
// Ready and Completed, ticks that make no delegate, the timeline panel,
// finishing (to the week planner or closed), cancelling, dismissed sheet and
// dialog, the page without a session; and the week planner's tap cycle.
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
    // As in the app: the keyboard's focus scrolls into view.
    FocusFollower {
        window: root.Window.window
    }

    TestCase {
        id: tc
        name: "CookScreen"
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
            CookSession.endSession()
            while (pages.depth > 1)
                pages.pop()
            Cart.clear()
            TestHelpers.clearHaptics()
        }

        // Two or three known recipes, the first with a step timer.
        function recipeIds(count) {
            return TestHelpers.knownRecipeIds().slice(0, count)
        }

        function open(ids, strategy) {
            const route = Navigator.openCookScreen(ids, strategy)
            verify(route)
            tryVerify(() => route.inPlace, 3000)
            const page = route.page
            tryVerify(() => page.viewModel.active, 3000)
            TestHelpers.waitForFrame(page)
            TestHelpers.clearHaptics()
            return page
        }

        function list(page) { return findChild(page, "cookList") }

        // The delegate of a row, scrolled into view.
        function rowItem(page, row) {
            const view = list(page)
            view.positionViewAtIndex(row, ListView.Center)
            tryVerify(() => view.itemAtIndex(row) !== null, 3000)
            return view.itemAtIndex(row)
        }

        function firstTimerRow(page) {
            const items = page.viewModel.items
            for (let i = 0; i < items.count; ++i)
                if (items.get(i).hasTimer)
                    return i
            return -1
        }

        function save(name) {
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, name)
        }

        // Steps scrolled under the top bar do not show through behind its
        // title: the bar's line looks the same, scrolled or not.
        function test_titleBarHidesTheStepsUnderIt() {
            const page = open(recipeIds(2), "classic")
            const view = list(page)
            const pill = findChild(page, "elapsedPill")
            const top = findChild(page, "topOverlay").mapToItem(root, 0, page.topInset).y
            // The bar's line left of the elapsed pill, whose time runs on.
            const line = Qt.rect(0, top, pill.mapToItem(root, 0, 0).x, 8 + 44 + 4)
            tryVerify(() => TestHelpers.settled(root), 5000)
            const still = TestHelpers.saveWindow(root, "cook-bar-top")
            view.contentY = view.contentY + 260
            tryVerify(() => TestHelpers.settled(root), 5000)
            const scrolled = TestHelpers.saveWindow(root, "cook-bar-scrolled")
            compare(TestHelpers.differingPixels(still, scrolled, line), 0)
        }

        function test_startsTheSessionItWasGiven() {
            const ids = recipeIds(2)
            const page = open(ids, "optimized")
            compare(CookSession.recipeIds, ids)
            compare(CookSession.strategy, "optimized")
            compare(findChild(page, "cookTitle").text, "2 recipes")
            verify(findChild(page, "stepCount").text.startsWith("0 / "))
            save("cook-optimized")
        }

        // The page starts its session once it has been drawn, without QML
        // listening to the window, which would relay each signal the window's
        // render thread emits (several a frame) to this thread from then on.
        function test_listensToNoWindowSignal() {
            const relayed = TestHelpers.relayedSignals()
            open(recipeIds(2), "classic") // the route slides in over many frames
            compare(TestHelpers.relayedSignals(), relayed)
        }

        function test_keepsTheRunningSession() {
            const ids = recipeIds(3)
            CookSession.startSession([ids[2]], "classic")
            const page = open([ids[0], ids[1]], "optimized")
            compare(CookSession.recipeIds, [ids[2]])
            compare(findChild(page, "cookTitle").text, Recipes.recipeName(ids[2]))
        }

        function test_classicWithCards() {
            const page = open(recipeIds(3), "classic")
            compare(findChild(page, "cookTitle").text, "3 recipes")
            const items = page.viewModel.items
            let cards = 0
            for (let i = 0; i < items.count; ++i)
                if (items.get(i).isBreak)
                    ++cards
            compare(cards, 2)
            save("cook-classic")
        }

        // A screen reader meets each step once, as the check box that ticks
        // it off, which also says its number (and its recipe's name where
        // several recipes cook).
        function test_stepsReadOnce_data() {
            return [
                { tag: "one recipe", recipes: 1 },
                { tag: "several recipes", recipes: 2 },
            ]
        }
        function test_stepsReadOnce(data) {
            const page = open(recipeIds(data.recipes), "optimized")
            const row = rowItem(page, 0)
            const names = TestHelpers.accessibleNames(page)
            compare(names.filter(name => name.indexOf(row.instruction) >= 0), [row.instruction])
            const tap = findChild(row, "bubbleTap")
            compare(tap.Accessible.description,
                    (data.recipes > 1 ? row.recipeName + ", " : "") + "Step " + row.number)
            compare(TestHelpers.unreadTexts(findChild(row, "cookBubble")), [])
        }

        function test_toggleABubble() {
            const page = open(recipeIds(1), "classic")
            const row = rowItem(page, 1)
            const tap = findChild(row, "bubbleTap")
            compare(tap.Accessible.name, row.instruction)
            verify(tap.checkable)
            mouseClick(tap)
            verify(CookSession.isStepDone(row.key))
            tryCompare(row, "done", true)
            compare(TestHelpers.haptics(), ["light"])
            verify(findChild(row, "doneCheck").visible)
            compare(findChild(page, "stepCount").text.indexOf("1 / "), 0)
            mouseClick(tap)
            verify(!CookSession.isStepDone(row.key))
            tryCompare(row, "done", false)
            verify(!findChild(row, "doneCheck").visible)
        }

        function test_timerToReadyAndCompleted() {
            const page = open(recipeIds(1), "classic")
            const index = firstTimerRow(page)
            verify(index >= 0)
            const row = rowItem(page, index)
            const pill = findChild(row, "timerPill")
            compare(row.timerState, CookTimerState.Idle)
            const idleText = row.timerText
            compare(pill.Accessible.name, row.timerName)
            mouseClick(pill)
            verify(CookSession.hasTimer(row.key))
            compare(TestHelpers.haptics(), [])
            tryCompare(row, "timerState", CookTimerState.Running)
            verify(findChild(row, "completedPill").visible)
            TestHelpers.advanceClock(1)
            CookSession.tick()
            verify(row.timerText !== idleText)
            verify(row.progress > 0)
            save("cook-timer-running")

            TestHelpers.advanceClock(CookSession.remainingSeconds(row.key))
            CookSession.tick()
            compare(row.timerState, CookTimerState.Finished)
            compare(row.timerText, "Ready · " + idleText)
            compare(findChild(row, "pillLabel").text, "Ready · " + idleText)
            save("cook-timer-ready")
            TestHelpers.waitForFrame(page)
            mouseClick(findChild(row, "completedPill"))
            compare(TestHelpers.haptics(), ["medium", "light"])
            verify(!CookSession.hasTimer(row.key))
            verify(CookSession.isStepDone(row.key))
            tryCompare(row, "timerState", CookTimerState.Idle)
            verify(!findChild(row, "completedPill").visible)
        }

        // A screen reader reads a focused control's new name or description
        // aloud: a running timer holding the focus keeps both while it counts
        // down, and its end is told once, with the step it belongs to.
        function test_focusedTimerIsNotReadEachSecond() {
            const page = open(recipeIds(1), "classic")
            const row = rowItem(page, firstTimerRow(page))
            const pill = findChild(row, "timerPill")
            compare(pill.Accessible.name, row.timerName)
            verify(pill.Accessible.name.startsWith("Timer, ") && pill.Accessible.name.endsWith(", " + row.timerText),
                   pill.Accessible.name)
            pill.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(row, "timerState", CookTimerState.Running)
            const name = pill.Accessible.name
            const description = pill.Accessible.description
            verify(description.endsWith(" left"), description) // the press is answered
            const shown = row.timerText
            for (let t = 0; t < 3; ++t) {
                TestHelpers.advanceClock(1)
                CookSession.tick()
                compare(pill.Accessible.name, name)
                compare(pill.Accessible.description, description)
            }
            verify(row.timerText !== shown, "the pill still counts down on screen")
            // Reached again, it says the time left then.
            findChild(page, "finishButton").forceActiveFocus()
            pill.forceActiveFocus()
            compare(pill.Accessible.description, row.timeLeft)
            verify(pill.Accessible.description !== description)

            const told = Announcer.count
            TestHelpers.advanceClock(CookSession.remainingSeconds(row.key))
            CookSession.tick()
            compare(row.timerState, CookTimerState.Finished)
            compare(pill.Accessible.name, name)
            compare(Announcer.count, told + 1)
            compare(Announcer.text, "Timer done: " + row.recipeName + ", step " + row.number)
            TestHelpers.advanceClock(5)
            CookSession.tick()
            compare(Announcer.count, told + 1)
        }

        // "Completed" never stands on the first pill, not even before the
        // next frame has laid the row out: a tap goes to the pill it lands on.
        function test_pillsNeverOverlap() {
            const page = open(recipeIds(2), "optimized")
            const items = page.viewModel.items
            const apart = (a, b) => {
                const p = a.mapToItem(root, 0, 0)
                const q = b.mapToItem(root, 0, 0)
                return p.x + a.width <= q.x || q.x + b.width <= p.x || p.y + a.height <= q.y || q.y + b.height <= p.y
            }
            let checked = 0
            for (let i = 0; i < items.count; ++i) {
                if (!items.get(i).hasTimer)
                    continue
                const row = rowItem(page, i)
                const pill = findChild(row, "timerPill")
                const completed = findChild(row, "completedPill")
                // No event is handled between the change and the checks.
                page.viewModel.startTimer(row.key)
                verify(completed.visible)
                verify(apart(pill, completed), "running, row " + i)
                TestHelpers.advanceClock(CookSession.remainingSeconds(row.key))
                CookSession.tick()
                compare(row.timerState, CookTimerState.Finished)
                verify(apart(pill, completed), "ready, row " + i)
                ++checked
            }
            verify(checked >= 2)
        }

        function test_readyPillDismissesTheTimer() {
            const page = open(recipeIds(1), "classic")
            const row = rowItem(page, firstTimerRow(page))
            mouseClick(findChild(row, "timerPill"))
            TestHelpers.advanceClock(CookSession.remainingSeconds(row.key) + 5)
            CookSession.tick()
            compare(row.timerState, CookTimerState.Finished)
            TestHelpers.waitForFrame(page)
            TestHelpers.clearHaptics()
            mouseClick(findChild(row, "timerPill"))
            compare(TestHelpers.haptics(), ["heavy"])
            verify(!CookSession.hasTimer(row.key))
            verify(!CookSession.isStepDone(row.key))
        }

        // Ticks change values in place: every delegate stays the object it was.
        function test_aTickCreatesNoDelegate() {
            const page = open(recipeIds(1), "classic")
            const index = firstTimerRow(page)
            const row = rowItem(page, index)
            mouseClick(findChild(row, "timerPill"))
            const view = list(page)
            const before = []
            for (let i = 0; i < view.count; ++i)
                before.push(view.itemAtIndex(i))
            for (let t = 0; t < 5; ++t) {
                TestHelpers.advanceClock(1)
                CookSession.tick()
            }
            for (let i = 0; i < view.count; ++i)
                compare(view.itemAtIndex(i), before[i])
            compare(page.viewModel.elapsedText, Ui.formatElapsed(CookSession.elapsedMs))
        }

        function test_timelinePanel() {
            const page = open(recipeIds(2), "classic")
            const panel = findChild(page, "timelinePanel")
            compare(panel.Accessible.name, "Timeline")
            const closedMargin = list(page).topMargin
            mouseClick(panel)
            compare(TestHelpers.haptics(), ["selection"])
            verify(page.viewModel.timelineOpen)
            compare(list(page).topMargin - closedMargin, 56)
            TestHelpers.advanceClock(15 * 60)
            CookSession.tick()
            save("cook-timeline")
            mouseClick(panel)
            verify(!page.viewModel.timelineOpen)
        }

        // The open timeline hides the steps scrolled under it: it looks the
        // same with a bubble below as with none.
        function test_timelineHidesTheStepsUnder() {
            const page = open(recipeIds(2), "classic")
            const panel = findChild(page, "timelinePanel")
            mouseClick(panel)
            tryVerify(() => TestHelpers.settled(root), 5000)
            const view = list(page)
            const first = rowItem(page, 0)
            view.positionViewAtBeginning()
            const corner = panel.mapToItem(root, 0, 0)
            view.contentY += first.mapToItem(root, 0, 0).y - corner.y - 4
            const area = Qt.rect(corner.x, corner.y, panel.width, panel.height)
            const bubble = findChild(first, "cookBubble")
            const at = bubble.mapToItem(root, 0, 0)
            verify(at.y < area.y + area.height && at.y + bubble.height > area.y && first.visibility > 0.5,
                   "a bubble lies under the panel")
            tryVerify(() => TestHelpers.settled(root), 5000)
            const withSteps = TestHelpers.saveWindow(root, "cook-timeline-over-steps")
            view.opacity = 0
            tryVerify(() => TestHelpers.settled(root), 5000)
            const alone = TestHelpers.saveWindow(root, "cook-timeline-over-nothing")
            view.opacity = 1
            compare(TestHelpers.differingPixels(withSteps, alone, area), 0)
        }

        // Its focus outline goes all round the panel, not cut to the panel's
        // bounds (which clip its content while its height follows).
        function test_timelineFocusOutline() {
            const page = open(recipeIds(2), "classic")
            const panel = findChild(page, "timelinePanel")
            panel.forceActiveFocus()
            const outline = findChild(panel, "focusOutline")
            verify(outline.visible)
            save("cook-timeline-focused")
            for (const point of [[panel.width / 2, -2], [panel.width / 2, panel.height + 1]])
                verify(Qt.colorEqual(TestHelpers.pixel(panel, point[0], point[1]), Theme.palette.primary),
                       "no outline at " + point + ": " + TestHelpers.pixel(panel, point[0], point[1]))
        }

        // Tab reads the page as it is laid out: the top bar, the timeline, the
        // steps from the top, and "Finish cooking" last; also once the list
        // has made its first bubbles again, after scrolling back to them. Each
        // step and timer it reaches shows clear of the bars over the list.
        function test_tabOrder_data() {
            return [
                { tag: "as opened", recipes: 1, scrolledBack: false },
                { tag: "scrolled back", recipes: 3, scrolledBack: true },
                // Cards between the recipes, and steps far below the window.
                { tag: "several recipes", recipes: 3, scrolledBack: false },
            ]
        }

        function test_tabOrder(data) {
            const page = open(recipeIds(data.recipes), "classic")
            const items = page.viewModel.items
            const view = list(page)
            if (data.scrolledBack) {
                // The first bubble leaves and comes back while the others
                // stay: the list makes it after them.
                const top = view.contentY
                view.contentY = top + view.itemAtIndex(0).height + root.height / 2
                tryVerify(() => view.itemAtIndex(0) === null, 3000)
                view.contentY = top
                tryVerify(() => view.itemAtIndex(0) !== null, 3000)
                TestHelpers.waitForFrame(page)
            }
            const steps = []
            for (let i = 0; i < items.count; ++i)
                if (!items.get(i).isBreak)
                    steps.push(items.get(i).instruction)
            if (data.recipes > 1)
                verify(view.contentHeight > 2 * view.height, "the steps run past the window")
            const isStep = name => steps.indexOf(name) >= 0
            // Between the bars over the list, where nothing covers it.
            const top = findChild(page, "topOverlay")
            const bottom = findChild(page, "bottomOverlay")
            const clear = item => {
                const at = item.mapToItem(root, 0, 0)
                return at.y >= top.mapToItem(root, 0, top.height).y - 0.5
                        && at.y + item.height <= bottom.mapToItem(root, 0, 0).y + 0.5
            }
            // Each step in turn, in sight, then the finish bar.
            const back = findChild(page, "backButton")
            back.forceActiveFocus()
            const names = [back.Accessible.name]
            for (let i = 0; i < 3 * items.count + 8; ++i) {
                keyClick(Qt.Key_Tab)
                const focus = root.Window.window.activeFocusItem
                if (focus === back)
                    break
                names.push(focus.Accessible.name)
                // A step or a timer's pill, never behind a bar.
                if (TestHelpers.within(focus, view))
                    verify(clear(focus), focus.Accessible.name + " at " + focus.mapToItem(root, 0, 0).y)
            }
            compare(names.slice(0, 3), ["Back", "Cancel session", "Timeline"])
            compare(names[names.length - 1], "Finish cooking")
            // (A timer's pills may follow its step.)
            compare(names.filter(isStep), steps)

            // And back up, from the finish bar to the timeline panel.
            findChild(page, "finishButton").forceActiveFocus()
            const upward = []
            for (let i = 0; i < 3 * items.count + 8; ++i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                const focus = root.Window.window.activeFocusItem
                const name = focus.Accessible.name
                if (name === "Timeline")
                    break
                upward.push(name)
                if (TestHelpers.within(focus, view))
                    verify(clear(focus), name + " at " + focus.mapToItem(root, 0, 0).y)
            }
            compare(upward.filter(isStep), steps.slice().reverse())
        }

        // Shift+Tab meets the controls Tab meets, in the opposite order,
        // wherever the list stands when the user starts: the rows not made
        // yet (out of sight) are reached going up as going down.
        function test_tabBothWays_data() {
            return [
                { tag: "one recipe, at the top", recipes: 1, at: "top" },
                { tag: "at the top", recipes: 3, at: "top" },
                { tag: "scrolled halfway", recipes: 3, at: "middle" },
                { tag: "at the end", recipes: 3, at: "end" },
            ]
        }
        function test_tabBothWays(data) {
            const page = open(recipeIds(data.recipes), "classic")
            const view = list(page)
            const items = page.viewModel.items
            const place = () => {
                if (data.at === "top")
                    view.positionViewAtBeginning()
                else if (data.at === "middle")
                    view.positionViewAtIndex(Math.floor(items.count / 2), ListView.Center)
                else
                    view.positionViewAtEnd()
            }
            const back = findChild(page, "backButton")
            place()
            const down = TestHelpers.pressTabs(back, true)
            place()
            const up = TestHelpers.pressTabs(back, false)
            const parting = TestHelpers.walksPart(down, up)
            verify(parting === "", parting)
            // Every step on the way, and "Finish cooking" last.
            const steps = []
            for (let i = 0; i < items.count; ++i)
                if (!items.get(i).isBreak)
                    steps.push(items.get(i).instruction)
            compare(down.map(met => met.split("|")[0]).filter(name => steps.indexOf(name) >= 0), steps)
            compare(down[down.length - 1], "Finish cooking")
        }

        function finishSheet(page) {
            mouseClick(findChild(page, "finishButton"))
            compare(sheets.count, 1)
            const sheet = sheets.current()
            tryCompare(sheet, "shown", 1, 3000)
            return sheet
        }

        function test_finishWithStepsDoneOpensThePlanner() {
            const ids = recipeIds(2)
            Cart.add(ids[0], 5)
            Cart.add(ids[1], 3)
            const page = open(ids, "classic")
            mouseClick(findChild(rowItem(page, 0), "bubbleTap"))
            const sheet = finishSheet(page)
            verify(findChild(sheet, "finishMessage").text.startsWith("You still have "))
            save("cook-finish-sheet")
            TestHelpers.clearHaptics()
            mouseClick(findChild(sheet, "finishSave"))
            tryCompare(sheets, "count", 0, 3000)
            tryVerify(() => pages.currentPage && pages.currentPage.objectName === "weekPlanner", 3000)
            compare(pages.depth, 2) // in the cook screen's place
            verify(!CookSession.active)
            compare(Cart.count, 0)
            compare(TestHelpers.haptics(), ["medium", "medium"]) // the button's, then the finish's
            const planner = pages.currentPage
            compare(planner.viewModel.strips.count, 2)
            compare(findChild(planner, "summary").text, "All 8 portions placed · tap any day to adjust")
            save("weekplan")
        }

        function test_finishWithNothingDoneCloses() {
            const ids = recipeIds(1)
            Cart.add(ids[0], 2)
            const page = open(ids, "classic")
            const sheet = finishSheet(page)
            compare(findChild(sheet, "finishWarning").visible, false)
            mouseClick(findChild(sheet, "finishSave"))
            tryCompare(pages, "depth", 1, 3000)
            verify(!CookSession.active)
            compare(Cart.count, 0)
        }

        function test_dismissedSheetChangesNothing_data() {
            return [
                { tag: "Keep cooking", button: "keepCooking" },
                { tag: "dragged away", button: "" },
            ]
        }
        function test_dismissedSheetChangesNothing(data) {
            const ids = recipeIds(1)
            Cart.add(ids[0], 2)
            const page = open(ids, "classic")
            const sheet = finishSheet(page)
            if (data.button)
                mouseClick(findChild(sheet, data.button))
            else
                sheet.close(undefined)
            tryCompare(sheets, "count", 0, 3000)
            verify(CookSession.active)
            compare(Cart.count, 1)
            compare(pages.currentPage, page)
        }

        function test_cancelKeepsThePlan() {
            const ids = recipeIds(1)
            Cart.add(ids[0], 2)
            const page = open(ids, "classic")
            const close = findChild(page, "cancelButton")
            compare(close.Accessible.name, "Cancel session")
            mouseClick(close)
            const layer = findChild(page, "cancelDialogLayer")
            verify(layer.shown)
            save("cook-cancel-dialog")
            mouseClick(findChild(layer, "dialogCancel"))
            tryCompare(pages, "depth", 1, 3000)
            verify(!CookSession.active)
            compare(Cart.count, 1)
            compare(TestHelpers.haptics(), [])
        }

        function test_dismissedDialogChangesNothing_data() {
            return [
                { tag: "Keep cooking", how: "keep" },
                { tag: "outside", how: "scrim" },
                { tag: "Escape", how: "escape" },
            ]
        }
        function test_dismissedDialogChangesNothing(data) {
            const page = open(recipeIds(1), "classic")
            mouseClick(findChild(page, "cancelButton"))
            const layer = findChild(page, "cancelDialogLayer")
            verify(layer.shown)
            if (data.how === "keep")
                mouseClick(findChild(layer, "dialogKeep"))
            else if (data.how === "scrim")
                mouseClick(findChild(layer, "dialogScrim"), 10, 10)
            else
                keyClick(Qt.Key_Escape)
            verify(!layer.shown)
            verify(CookSession.active)
            compare(pages.currentPage, page)
        }

        function test_noSessionFallback() {
            const page = open(recipeIds(1), "classic")
            CookSession.endSession()
            const fallback = findChild(page, "noSession")
            tryCompare(fallback, "visible", true)
            verify(!findChild(page, "cookList").visible)
            save("cook-no-session")
            mouseClick(findChild(page, "fallbackBack"))
            tryCompare(pages, "depth", 1, 3000)
        }

        function test_backLeavesTheSessionRunning() {
            const page = open(recipeIds(1), "classic")
            compare(findChild(page, "backButton").Accessible.name, "Back")
            mouseClick(findChild(page, "backButton"))
            tryCompare(pages, "depth", 1, 3000)
            verify(CookSession.active)
        }

        // The planner's cycle on day 0 of a five-portion recipe: 2 → 0 → 1.
        function test_plannerCycle() {
            const ids = recipeIds(1)
            Cart.add(ids[0], 5)
            const page = open(ids, "classic")
            mouseClick(findChild(rowItem(page, 0), "bubbleTap"))
            const sheet = finishSheet(page)
            mouseClick(findChild(sheet, "finishSave"))
            tryVerify(() => pages.currentPage && pages.currentPage.objectName === "weekPlanner", 3000)
            const planner = pages.currentPage
            tryVerify(() => TestHelpers.settled(root), 5000)
            const cell = findChild(planner, "dayCell")
            verify(cell.Accessible.name.endsWith(", 2 portions"), cell.Accessible.name)
            TestHelpers.clearHaptics()
            mouseClick(cell)
            compare(TestHelpers.haptics(), ["selection", "medium"])
            compare(findChild(planner, "summary").text, "3 of 5 portions placed")
            verify(cell.Accessible.name.endsWith(", no portions"))
            mouseClick(cell)
            compare(TestHelpers.haptics(), ["selection", "medium", "selection", "light"])
            save("weekplan-adjusted")
            TestHelpers.clearHaptics()
            mouseClick(findChild(planner, "doneButton"))
            compare(TestHelpers.haptics(), ["selection"])
            tryCompare(pages, "depth", 1, 3000)
        }
    }
}
