#pragma once
// The notifications sheet: four switches that always show the stored profile
// (a tap asks for a change; the switch moves when the profile has it). Turning
// one on first asks for the notification permission and stops unless it is
// granted; a meal switch then changes only its own meal in the reminders as
// they are after the answer, so two quick taps leave both meals on. What the
// reminders do follows the controller: cook reminders off cancels every
// reminder, on schedules them; meal changes reschedule only while they are on.

#include "services/notificationservice.h"
#include "state/profilecontroller.h"
#include "utils/bindinput.h"
#include "widgets/hapticfeedback.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class NotificationsSheetViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileController* profile READ profile WRITE setProfile NOTIFY inputsChanged)
    Q_PROPERTY(NotificationService* notifications MEMBER m_notifications NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)

    Q_PROPERTY(bool cookReminders READ cookReminders NOTIFY settingsChanged)
    Q_PROPERTY(bool breakfast READ breakfast NOTIFY settingsChanged)
    Q_PROPERTY(bool lunch READ lunch NOTIFY settingsChanged)
    Q_PROPERTY(bool dinner READ dinner NOTIFY settingsChanged)
    // The meals' reminder times on the 12-hour clock.
    Q_PROPERTY(QString breakfastTime READ breakfastTime NOTIFY settingsChanged)
    Q_PROPERTY(QString lunchTime READ lunchTime NOTIFY settingsChanged)
    Q_PROPERTY(QString dinnerTime READ dinnerTime NOTIFY settingsChanged)

public:
    enum class Meal { Breakfast, Lunch, Dinner };
    Q_ENUM(Meal)

    explicit NotificationsSheetViewModel(QObject* parent = nullptr);

    [[nodiscard]] ProfileController* profile() const { return m_profile; }
    void setProfile(ProfileController* p) {
        if (bindInput(this, m_profile, p, &NotificationsSheetViewModel::settingsChanged,
                      &ProfileController::profileChanged)) {
            emit settingsChanged();
            emit inputsChanged();
        }
    }

    [[nodiscard]] bool cookReminders() const;
    [[nodiscard]] bool breakfast() const;
    [[nodiscard]] bool lunch() const;
    [[nodiscard]] bool dinner() const;
    [[nodiscard]] QString breakfastTime() const;
    [[nodiscard]] QString lunchTime() const;
    [[nodiscard]] QString dinnerTime() const;

    // A switch tapped: a selection click, then the change is asked for. The
    // returned task ends when the change is stored or refused (tests await it).
    Q_INVOKABLE void setCookReminders(bool on) { changeCookReminders(on); }
    Q_INVOKABLE void setMealReminder(Meal meal, bool on) { changeMealReminder(meal, on); }
    QCoro::Task<> changeCookReminders(bool on);
    QCoro::Task<> changeMealReminder(Meal meal, bool on);

signals:
    void inputsChanged();
    void settingsChanged();

private:
    // Turning on waits for the permission; false when refused or when the
    // sheet is gone meanwhile.
    QCoro::Task<bool> mayTurn(bool on);
    [[nodiscard]] MealReminderSettings meals() const;

    QPointer<ProfileController> m_profile;
    QPointer<NotificationService> m_notifications;
    QPointer<HapticFeedback> m_haptics;
};
