import QtQuick
import Larderly

// The Profile tab: the title and five groups of rows, each row a setting with
// the summary of its stored value; a tap opens the sheet that edits it. The
// household row steps in place and the device-id row copies the id. The
// entrances play once each time the tab is shown; a change of the profile
// only changes the texts.
ScreenScaffold {
    id: root

    readonly property alias viewModel: vm

    // A tab: no way out.
    navigation: ScreenScaffold.None

    ProfileViewModel {
        id: vm
        profile: Profile
        haptics: Haptics
        deviceId: DeviceId
        clipboard: Clipboard
        supportMail: SupportMail
        onShowCookScheduleSheet: Navigator.showCookScheduleSheet()
        onShowGoalSheet: Navigator.showGoalSheet()
        onShowDietarySheet: Navigator.showMultiSelectSheet(MultiSelectSheetViewModel.Dietary)
        onShowAllergiesSheet: Navigator.showMultiSelectSheet(MultiSelectSheetViewModel.Allergies)
        onShowExclusionsSheet: Navigator.showExclusionsSheet()
        onShowMeasurementSheet: Navigator.showMeasurementSheet()
        onShowNotificationsSheet: Navigator.showNotificationsSheet()
    }

    Flickable {
        id: page
        objectName: "page"
        anchors.fill: parent
        contentWidth: width
        // Always scrollable, even when everything fits.
        contentHeight: Math.max(body.height, height + 1)
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: body
            width: page.width

            EntranceFade {
                width: body.width
                height: title.height + 12
                duration: 360
                rise: 8
                AppText {
                    id: title
                    objectName: "title"
                    x: 24
                    y: 12
                    width: parent.width - 48
                    text: "Profile"
                    textStyle: Theme.displaySmall
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Item { width: 1; height: 64 }

            ProfileGroup {
                width: body.width
                delay: 120
                caption: "COOKING SCHEDULE"
                ProfileRow {
                    objectName: "cookDaysRow"
                    width: parent.width
                    icon: 0xF051F
                    iconColor: Theme.palette.primary
                    label: "Cook days"
                    summary: vm.scheduleSummary
                    summaryLines: 2
                    last: true
                    onActivated: vm.openCookSchedule()
                }
            }
            Item { width: 1; height: 28 }

            ProfileGroup {
                width: body.width
                delay: 180
                caption: "MEAL PREFERENCES"
                ProfileHouseholdRow {
                    width: parent.width
                    viewModel: vm
                }
                ProfileRow {
                    objectName: "goalRow"
                    width: parent.width
                    icon: 0xF07B
                    iconColor: Theme.palette.accent
                    label: "Goal"
                    summary: vm.goalSummary
                    onActivated: vm.openGoal()
                }
                ProfileRow {
                    objectName: "dietaryRow"
                    width: parent.width
                    icon: 0xF005
                    iconColor: Theme.palette.success
                    label: "Dietary restrictions"
                    summary: vm.dietarySummary
                    onActivated: vm.openDietary()
                }
                ProfileRow {
                    objectName: "allergiesRow"
                    width: parent.width
                    icon: 0xF4AE
                    iconColor: Theme.palette.warning
                    label: "Allergies"
                    summary: vm.allergiesSummary
                    onActivated: vm.openAllergies()
                }
                ProfileRow {
                    objectName: "exclusionsRow"
                    width: parent.width
                    icon: 0xEED1
                    iconColor: Theme.palette.inkMuted
                    label: "Excluded ingredients"
                    summary: vm.exclusionSummary
                    last: true
                    onActivated: vm.openExclusions()
                }
            }
            Item { width: 1; height: 28 }

            ProfileGroup {
                width: body.width
                delay: 240
                caption: "APP SETTINGS"
                ProfileRow {
                    objectName: "measurementsRow"
                    width: parent.width
                    icon: 0xF3F1
                    iconColor: Theme.palette.primary
                    label: "Measurements"
                    summary: vm.measurementSummary
                    onActivated: vm.openMeasurements()
                }
                ProfileRow {
                    objectName: "notificationsRow"
                    width: parent.width
                    icon: 0xF237
                    iconColor: Theme.palette.danger
                    label: "Notifications"
                    summary: vm.notificationsSummary
                    onActivated: vm.openNotifications()
                }
                ProfileRow {
                    objectName: "startWeekRow"
                    // A tap only clicks: nothing there for the keyboard to do.
                    activeFocusOnTab: false
                    width: parent.width
                    label: "Start week on"
                    last: true
                    onActivated: vm.tapInertRow()
                }
            }
            Item { width: 1; height: 28 }

            // The same delay as the settings above: both groups fade in together.
            ProfileGroup {
                width: body.width
                delay: 240
                caption: "SUPPORT"
                ProfileRow {
                    objectName: "rateRow"
                    // As "Start week on": no Tab stop.
                    activeFocusOnTab: false
                    width: parent.width
                    icon: 0xF01D4
                    iconColor: Theme.palette.danger
                    label: "Rate us on AppStore 🧡"
                    onActivated: vm.tapInertRow()
                }
                ProfileFeedbackRow {
                    width: parent.width
                    onFeedback: vm.requestImprovement()
                }
            }
            Item { width: 1; height: 28 }

            ProfileGroup {
                width: body.width
                delay: 300
                caption: "HELP"
                ProfileRow {
                    objectName: "contactRow"
                    // As "Start week on": no Tab stop.
                    activeFocusOnTab: false
                    width: parent.width
                    icon: 0xF8B4
                    iconColor: Theme.palette.highlight
                    label: "Contact us"
                    onActivated: vm.tapInertRow()
                }
                ProfileDeviceIdRow {
                    width: parent.width
                    viewModel: vm
                }
            }
            // The shell ends the page above the floating button's band.
            Item { width: 1; height: 60 }
        }
    }
}
