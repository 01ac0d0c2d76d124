#pragma once
// The user's one profile: the onboarding answers and the profile settings. It is
// loaded from "user_profile_v1" when the controller is made (device defaults fill
// the measurement system on a first start, and the language and time-zone offset
// while they still hold "en" and 0), and stored again after every change.
//
// Reminders follow the profile: switching notifications off cancels every
// reminder, switching them on schedules them from the current settings, and a
// change of the cook schedule or the meal reminders reschedules them only while
// notifications are on. The notification service runs reschedules one after the
// other, so the last settings asked for are the ones left scheduled.

#include "data/userprofile.h"
#include "platform/devicelocale.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>

#include <optional>

class Clock;
class NotificationService;
class PreferencesStore;

class ProfileController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The whole profile as its JSON form (field names as keys).
    Q_PROPERTY(QVariantMap profile READ profileMap NOTIFY changed)
    Q_PROPERTY(bool onboardingComplete READ onboardingComplete NOTIFY changed)
    Q_PROPERTY(bool notificationsEnabled READ notificationsEnabled NOTIFY changed)
    Q_PROPERTY(int householdSize READ householdSize NOTIFY changed)
    Q_PROPERTY(QString measurementSystem READ measurementSystem NOTIFY changed)

public:
    static constexpr const char* storageKey = "user_profile_v1";
    // Where an unreadable stored profile is kept before the default replaces it.
    static constexpr const char* unreadableKey = "user_profile_v1_unreadable";

    // Starts loading; does not wait for it.
    ProfileController(PreferencesStore& preferences, NotificationService& notifications, const Clock& clock,
                      DeviceLocale deviceLocale, QObject* parent = nullptr);

    [[nodiscard]] const UserProfile& profile() const { return m_profile; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] bool onboardingComplete() const { return m_profile.onboardingComplete; }
    [[nodiscard]] bool notificationsEnabled() const { return m_profile.notificationsEnabled; }
    [[nodiscard]] int householdSize() const { return m_profile.householdSize; }
    [[nodiscard]] QString measurementSystem() const { return m_profile.measurementSystem; }
    [[nodiscard]] QVariantMap profileMap() const;

    // Each setter changes one field, notifies and stores, every time it is called.
    Q_INVOKABLE void setOnboardingComplete();
    // Off cancels every reminder; on schedules them from the current settings.
    Q_INVOKABLE void setNotificationsEnabled(bool enabled);
    // Kept within 1 to 7.
    Q_INVOKABLE void setPrepDaysPerWeek(int days);
    void setPrepStyle(const std::optional<QString>& style);
    void setGoal(const std::optional<QString>& goal);
    Q_INVOKABLE void setStruggles(const QStringList& struggles);
    Q_INVOKABLE void setDietaryRestrictions(const QStringList& restrictions);
    Q_INVOKABLE void setAllergies(const QStringList& allergies);
    Q_INVOKABLE void setCuisinePreferences(const QStringList& cuisines);
    Q_INVOKABLE void setMealTypes(const QStringList& mealTypes);
    Q_INVOKABLE void setExcludedIngredients(const QStringList& ingredients);
    // Kept within 1 to 20.
    Q_INVOKABLE void setHouseholdSize(int size);
    Q_INVOKABLE void setMeasurementSystem(const QString& system);
    void setCookSchedule(const QList<CookScheduleEntry>& schedule);
    void setMealReminders(const MealReminderSettings& reminders);

    // The same for views: null clears; schedules as [{weekday, hour, minute}];
    // reminders as the JSON form of the settings.
    Q_INVOKABLE void setPrepStyleValue(const QVariant& style);
    Q_INVOKABLE void setGoalValue(const QVariant& goal);
    Q_INVOKABLE void setCookScheduleList(const QVariantList& schedule);
    Q_INVOKABLE void setMealRemindersMap(const QVariantMap& reminders);

signals:
    void changed();

private:
    void change(const UserProfile::Changes& changes);
    void persist();
    // Cancels every reminder, or reschedules them from the current settings.
    void refreshReminders();
    QCoro::Task<> load();

    PreferencesStore& m_preferences;
    NotificationService& m_notifications;
    const Clock& m_clock;
    const DeviceLocale m_deviceLocale;
    UserProfile m_profile;
    bool m_loaded = false;
};
