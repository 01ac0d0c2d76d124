import QtQuick
import QtTest
import Larderly
import LarderlyTest

// The Profile tab over the real profile controller: the summaries of a new
// and a filled profile, the household limits, each row's sheet (Done writes,
// Escape, the scrim and dragging down do not), the time picker, refused
// notification permission, the device-id row, and the keyboard.
Item {
    id: root
    width: 390
    height: 844

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.background
    }
    Item {
        id: tab
        anchors.fill: parent
    }
    SheetHost {
        id: sheets
        anchors.fill: parent
    }
    // As in the app: the focus kept in sight.
    FocusFollower {
        window: root.Window.window
    }
    Component {
        id: screenComponent
        ProfileScreen { anchors.fill: parent }
    }

    TestCase {
        id: tc
        name: "Profile"
        when: windowShown

        property var screen: null

        function initTestCase() {
            Navigator.sheetHost = sheets
        }

        function open() {
            screen = createTemporaryObject(screenComponent, tab)
            verify(screen)
            TestHelpers.waitForFrame(screen)
            tryVerify(() => screen.viewModel.deviceIdLoaded, 5000)
            TestHelpers.clearHaptics()
            TestHelpers.clearOpenedUrls()
            return screen
        }
        function row(name) { return findChild(screen, name) }
        function summary(name) { return findChild(row(name), "summary").text }
        function sheet() { return sheets.current() }
        function openSheet(rowName) {
            const r = row(rowName)
            findChild(screen, "page").contentY = Math.max(0, r.mapToItem(findChild(screen, "page").contentItem, 0, 0).y - 200)
            mouseClick(r)
            tryCompare(sheets, "count", 1, 3000)
            tryCompare(sheet(), "shown", 1, 3000)
            return sheet().content
        }
        function closeSheets() {
            for (const s of sheets._sheets)
                s.close()
            tryCompare(sheets, "count", 0, 3000)
        }
        // Typed key by key, as a keyboard would.
        function type(text) {
            for (const ch of text)
                keyClick(ch)
        }
        function picture(name) {
            tryVerify(() => TestHelpers.settled(root), 5000)
            TestHelpers.saveWindow(root, name)
        }

        function cleanup() {
            closeSheets()
            TestHelpers.resetProfile()
            TestHelpers.setNotificationPermission(true)
        }

        function test_newProfile() {
            open()
            compare(summary("cookDaysRow"), "Not set")
            compare(findChild(screen, "householdText").text, "1 person")
            compare(summary("goalRow"), "Not set")
            compare(summary("dietaryRow"), "None")
            compare(summary("allergiesRow"), "None")
            compare(summary("exclusionsRow"), "None")
            compare(summary("measurementsRow"), "Metric (g, ml, kg)")
            compare(summary("notificationsRow"), "Off")
            verify(!findChild(screen, "fewerPeople").enabled)
            compare(row("cookDaysRow").Accessible.name, "Cook days, Not set")
            picture("profile-new")
            findChild(screen, "page").contentY = findChild(screen, "page").contentHeight - root.height
            picture("profile-new-bottom")
        }

        function test_filledProfile() {
            TestHelpers.setCookSchedule([[1, 10, 0], [4, 19, 30], [6, 12, 0], [7, 0, 5]])
            Profile.setHouseholdSize(4)
            Profile.setDietaryRestrictions(["paleo", "vegetarian", "halal", "vegan"])
            Profile.setAllergies(["sesame", "peanuts"])
            Profile.setExcludedIngredients(["cilantro", "mushrooms", "olives"])
            Profile.setMeasurementSystem("imperial")
            Profile.setNotificationsEnabled(true)
            open()
            compare(summary("cookDaysRow"), "Mon · 10:00 AM, Thu · 7:30 PM, Sat · 12:00 PM, Sun · 12:05 AM")
            compare(findChild(screen, "householdText").text, "4 people")
            compare(summary("dietaryRow"), "Vegan, Vegetarian +2")
            compare(summary("allergiesRow"), "Peanuts, Sesame")
            compare(summary("exclusionsRow"), "3 ingredients")
            compare(summary("measurementsRow"), "Imperial (lb, oz, fl oz)")
            compare(summary("notificationsRow"), "On")
            picture("profile-filled")
            // A profile change changes texts only: the entrances do not play again.
            const fades = findChild(screen, "page").contentItem.children[0].children
            Profile.setHouseholdSize(5)
            compare(findChild(screen, "householdText").text, "5 people")
            for (let i = 0; i < fades.length; ++i)
                if (fades[i].done !== undefined)
                    verify(fades[i].done)
        }

        function test_household() {
            Profile.setHouseholdSize(2)
            open()
            mouseClick(findChild(screen, "fewerPeople"))
            compare(Profile.householdSize, 1)
            verify(!findChild(screen, "fewerPeople").enabled)
            mouseClick(findChild(screen, "fewerPeople"))
            compare(Profile.householdSize, 1)
            compare(TestHelpers.haptics(), ["selection"])
            Profile.setHouseholdSize(20)
            verify(!findChild(screen, "morePeople").enabled)
            TestHelpers.clearHaptics()
            mouseClick(findChild(screen, "morePeople"))
            compare(Profile.householdSize, 20)
            compare(TestHelpers.haptics(), [])
            mouseClick(findChild(screen, "fewerPeople"))
            compare(Profile.householdSize, 19)
            compare(findChild(screen, "householdCount").text, "19")
        }

        function test_rowsOpenTheirSheets_data() {
            return [
                { tag: "cook-schedule", row: "cookDaysRow", title: "Cooking schedule" },
                { tag: "goal", row: "goalRow", title: "Goal" },
                { tag: "dietary", row: "dietaryRow", title: "Dietary restrictions" },
                { tag: "allergies", row: "allergiesRow", title: "Allergies" },
                { tag: "exclusions", row: "exclusionsRow", title: "Excluded ingredients" },
                { tag: "measurements", row: "measurementsRow", title: "Measurements" },
                { tag: "notifications", row: "notificationsRow", title: "Notifications" },
            ]
        }
        function test_rowsOpenTheirSheets(data) {
            open()
            const content = openSheet(data.row)
            compare(findChild(content, "sheetTitle").text, data.title)
            compare(TestHelpers.haptics(), ["selection"])
            verify(Qt.colorEqual(sheet().backgroundColor, Theme.palette.background))
            compare(sheet().topRadius, 24)
            picture("profile-sheet-" + data.tag)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 0, 3000)
        }

        // A row that only clicks gives the keyboard nothing to do: Tab passes it by.
        function test_inertRows_data() {
            return [{ tag: "startWeekRow" }, { tag: "rateRow" }, { tag: "contactRow" }]
        }
        function test_inertRows(data) {
            open()
            const name = row(data.tag).Accessible.name
            const chain = TestHelpers.tabChain(row("cookDaysRow"), 60)
            verify(chain.indexOf(row("notificationsRow").Accessible.name) >= 0, chain.join(" | "))
            verify(chain.indexOf(name) < 0, name + " is a Tab stop")
            const before = JSON.stringify(Profile.profile)
            mouseClick(row(data.tag))
            compare(TestHelpers.haptics(), ["selection"])
            compare(sheets.count, 0)
            compare(JSON.stringify(Profile.profile), before)
            compare(TestHelpers.openedUrls(), [])
        }

        function test_feedbackRow() {
            open()
            mouseClick(findChild(screen, "feedbackButton"))
            compare(TestHelpers.haptics(), ["medium", "light"])
            compare(TestHelpers.openedUrls().length, 1)
            verify(TestHelpers.openedUrls()[0].endsWith("?subject=Feature%20%2F%20Improvement%20request"))
        }

        function test_cookScheduleDoneWrites() {
            open()
            let content = openSheet("cookDaysRow")
            mouseClick(findChild(content, "day3"))
            mouseClick(findChild(content, "day1"))
            verify(findChild(content, "day1").checked)
            compare(findChild(findChild(content, "entry1"), "time").text, "10:00 AM")
            picture("profile-sheet-cook-schedule-filled")
            // The time picker opens above the sheet at the entry's time.
            mouseClick(findChild(content, "entry3"))
            tryCompare(sheets, "count", 2, 3000)
            tryCompare(sheet(), "shown", 1, 3000)
            const picker = sheet().content
            compare(findChild(picker, "hourWheel").currentIndex, 9)
            compare(findChild(picker, "meridiemWheel").currentIndex, 0)
            picture("profile-time-picker")
            // The mouse wheel turns a wheel a step a notch, rolled up to the
            // earlier values; a touchpad's half notches add up.
            const hour = findChild(picker, "hourWheel")
            mouseWheel(hour, hour.width / 2, hour.height / 2, 0, 120)
            compare(hour.currentIndex, 8)
            mouseWheel(hour, hour.width / 2, hour.height / 2, 0, 60)
            compare(hour.currentIndex, 8)
            mouseWheel(hour, hour.width / 2, hour.height / 2, 0, 60)
            compare(hour.currentIndex, 7)
            mouseWheel(hour, hour.width / 2, hour.height / 2, 0, -240)
            compare(hour.currentIndex, 9)
            mouseWheel(hour, hour.width / 2, hour.height / 2, 0, 360)
            compare(hour.currentIndex, 6)
            findChild(picker, "minuteWheel").currentIndex = 30
            findChild(picker, "meridiemWheel").currentIndex = 1
            mouseClick(findChild(picker, "okButton"))
            tryCompare(sheets, "count", 1, 3000)
            tryCompare(findChild(findChild(content, "entry3"), "time"), "text", "7:30 PM")
            compare(Profile.profile.cookSchedule.length, 0)
            mouseClick(findChild(content, "doneButton"))
            tryCompare(sheets, "count", 0, 3000)
            compare(summary("cookDaysRow"), "Mon · 10:00 AM, Wed · 7:30 PM")
        }

        function test_pickerCancelled_data() {
            return [{ tag: "cancel" }, { tag: "escape" }, { tag: "scrim" }]
        }
        function test_pickerCancelled(data) {
            TestHelpers.setCookSchedule([[2, 0, 5]])
            open()
            const content = openSheet("cookDaysRow")
            compare(findChild(findChild(content, "entry2"), "time").text, "12:05 AM")
            mouseClick(findChild(content, "entry2"))
            tryCompare(sheets, "count", 2, 3000)
            tryCompare(sheet(), "shown", 1, 3000)
            const picker = sheet().content
            compare(findChild(picker, "hourWheel").currentIndex, 11)
            findChild(picker, "hourWheel").currentIndex = 3
            if (data.tag === "cancel")
                mouseClick(findChild(picker, "cancelButton"))
            else if (data.tag === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(root, 195, 20)
            tryCompare(sheets, "count", 1, 3000)
            compare(findChild(findChild(content, "entry2"), "time").text, "12:05 AM")
        }

        // Over the cook days, the picker keeps Tab: its wheels (one stop each),
        // Cancel and OK, round again; Escape then closes the picker alone and
        // the focus is back on the day's time, where a second Escape closes the sheet.
        function test_pickerOverTheSheetKeepsTheKeyboard() {
            TestHelpers.setCookSchedule([[2, 10, 0]])
            open()
            row("cookDaysRow").forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(sheets, "count", 1, 3000)
            const content = sheet().content
            const entry = findChild(content, "entry2")
            entry.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(sheets, "count", 2, 3000)
            tryCompare(sheet(), "shown", 1, 3000)
            const panel = findChild(sheet(), "panel")
            verify(panel.activeFocus)
            compare(TestHelpers.tabChain(panel, 6),
                    ["Hour, 10", "Minute, 00", "AM or PM, AM", "Cancel", "OK", "Hour, 10"])
            for (let i = 0; i < 7; ++i)
                keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 1, 3000)
            compare(sheet().content, content)
            verify(entry.activeFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 0, 3000)
            verify(row("cookDaysRow").activeFocus)
        }

        // Up raises a wheel and Down lowers it, round past its ends; its number
        // is the value a screen reader reads, within the wheel's bounds.
        function test_wheelKeysAndValue_data() {
            return [
                { tag: "hour", wheel: "hourWheel", min: 1, max: 12, keys: [[Qt.Key_Up, 11], [Qt.Key_Up, 12],
                  [Qt.Key_Up, 1], [Qt.Key_Down, 12], [Qt.Key_Down, 11]] },
                { tag: "minute", wheel: "minuteWheel", min: 0, max: 59, keys: [[Qt.Key_Down, 59], [Qt.Key_Up, 0],
                  [Qt.Key_Up, 1]] },
                { tag: "meridiem", wheel: "meridiemWheel", min: 0, max: 1, keys: [[Qt.Key_Up, 1], [Qt.Key_Up, 0]] },
            ]
        }
        function test_wheelKeysAndValue(data) {
            TestHelpers.setCookSchedule([[2, 10, 0]])
            open()
            const content = openSheet("cookDaysRow")
            mouseClick(findChild(content, "entry2"))
            tryCompare(sheets, "count", 2, 3000)
            tryCompare(sheet(), "shown", 1, 3000)
            const wheel = findChild(sheet().content, data.wheel)
            compare([wheel.minimumValue, wheel.maximumValue, wheel.stepSize], [data.min, data.max, 1])
            wheel.forceActiveFocus()
            for (const [key, value] of data.keys) {
                keyClick(key)
                compare(wheel.value, value)
                verify(wheel.Accessible.name.endsWith(", " + wheel.textOf(value - data.min)))
            }
            picture("profile-time-picker-" + data.tag + "-turned")
        }

        // A click picks the value it lands on, a neighbour shown above or below
        // too, and puts the keyboard on that wheel; a click on the empty place
        // past the end of a wheel that does not go round picks nothing. The
        // picker opens at 10:00 AM.
        function test_clickPicksAValue_data() {
            return [
                { tag: "hour above", wheel: "hourWheel", at: 1 / 6, index: 8, text: "9" },
                { tag: "hour below", wheel: "hourWheel", at: 5 / 6, index: 10, text: "11" },
                { tag: "hour shown", wheel: "hourWheel", at: 1 / 2, index: 9, text: "10" },
                { tag: "minute above, round the end", wheel: "minuteWheel", at: 1 / 6, index: 59, text: "59" },
                { tag: "PM under AM", wheel: "meridiemWheel", at: 5 / 6, index: 1, text: "PM" },
                { tag: "nothing above AM", wheel: "meridiemWheel", at: 1 / 6, index: 0, text: "AM" },
            ]
        }
        function test_clickPicksAValue(data) {
            TestHelpers.setCookSchedule([[2, 10, 0]])
            open()
            const content = openSheet("cookDaysRow")
            mouseClick(findChild(content, "entry2"))
            tryCompare(sheets, "count", 2, 3000)
            tryCompare(sheet(), "shown", 1, 3000)
            const picker = sheet().content
            const wheel = findChild(picker, data.wheel)
            // The picker opens on its first wheel: the click is to bring the focus.
            findChild(picker, "okButton").forceActiveFocus()
            verify(!wheel.activeFocus)
            mouseClick(wheel, wheel.width / 2, wheel.height * data.at)
            compare(wheel.currentIndex, data.index)
            compare(wheel.textOf(wheel.currentIndex), data.text)
            verify(wheel.activeFocus)
            // The wheel comes to rest on the value picked.
            tryVerify(() => TestHelpers.settled(root), 5000)
            compare(wheel.currentIndex, data.index)
        }

        // Dragged down or dismissed by the scrim, a sheet writes nothing.
        function test_closingWithoutDoneWritesNothing_data() {
            return [{ tag: "drag" }, { tag: "scrim" }]
        }
        function test_closingWithoutDoneWritesNothing(data) {
            open()
            const content = openSheet("dietaryRow")
            mouseClick(findChild(content, "chip-vegan"))
            verify(findChild(content, "chip-vegan").checked)
            if (data.tag === "drag")
                mouseDrag(findChild(sheet(), "panel"), 195, 20, 0, 400, Qt.LeftButton, Qt.NoModifier, 30)
            else
                mouseClick(root, 195, 20)
            tryCompare(sheets, "count", 0, 3000)
            compare(Profile.profile.dietaryRestrictions, [])
            compare(summary("dietaryRow"), "None")
        }

        function test_multiSelectDoneWrites() {
            open()
            const content = openSheet("allergiesRow")
            mouseClick(findChild(content, "chip-sesame"))
            mouseClick(findChild(content, "chip-peanuts"))
            picture("profile-sheet-allergies-chosen")
            mouseClick(findChild(content, "doneButton"))
            tryCompare(sheets, "count", 0, 3000)
            compare(Profile.profile.allergies, ["sesame", "peanuts"])
            compare(summary("allergiesRow"), "Peanuts, Sesame")
        }

        function test_goalAndMeasurement() {
            open()
            let content = openSheet("goalRow")
            verify(findChild(findChild(content, "choice0"), "check").visible)
            mouseClick(findChild(content, "choice3"))
            tryCompare(sheets, "count", 0, 3000)
            compare(summary("goalRow"), "Muscle gain")
            content = openSheet("measurementsRow")
            mouseClick(findChild(content, "choice1"))
            tryCompare(sheets, "count", 0, 3000)
            compare(summary("measurementsRow"), "Imperial (lb, oz, fl oz)")
        }

        // By keyboard the sheet opens on the choice made; the arrows store the
        // one they move to and leave the sheet open, Return closes it.
        function test_choiceSheetByKeyboard() {
            open()
            const goal = row("goalRow")
            goal.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(sheets, "count", 1, 3000)
            const content = sheet().content
            const focused = () => root.Window.activeFocusItem
            compare(focused().Accessible.name, "Not set")
            for (const index of [1, 2]) {
                keyClick(Qt.Key_Down)
                const choice = findChild(content, "choice" + index)
                verify(choice.activeFocus && choice.checked)
                compare(summary("goalRow"), choice.accessibleName)
                compare(sheets.count, 1)
                compare(sheet().closing, false)
            }
            const chosen = summary("goalRow")
            keyClick(Qt.Key_Return)
            tryCompare(sheets, "count", 0, 3000)
            compare(summary("goalRow"), chosen)
            verify(goal.activeFocus)
        }

        // A row clicked on the page scrolled down opens its sheet; closed by a
        // choice clicked or by Escape, the sheet leaves the page where it was,
        // with the focus (and no ring) on the row clicked.
        function test_sheetLeavesThePageInPlace_data() {
            return [
                { tag: "measurements, a choice clicked", row: "measurementsRow", close: "choice1" },
                { tag: "measurements, Escape", row: "measurementsRow", close: "" },
                { tag: "notifications, Escape", row: "notificationsRow", close: "" },
            ]
        }
        function test_sheetLeavesThePageInPlace(data) {
            open()
            // Shown as a tab page is: the focus on its heading (or, once
            // arrived already, on one of its controls).
            PageArrival.arrive(screen)
            tryVerify(() => root.Window.activeFocusItem && TestHelpers.within(root.Window.activeFocusItem, screen), 3000)
            const page = findChild(screen, "page")
            const r = row(data.row)
            page.contentY = Math.round(r.mapToItem(page.contentItem, 0, 0).y - 400)
            const scrolled = page.contentY
            verify(scrolled > 0)
            mouseClick(r)
            tryCompare(sheets, "count", 1, 3000)
            tryCompare(sheet(), "shown", 1, 3000)
            if (data.close !== "")
                mouseClick(findChild(sheet().content, data.close))
            else
                keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 0, 3000)
            compare(page.contentY, scrolled)
            compare(root.Window.activeFocusItem, r)
            verify(!findChild(r, "focusOutline").visible, "the focus given back draws a ring")
        }

        // Typed by keyboard: Enter adds, blanks and repeats only clear the field.
        function test_exclusions() {
            open()
            const content = openSheet("exclusionsRow")
            const input = findChild(content, "exclusionInput")
            tryVerify(() => input.activeFocus, 3000)
            for (const text of [" Cilantro ", "cilantro", "   "]) {
                type(text)
                keyClick(Qt.Key_Return)
                compare(input.text, "")
            }
            type("Olives")
            mouseClick(findChild(content, "addButton"))
            compare(content.viewModel.items, ["cilantro", "olives"])
            picture("profile-sheet-exclusions-filled")
            mouseClick(findChild(content, "remove-cilantro"))
            compare(content.viewModel.items, ["olives"])
            mouseClick(findChild(content, "doneButton"))
            tryCompare(sheets, "count", 0, 3000)
            compare(Profile.profile.excludedIngredients, ["olives"])
            compare(summary("exclusionsRow"), "1 ingredient")
        }

        function test_notifications_data() {
            return [
                { tag: "refused", granted: false },
                { tag: "granted", granted: true },
            ]
        }
        function test_notifications(data) {
            TestHelpers.setNotificationPermission(data.granted)
            open()
            const content = openSheet("notificationsRow")
            const asked = TestHelpers.permissionRequests()
            for (const name of ["breakfast", "lunch"])
                mouseClick(findChild(content, name))
            tryVerify(() => TestHelpers.permissionRequests() === asked + 2, 3000)
            tryCompare(findChild(content, "breakfast"), "checked", data.granted, 3000)
            tryCompare(findChild(content, "lunch"), "checked", data.granted, 3000)
            compare(Profile.profile.mealReminders.breakfastEnabled, data.granted)
            compare(findChild(findChild(content, "dinner"), "subtitle").text, "6:30 PM")
            if (data.granted)
                picture("profile-sheet-notifications-on")
            // Turning off asks nothing.
            mouseClick(findChild(content, "cookReminders"))
            tryCompare(findChild(content, "cookReminders"), "checked", data.granted, 3000)
        }

        function test_deviceId() {
            open()
            const idRow = findChild(screen, "deviceIdText")
            verify(idRow.text.length > 20)
            const copyRow = idRow.parent.parent
            copyRow.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(TestHelpers.clipboardTexts(), [idRow.text])
            compare(TestHelpers.haptics(), ["selection"])
            verify(screen.viewModel.copied)
            tryCompare(findChild(copyRow, "copiedIcon"), "opacity", 1, 2000)
        }

        // From the keyboard: Tab reaches the first row, Space opens its sheet,
        // Escape closes it without writing.
        function test_keyboard() {
            open()
            const first = row("cookDaysRow")
            first.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(findChild(screen, "fewerPeople").activeFocus || findChild(screen, "morePeople").activeFocus)
            first.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(sheets, "count", 1, 3000)
            tryCompare(sheet(), "shown", 1, 3000)
            // The sheet opens on its first control, the first day chip.
            verify(findChild(sheet().content, "dayChips").children[0].activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Escape)
            tryCompare(sheets, "count", 0, 3000)
            compare(Profile.profile.cookSchedule.length, 0)
        }

        // At the smallest window the page still fits its column and scrolls.
        function test_narrow() {
            root.width = 360
            root.height = 640
            tryVerify(() => root.Window.width === 360 && root.Window.height === 640, 3000)
            open()
            verify(findChild(screen, "page").contentHeight > 640)
            picture("profile-360")
            root.width = 390
            root.height = 844
            tryVerify(() => root.Window.width === 390 && root.Window.height === 844, 3000)
        }
    }
}
