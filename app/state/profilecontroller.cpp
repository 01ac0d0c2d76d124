/*
 * Holds the user's profile in memory and stores it whole, as one JSON text under a single
 * preferences key. Each setter fills a Changes record and passes it to change(), which swaps in
 * the altered copy, signals the difference and then issues the write. Setters that affect
 * reminders reschedule them after that, since refreshReminders() reads the new profile. At the
 * start hydrate() fills the profile, either directly from a text read beforehand or through
 * load(), and adds defaults taken from the device.
 */
#include "profilecontroller.h"

#include "state/backgroundwrite.h"

#include "platform/clock.h"
#include "platform/preferencesstore.h"
#include "services/notificationservice.h"

#include <QDebug>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace {

const QString kStorageKey = QString::fromLatin1(ProfileController::storageKey);

// Deprecated region codes and their current form.
QString currentRegion(const QString& code) {
    static const QHash<QString, QString> replaced{
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")}};
    // The code is put in upper case before the lookup, so "zr" gives "CD"; a code not in the table
    // comes back in upper case.
    const QString upper = code.toUpper();
    return replaced.value(upper, upper);
}

// Deprecated language codes and their current form.
QString currentLanguage(const QString& code) {
    // The lookup is case-sensitive and expects lower case: "iw" gives "he", while "fr", not being
    // listed, comes back as it is.
    static const QHash<QString, QString> replaced{{QStringLiteral("in"), QStringLiteral("id")},
                                                  {QStringLiteral("iw"), QStringLiteral("he")},
                                                  {QStringLiteral("ji"), QStringLiteral("yi")},
                                                  {QStringLiteral("jw"), QStringLiteral("jv")},
                                                  {QStringLiteral("mo"), QStringLiteral("ro")}};
    return replaced.value(code, code);
}

// One profile change, built field by field.
using Changes = UserProfile::Changes;

// Runs the callable on an empty record before returning, so a setter names just the fields it
// alters and its lambda may capture parameters by reference.
template <typename Set>
Changes changes(Set set) {
    Changes result;
    set(result);
    return result;
}

// The task is taken by value, so it lives in this coroutine's frame for as long as the wait lasts.
// An exception it throws is logged here, because the caller does not await the result.
QCoro::Task<> rescheduleQuietly(QCoro::Task<> run) {
    try {
        co_await std::move(run);
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("ProfileController: reschedule failed (") + QString::fromUtf8(e.what()) +
                                  QLatin1Char(')');
    }
}

} // namespace

// With a stored result the profile is complete when the constructor returns; otherwise it holds
// its defaults until load() has finished. Both paths use the references and the locale, so they
// come after the member initialisers.
ProfileController::ProfileController(PreferencesStore& preferences, NotificationService& notifications,
                                     const Clock& clock, DeviceLocale deviceLocale, std::optional<Stored> stored,
                                     QObject* parent)
    : QObject(parent), m_preferences(preferences), m_notifications(notifications), m_clock(clock),
      m_deviceLocale(std::move(deviceLocale)) {
    if (stored)
        hydrate(*stored);
    else
        load();
}

void ProfileController::setOnboardingComplete() {
    change(changes([](Changes& c) { c.onboardingComplete = true; }));
}

void ProfileController::setNotificationsEnabled(bool enabled) {
    change(changes([&](Changes& c) { c.notificationsEnabled = enabled; }));
    // Runs for both values: switching off must also reach the service, so that reminders already
    // scheduled are cancelled.
    refreshReminders();
}

void ProfileController::setPrepDaysPerWeek(int days) {
    // Kept within 1 to 7: 0 becomes 1 and 9 becomes 7.
    change(changes([&](Changes& c) { c.prepDaysPerWeek = std::clamp(days, 1, 7); }));
}

void ProfileController::setPrepStyle(const std::optional<QString>& style) {
    change(changes([&](Changes& c) {
        c.prepStyle = style;
        // An empty optional in the record means that the field is left alone, so removing the
        // style needs this separate flag.
        c.clearPrepStyle = !style;
    }));
}

void ProfileController::setGoal(const std::optional<QString>& goal) {
    change(changes([&](Changes& c) {
        c.goal = goal;
        c.clearGoal = !goal;
    }));
}

void ProfileController::setStruggles(const QStringList& struggles) {
    change(changes([&](Changes& c) { c.struggles = struggles; }));
}

void ProfileController::setDietaryRestrictions(const QStringList& restrictions) {
    change(changes([&](Changes& c) { c.dietaryRestrictions = restrictions; }));
}

void ProfileController::setAllergies(const QStringList& allergies) {
    change(changes([&](Changes& c) { c.allergies = allergies; }));
}

void ProfileController::setCuisinePreferences(const QStringList& cuisines) {
    change(changes([&](Changes& c) { c.cuisinePreferences = cuisines; }));
}

void ProfileController::setMealTypes(const QStringList& mealTypes) {
    change(changes([&](Changes& c) { c.mealTypes = mealTypes; }));
}

void ProfileController::setExcludedIngredients(const QStringList& ingredients) {
    change(changes([&](Changes& c) { c.excludedIngredients = ingredients; }));
}

void ProfileController::setHouseholdSize(int size) {
    // Kept within 1 to 20: 0 becomes 1 and 25 becomes 20.
    change(changes([&](Changes& c) { c.householdSize = std::clamp(size, 1, 20); }));
}

void ProfileController::setMeasurementSystem(const QString& system) {
    change(changes([&](Changes& c) { c.measurementSystem = system; }));
}

void ProfileController::setCookSchedule(const QList<CookScheduleEntry>& schedule) {
    change(changes([&](Changes& c) { c.cookSchedule = schedule; }));
    // With notifications off there is nothing to reschedule; setNotificationsEnabled(true) later
    // picks up the schedule stored here.
    if (m_profile.notificationsEnabled)
        refreshReminders();
}

void ProfileController::setMealReminders(const MealReminderSettings& reminders) {
    change(changes([&](Changes& c) { c.mealReminders = reminders; }));
    if (m_profile.notificationsEnabled)
        refreshReminders();
}

// The old profile is copied first, because announce() compares it with the new one. Listeners run
// before the write is issued and already see the new values.
void ProfileController::change(const UserProfile::Changes& changes) {
    const UserProfile before = m_profile;
    m_profile = m_profile.copyWith(changes);
    announce(before);
    persist();
}

// The general signal goes out on each call, even when nothing differs; the signals for single
// properties go out just when their value changed.
void ProfileController::announce(const UserProfile& before) {
    emit profileChanged();
    if (before.onboardingComplete != m_profile.onboardingComplete)
        emit onboardingCompleteChanged();
    if (before.notificationsEnabled != m_profile.notificationsEnabled)
        emit notificationsEnabledChanged();
    if (before.householdSize != m_profile.householdSize)
        emit householdSizeChanged();
    if (before.measurementSystem != m_profile.measurementSystem)
        emit measurementSystemChanged();
}

void ProfileController::persist() {
    // Each write carries the complete profile, so the last one to succeed is enough to restore
    // everything.
    const QString text = strictjson::toQString(strictjson::dump(m_profile.toJson()));
    issueWrite([&] { return m_preferences.setString(kStorageKey, text); },
               QStringLiteral("ProfileController: persist failed ("), reportTo(this));
}

void ProfileController::refreshReminders() {
    // Scheduling nothing after the service's cancellations switches every reminder off.
    const bool on = m_profile.notificationsEnabled;
    // Catches what the call itself throws; a failure inside the returned task is caught in
    // rescheduleQuietly(). The setter does not wait for the rescheduling to finish.
    try {
        rescheduleQuietly(m_notifications.rescheduleAll(on ? m_profile.mealReminders : MealReminderSettings{},
                                                        on ? m_profile.cookSchedule : QList<CookScheduleEntry>{}));
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("ProfileController: reschedule failed (") + QString::fromUtf8(e.what()) +
                                  QLatin1Char(')');
    }
}

// Reports failures in the result instead of throwing. No text and no failure means that nothing is
// stored; a text without a profile means that it could not be parsed.
QCoro::Task<ProfileController::Stored> ProfileController::readStored(PreferencesStore& preferences) {
    Stored stored;
    try {
        // The text is kept before parsing starts, so it survives a parse error and hydrate() can
        // put it aside.
        stored.text = co_await preferences.getString(kStorageKey);
        if (stored.text)
            stored.profile = UserProfile::fromJson(
                strictjson::requireObject(strictjson::parse(strictjson::toStd(*stored.text)), "profile"));
    } catch (const std::exception& e) {
        stored.failure = QString::fromUtf8(e.what());
    }
    co_return stored;
}

QCoro::Task<> ProfileController::load() {
    // The controller may be destroyed while the preferences are read; hydrate() is then skipped.
    QPointer<ProfileController> self(this);
    const Stored stored = co_await readStored(m_preferences);
    if (self)
        hydrate(stored);
}

void ProfileController::hydrate(const Stored& stored) {
    UserProfile profile = m_profile;
    // A text that could not be read is kept aside.
    const std::optional<QString> unreadable = stored.text && !stored.profile ? stored.text : std::nullopt;
    // After a failure the profile stays as it is in memory, and the region is not consulted for
    // the measurement system.
    if (stored.failure) {
        qDebug().noquote() << QStringLiteral("ProfileController: hydrate failed (") + *stored.failure +
                                  QLatin1Char(')');
    } else if (stored.profile) {
        profile = *stored.profile;
    } else if (const QString region = currentRegion(m_deviceLocale.regionCode);
               region == QLatin1String("US") || region == QLatin1String("LR") || region == QLatin1String("MM")) {
        // Reached when nothing is stored and reading did not fail. The region has passed through
        // currentRegion(), so "BU" counts as "MM" here.
        profile.measurementSystem = QStringLiteral("imperial");
    }
    // Taken before both assignments to m_profile below, so a single announce() covers the stored
    // values and the device defaults together.
    const UserProfile before = m_profile;
    m_profile = profile;
    if (unreadable) {
        // Kept aside before the default replaces it, so the answers are not lost for good.
        issueWrite([&] { return m_preferences.setString(QString::fromLatin1(unreadableKey), *unreadable); },
                   QStringLiteral("ProfileController: persist failed ("));
        qDebug().noquote() << QStringLiteral("ProfileController: kept the unreadable profile under ") +
                                  QString::fromLatin1(unreadableKey);
    }
    // English with offset 0 is taken as not yet filled from the device, in a new profile and a
    // stored one alike. Once either value differs, later starts leave both alone.
    if (m_profile.language == QLatin1String("en") && m_profile.timezoneOffset == 0) {
        const QString language =
            m_deviceLocale.languageCode.isEmpty() ? QStringLiteral("en") : currentLanguage(m_deviceLocale.languageCode);
        // Seconds become minutes, negative west of UTC: 7200 gives 120 and -12600 gives -210.
        const int offset = m_clock.now().offsetFromUtc() / 60;
        m_profile = m_profile.copyWith(changes([&](Changes& c) {
            c.language = language;
            c.timezoneOffset = offset;
        }));
        // Writes directly instead of going through change(), which would send the signals before
        // m_loaded is set.
        persist();
    }
    // Set before the signals, so that a listener asking about the loaded state gets the new
    // answer.
    m_loaded = true;
    announce(before);
    emit loadedChanged();
}
