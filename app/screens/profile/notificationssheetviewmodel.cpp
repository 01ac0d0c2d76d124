/*
 * Reads the switches and times straight from the controller's profile and writes changes back
 * through it. Both change tasks first go through mayTurn(), then check that sheet and profile
 * still exist, since either can go while the permission is awaited. No setting is cached here, so
 * a refused change has nothing to undo.
 */
#include "notificationssheetviewmodel.h"

#include "widgets/uifunctions.h"

NotificationsSheetViewModel::NotificationsSheetViewModel(QObject* parent) : ViewModel(parent) {}

// Without a profile, default settings stand in, which spares the getters a null check.
MealReminderSettings NotificationsSheetViewModel::meals() const {
    return m_profile ? m_profile->profile().mealReminders : MealReminderSettings{};
}

bool NotificationsSheetViewModel::cookReminders() const { return m_profile && m_profile->notificationsEnabled(); }
bool NotificationsSheetViewModel::breakfast() const { return meals().breakfastEnabled; }
bool NotificationsSheetViewModel::lunch() const { return meals().lunchEnabled; }
bool NotificationsSheetViewModel::dinner() const { return meals().dinnerEnabled; }
QString NotificationsSheetViewModel::breakfastTime() const {
    return UiFunctions::formatTime(meals().breakfastHour, meals().breakfastMinute);
}
QString NotificationsSheetViewModel::lunchTime() const {
    return UiFunctions::formatTime(meals().lunchHour, meals().lunchMinute);
}
QString NotificationsSheetViewModel::dinnerTime() const {
    return UiFunctions::formatTime(meals().dinnerHour, meals().dinnerMinute);
}

QCoro::Task<bool> NotificationsSheetViewModel::mayTurn(bool on) {
    if (m_haptics)
        m_haptics->selectionClick();
    // Turning off needs no permission, so it goes ahead even without a notification service.
    if (!on)
        co_return true;
    if (!m_notifications)
        co_return false;
    // The guard lives in the coroutine's frame, so it can still be read if the sheet is destroyed
    // during the wait.
    const QPointer<NotificationsSheetViewModel> self(this);
    const bool granted = co_await m_notifications->requestPermission();
    co_return granted&& self;
}

QCoro::Task<> NotificationsSheetViewModel::changeCookReminders(bool on) {
    const QPointer<NotificationsSheetViewModel> self(this);
    // self is tested before m_profile because m_profile is a member: reading it after the sheet
    // has gone would touch freed memory.
    if (!co_await mayTurn(on) || !self || !m_profile)
        co_return;
    m_profile->setNotificationsEnabled(on);
}

QCoro::Task<> NotificationsSheetViewModel::changeMealReminder(Meal meal, bool on) {
    const QPointer<NotificationsSheetViewModel> self(this);
    if (!co_await mayTurn(on) || !self || !m_profile)
        co_return;
    // The reminders as they are now, after the answer: another switch may have
    // changed them meanwhile.
    const MealReminderSettings now = m_profile->profile().mealReminders;
    // copyWith() takes the meals by position; nullopt skips those before the one being changed.
    switch (meal) {
    case Meal::Breakfast:
        m_profile->setMealReminders(now.copyWith(on));
        break;
    case Meal::Lunch:
        m_profile->setMealReminders(now.copyWith(std::nullopt, on));
        break;
    case Meal::Dinner:
        m_profile->setMealReminders(now.copyWith(std::nullopt, std::nullopt, on));
        break;
    }
}
