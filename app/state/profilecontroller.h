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
#include "platform/savefailure.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class Clock;
class NotificationService;
class PreferencesStore;

class ProfileController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(UserProfile profile READ profile NOTIFY profileChanged)
    Q_PROPERTY(bool onboardingComplete READ onboardingComplete NOTIFY onboardingCompleteChanged)
    Q_PROPERTY(bool notificationsEnabled READ notificationsEnabled NOTIFY notificationsEnabledChanged)
    Q_PROPERTY(int householdSize READ householdSize NOTIFY householdSizeChanged)
    Q_PROPERTY(QString measurementSystem READ measurementSystem NOTIFY measurementSystemChanged)

public:
    static constexpr const char* storageKey = "user_profile_v1";
    // Where an unreadable stored profile is kept before the default replaces it.
    static constexpr const char* unreadableKey = "user_profile_v1_unreadable";

    // What the store held under `storageKey`, read and parsed.
    struct Stored {
        std::optional<QString> text;        // nothing when the store had none
        std::optional<UserProfile> profile; // read from `text`
        std::optional<QString> failure;     // why reading the store or the text failed
    };
    // Reads the stored profile (start-up does it ahead, so that the first
    // screen is known before the app state is made).
    [[nodiscard]] static QCoro::Task<Stored> readStored(PreferencesStore& preferences);

    // Starts loading; does not wait for it. With `stored` (read ahead by
    // readStored), it is loaded from that when made.
    ProfileController(PreferencesStore& preferences, NotificationService& notifications, const Clock& clock,
                      DeviceLocale deviceLocale, std::optional<Stored> stored = std::nullopt,
                      QObject* parent = nullptr);

    [[nodiscard]] const UserProfile& profile() const { return m_profile; }
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] bool onboardingComplete() const { return m_profile.onboardingComplete; }
    [[nodiscard]] bool notificationsEnabled() const { return m_profile.notificationsEnabled; }
    [[nodiscard]] int householdSize() const { return m_profile.householdSize; }
    [[nodiscard]] QString measurementSystem() const { return m_profile.measurementSystem; }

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
    Q_INVOKABLE void setCookSchedule(const QList<CookScheduleEntry>& schedule);
    Q_INVOKABLE void setMealReminders(const MealReminderSettings& reminders);

signals:
    // Every change of the profile, also one that leaves the values as they were.
    void profileChanged();
    // Only when the value differs.
    void onboardingCompleteChanged();
    void notificationsEnabledChanged();
    void householdSizeChanged();
    void measurementSystemChanged();
    void loadedChanged();
    // How each write of a change ended, in the order they were issued (SaveProblems).
    void writeFailed(SaveFailure failure);
    void writeSucceeded();

private:
    void change(const UserProfile::Changes& changes);
    // Sends the signals of what differs from `before`.
    void announce(const UserProfile& before);
    void persist();
    // Cancels every reminder, or reschedules them from the current settings.
    void refreshReminders();
    QCoro::Task<> load();
    void hydrate(const Stored& stored);

    PreferencesStore& m_preferences;
    NotificationService& m_notifications;
    const Clock& m_clock;
    const DeviceLocale m_deviceLocale;
    UserProfile m_profile;
    bool m_loaded = false;
};
