import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The onboarding questionnaire over the real app state: every step with a
// filled draft (one picture each), the button guard, back keeping answers, the
// demo replayed, buttons inert until shown, the review prompt, and completion
// into the shell through the root router.
Item {
    id: root
    width: 390
    height: 844

    Loader {
        id: host
        anchors.fill: parent
        active: false
        sourceComponent: OnboardingFlow {}
    }

    PageStack {
        id: pages
        anchors.fill: parent
        visible: !host.active
    }

    TestCase {
        id: tc
        name: "Onboarding"
        when: windowShown

        function flowItem() { return host.item }
        function model() { return host.item.flow }
        function switcher() { return findChild(host.item, "pages") }
        function page() { return switcher().currentItem }
        function button() { return findChild(host.item, "continueButton") }

        function fresh() {
            host.active = false
            host.active = true
            tryVerify(() => host.item !== null)
            settle()
        }
        function settle() {
            tryCompare(switcher(), "switching", false, 2000)
        }
        property var lastTapped: null
        function tap(name) {
            const item = findChild(page(), name)
            verify(item, name)
            mouseClick(item)
            lastTapped = item
        }
        function next() {
            mouseClick(button())
            settle()
        }
        function shot(name) {
            settle()
            // The last answer's selection has finished moving.
            const last = lastTapped
            if (last && last.t !== undefined)
                tryVerify(() => last.t === (last.checked ? 1 : 0), 1000)
            lastTapped = null
            TestHelpers.saveWindow(root, "onboarding-" + name)
        }

        function cleanup() {
            host.active = false
            TestHelpers.clearHaptics()
            TestHelpers.clearStoreReviewCalls()
        }

        function test_everyStepFilled() {
            fresh()
            compare(model().step, 0)
            verify(!findChild(host.item, "header").visible)
            compare(button().label, "Get started")
            tryCompare(findChild(page(), "headline"), "opacity", 1, 3000)
            shot("00-splash")
            next()

            compare(model().step, 1)
            verify(!button().enabled)
            tap("referral_reddit")
            verify(button().enabled)
            compare(findChild(host.item, "progressBar").Accessible.name, "Step 1 of 11")
            shot("01-referral")
            next()

            // The button follows the struggles chosen.
            verify(!button().enabled)
            tap("option_no-time")
            verify(button().enabled)
            tap("option_no-time")
            verify(!button().enabled)
            tap("option_family")
            tap("option_no-plan")
            compare(model().struggles, ["family", "no-plan"])
            shot("02-struggles")
            next()

            tap("option_muscle-gain")
            compare(findChild(page(), "option_muscle-gain").checked, true)
            shot("03-goal")
            next()

            compare(button().label, "That'll be me \u2192")
            compare(findChild(page(), "headline").text, "We calculate your macros and build your week around them.")
            shot("04-social-proof")
            next()
            shot("05-review-request")
            next()

            verify(!findChild(page(), "fewerPeople").enabled)
            tap("morePeople")
            tap("morePeople")
            tap("morePeople")
            compare(findChild(page(), "householdLabel").text, "Family of 4")
            shot("06-household")
            next()

            tap("option_vegetarian")
            tap("option_gluten-free")
            shot("07-dietary")
            next()
            tap("option_peanuts")
            shot("08-allergies")
            next()

            tap("cuisine_indian")
            tap("cuisine_mexican")
            compare(model().cuisinePreferences, ["indian", "mexican"])
            shot("09-dish-picker-vegetarian")
            next()

            tap("option_breakfast")
            tap("option_dinner")
            compare(model().mealTypes, ["breakfast", "dinner"])
            shot("10-meal-types")
            next()

            // The demo draws its own controls; its button is inert until shown.
            compare(model().step, 11)
            verify(!findChild(host.item, "header").visible)
            verify(!button().visible)
            const demoButton = findChild(page(), "pageButton")
            verify(!demoButton.visible)
            mouseClick(page(), page().width / 2, page().height - 50)
            compare(model().step, 11)
            tryVerify(() => demoButton.visible, 8000)
            tryCompare(demoButton, "opacity", 1, 2000)
            shot("11-recipe-demo")
            const fullyShown = page().visibleCount
            mouseClick(demoButton)
            settle()

            tap("option_sunday-batch")
            compare(findChild(host.item, "progressBar").Accessible.name, "Step 11 of 11")
            shot("12-prep-style")

            // Back from 12 plays the demo again, from the start.
            mouseClick(findChild(host.item, "back"))
            settle()
            compare(model().step, 11)
            // The reveal has begun again (its timer may already have shown the first
            // item while the switch settled), so not everything is back at once.
            verify(page().visibleCount < fullyShown)
            verify(!findChild(page(), "pageButton").visible)
            mouseClick(findChild(page(), "pageBack"))
            settle()
            compare(model().step, 10)
            compare(model().mealTypes, ["breakfast", "dinner"]) // back keeps answers
            next()
            tryVerify(() => findChild(page(), "pageButton").visible, 8000)
            mouseClick(findChild(page(), "pageButton"))
            settle()
            compare(model().prepStyle, "sunday-batch")
            next()

            compare(model().step, 13)
            verify(!button().visible)
            const seePlan = findChild(page(), "pageButton")
            verify(!seePlan.visible)
            tryVerify(() => seePlan.visible, 10000)
            tryCompare(seePlan, "opacity", 1, 2000)
            shot("13-plan-preview")
            const fridge = "16 containers in the fridge, feeding 4 people from Monday through Friday."
            compare(model().fridgeText, fridge)
        }

        function test_reviewPrompt() {
            fresh()
            model().selectReferral("reddit")
            model().toggleStruggle("no-time")
            model().selectGoal("maintenance")
            for (let i = 0; i < 4; ++i) model().continueTapped()
            settle()
            compare(model().step, 4)
            // Left at once: the prompt's wait ends with its page.
            model().continueTapped()
            const request = findChild(page(), "reviewRequest")
            verify(request)
            model().continueTapped()
            // A destroyed object's properties read as undefined.
            tryVerify(() => !request || request.objectName !== "reviewRequest", 3000)
            settle()
            compare(TestHelpers.storeReviewCalls(), [])

            // Stayed: after 1.2 s, "available?" then the request.
            const shown = Date.now()
            model().back()
            settle()
            tryVerify(() => TestHelpers.storeReviewCalls().length === 2, 4000)
            compare(TestHelpers.storeReviewCalls(), ["isAvailable", "requestReview"])
            if (TestHelpers.animationClockKeepsTime())
                verify(Date.now() - shown >= 1150)
        }

        // One activation, one step: the second click of a double click, or a
        // second Space, lands while the next page fades in and goes nowhere.
        function test_doubleActivationMovesOneStep_data() {
            return [
                { tag: "double click" },
                { tag: "two key presses", keys: true },
            ]
        }
        function test_doubleActivationMovesOneStep(data) {
            fresh()
            model().selectReferral("reddit")
            model().toggleStruggle("no-time")
            model().selectGoal("maintenance")
            for (let i = 0; i < 4; ++i) model().continueTapped()
            settle()
            compare(model().step, 4)
            compare(button().label, "That'll be me \u2192")
            if (data.keys) {
                button().forceActiveFocus()
                keyClick(Qt.Key_Space)
                keyClick(Qt.Key_Space)
            } else {
                mouseDoubleClickSequence(button())
            }
            compare(model().step, 5)
            settle()
            compare(model().step, 5)
            // Once the page is in, the button acts again.
            next()
            compare(model().step, 6)
        }

        // The list pages end 24 px below their last answer (16 px padding and
        // an 8 px end gap), and so does the dish grid.
        function test_pagesEndWithTheirGap_data() {
            return [
                { tag: "referral", step: 1 },
                { tag: "struggles", step: 2 },
                { tag: "goal", step: 3 },
                { tag: "dietary", step: 7 },
                { tag: "dish picker", step: 9 },
                { tag: "meal types", step: 10 },
            ]
        }
        function test_pagesEndWithTheirGap(data) {
            fresh()
            model().selectReferral("reddit")
            model().toggleStruggle("no-time")
            model().selectGoal("maintenance")
            while (model().step < data.step)
                model().continueTapped()
            settle()
            const flick = page().flickable
            const answers = findChild(page(), "answers")
            verify(answers.height > 0)
            compare(flick.contentHeight - (answers.y + answers.height), 24)
        }

        // The demo's text scrolls away clear of its bare back arrow: what
        // shows around the arrow is the same, scrolled or not.
        function test_demoTextClearOfTheBackArrow() {
            fresh()
            model().selectReferral("reddit")
            model().toggleStruggle("no-time")
            model().selectGoal("maintenance")
            while (model().step < 11)
                model().continueTapped()
            settle()
            tryVerify(() => findChild(page(), "pageButton").visible, 8000)
            const flick = page().flickable
            const back = findChild(page(), "pageBack")
            const corner = back.mapToItem(root, 0, 0)
            // The whole width of the arrow's line, where the title passes.
            const line = Qt.rect(0, corner.y, root.width, back.height)
            flick.contentY = 0
            verify(TestHelpers.waitForFrame(page()))
            const still = TestHelpers.saveWindow(root, "onboarding-demo-top")
            flick.contentY = 80
            verify(TestHelpers.waitForFrame(page()))
            const scrolled = TestHelpers.saveWindow(root, "onboarding-demo-scrolled")
            compare(TestHelpers.differingPixels(still, scrolled, line), 0)
        }

        function test_veganDishPicker() {
            fresh()
            model().selectReferral("other")
            model().toggleStruggle("no-ideas")
            model().selectGoal("not-focused")
            while (model().step < 7) model().continueTapped()
            model().toggleDietary("vegan")
            model().continueTapped()
            model().continueTapped()
            settle()
            compare(model().step, 9)
            verify(model().vegetarianMode)
            compare(findChild(findChild(page(), "cuisine_asian"), "cuisineImage").source,
                    "assets/images/recipes/peanut_tofu.png")
            compare(findChild(findChild(page(), "cuisine_mexican"), "cuisineImage").source,
                    "assets/images/recipes/hp_chicken_burrito.png")
            // The last cuisine deselected brings back "everything", none shown selected.
            tap("cuisine_italian")
            tap("cuisine_italian")
            compare(model().cuisinePreferences, ["everything"])
            compare(findChild(page(), "cuisine_italian").checked, false)
        }

        // Completion through the root router: the shell replaces the flow with
        // the answers stored, prep days 3 and notifications as answered.
        function test_completionShowsTheShell() {
            TestHelpers.setNotificationPermission(false)
            Navigator.pageStack = pages
            pages.push(routerComponent)
            tryVerify(() => pages.currentPage !== null)
            const router = pages.currentPage
            tryCompare(router, "shownRoute", RootRouterViewModel.Onboarding, 3000)
            const flow = findChild(router, "routeLoader").item
            const m = flow.flow
            m.selectReferral("tiktok")
            m.toggleStruggle("expensive")
            m.selectGoal("weight-loss")
            m.selectPrepStyle("quick-weeknight")
            while (m.step < 13) {
                if (m.step === 11) m.demoContinued()
                else m.continueTapped()
            }
            const seePlan = findChild(flow.currentPage, "pageButton")
            tryVerify(() => seePlan.visible, 10000)
            tryCompare(seePlan, "opacity", 1, 2000)
            // Long enough that the test never outruns it.
            findChild(router, "switchShield").settleMs = 3000
            const at = seePlan.mapToItem(router, seePlan.width / 2, seePlan.height / 2)
            Tabs.switchTo(0)
            mouseClick(seePlan)
            tryCompare(router, "shownRoute", RootRouterViewModel.Shell, 3000)
            // The second click of a double click comes after the switch: it
            // goes nowhere, not to the Scan tab now under the pointer.
            mouseClick(router, at.x, at.y)
            compare(Tabs.index, 0)
            compare(TestHelpers.permissionRequests(), 1)
            compare(Profile.profile.prepDaysPerWeek, 3)
            compare(Profile.profile.goal, "weight-loss")
            compare(Profile.profile.prepStyle, "quick-weeknight")
            compare(Profile.notificationsEnabled, false)
            TestHelpers.saveWindow(root, "onboarding-14-shell")
        }
    }

    Component {
        id: routerComponent
        RootRouter {}
    }
}
