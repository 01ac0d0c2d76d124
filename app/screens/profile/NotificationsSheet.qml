import QtQuick
import Larderly

// "Notifications": a switch for the cook-day reminders and one per meal. Each
// switch shows the stored profile; a tap asks for the change (turning on asks
// for permission first) and the switch moves once the profile has it.
Item {
    id: root

    property var route: null
    readonly property alias viewModel: vm

    implicitHeight: column.height + 24

    NotificationsSheetViewModel {
        id: vm
        profile: Profile
        notifications: Notifications
        haptics: Haptics
    }

    Column {
        id: column
        x: 24
        width: parent.width - 48

        SheetHeader {
            width: parent.width
            handle: false
            title: "Notifications"
            titleStyle: Theme.titleLarge
        }
        Item { width: 1; height: 6 }
        AppText {
            width: parent.width
            text: "Manage what Larderly can remind you about."
            textStyle: Theme.bodyMedium
            color: Theme.palette.inkSoft
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 24 }
        NotificationToggle {
            objectName: "cookReminders"
            width: parent.width
            icon: 0xF051F
            title: "Cook session reminders"
            subtitle: "Evening before each scheduled cook day"
            checked: vm.cookReminders
            onActivated: vm.setCookReminders(!checked)
        }
        Item { width: 1; height: 4 }
        NotificationToggle {
            objectName: "breakfast"
            width: parent.width
            icon: 0xF4BC
            title: "Breakfast"
            subtitle: vm.breakfastTime
            checked: vm.breakfast
            onActivated: vm.setMealReminder(NotificationsSheetViewModel.Breakfast, !checked)
        }
        NotificationToggle {
            objectName: "lunch"
            width: parent.width
            icon: 0xF1A8
            title: "Lunch"
            subtitle: vm.lunchTime
            checked: vm.lunch
            onActivated: vm.setMealReminder(NotificationsSheetViewModel.Lunch, !checked)
        }
        NotificationToggle {
            objectName: "dinner"
            width: parent.width
            icon: 0xEFBF
            title: "Dinner"
            subtitle: vm.dinnerTime
            checked: vm.dinner
            onActivated: vm.setMealReminder(NotificationsSheetViewModel.Dinner, !checked)
        }
    }
}
