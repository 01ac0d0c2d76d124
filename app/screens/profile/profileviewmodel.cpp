/*
 * Derives every row text from current() at the moment it is read, so the page has no copy of the
 * profile to keep in step. Household steps go to the controller, and its profileChanged signal
 * brings the new values back to the rows. The device id is the exception: it is loaded
 * asynchronously when the page starts and kept here, together with the flag for the copy check.
 * The open functions only emit signals and leave showing the sheet to the listener.
 */
#include "profileviewmodel.h"

#include "profilerules.h"

#include <QDebug>
#include <QTimer>

namespace {
// current() returns a reference, so the fallback has to outlive the call; a local profile would
// leave it dangling.
const UserProfile& emptyProfile() {
    static const UserProfile profile;
    return profile;
}
} // namespace

ProfileViewModel::ProfileViewModel(QObject* parent) : ViewModel(parent) {}

// The task is not kept or awaited, so loadDeviceId() has to catch failures and guard against the
// page going away by itself.
void ProfileViewModel::started() { loadDeviceId(); }

QCoro::Task<> ProfileViewModel::loadDeviceId() {
    if (!m_deviceId)
        co_return;
    const QPointer<ProfileViewModel> self(this);
    QString id;
    try {
        id = co_await m_deviceId->getDeviceId();
    } catch (const std::exception&) {
        // The row keeps "—"; the service has logged why.
        co_return;
    }
    // The log never holds the whole id: it goes with requests to the backend.
    qDebug().noquote() << QStringLiteral("[DeviceID] ") + DeviceId::shortForm(id);
    // The page may have been destroyed during the wait, so self is tested before the members below
    // are written. An empty id is treated like a failure and leaves the row as it was.
    if (!self || id.isEmpty())
        co_return;
    m_deviceIdValue = id;
    emit deviceIdChanged();
}

const UserProfile& ProfileViewModel::current() const { return m_profile ? m_profile->profile() : emptyProfile(); }

QString ProfileViewModel::scheduleSummary() const { return ProfileRules::scheduleSummary(current().cookSchedule); }
int ProfileViewModel::household() const { return current().householdSize; }
QString ProfileViewModel::householdText() const { return ProfileRules::householdText(household()); }
bool ProfileViewModel::canDecreaseHousehold() const { return household() > ProfileRules::minHousehold; }
bool ProfileViewModel::canIncreaseHousehold() const { return household() < ProfileRules::maxHousehold; }
QString ProfileViewModel::goalSummary() const { return ProfileRules::goalSummary(current().goal); }
QString ProfileViewModel::dietarySummary() const {
    return ProfileRules::setSummary(current().dietaryRestrictions, OnboardingOptions::dietary());
}
QString ProfileViewModel::allergiesSummary() const {
    return ProfileRules::setSummary(current().allergies, OnboardingOptions::allergies());
}
QString ProfileViewModel::exclusionSummary() const {
    return ProfileRules::exclusionSummary(current().excludedIngredients);
}
QString ProfileViewModel::measurementSummary() const {
    return ProfileRules::measurementSummary(current().measurementSystem);
}
QString ProfileViewModel::notificationsSummary() const {
    return ProfileRules::notificationsSummary(current().notificationsEnabled);
}

QString ProfileViewModel::deviceIdText() const {
    return m_deviceIdValue.isEmpty() ? QStringLiteral("—") : m_deviceIdValue;
}

void ProfileViewModel::selectionClick() {
    if (m_haptics)
        m_haptics->selectionClick();
}

// The limits are tested before the click, so a refused step gives no feedback: at 20, a delta of
// +1 makes 21 and returns. The sum is formed even without a controller, from the default profile,
// but is then not used.
void ProfileViewModel::stepHousehold(int delta) {
    const int next = household() + delta;
    if (!m_profile || next < ProfileRules::minHousehold || next > ProfileRules::maxHousehold)
        return;
    selectionClick();
    // No signal is emitted here; the row updates when the controller reports the change through
    // the binding made in setProfile().
    m_profile->setHouseholdSize(next);
}

void ProfileViewModel::decreaseHousehold() { stepHousehold(-1); }
void ProfileViewModel::increaseHousehold() { stepHousehold(+1); }
void ProfileViewModel::tapInertRow() { selectionClick(); }

void ProfileViewModel::copyDeviceId() {
    if (m_deviceIdValue.isEmpty())
        return;
    selectionClick();
    if (m_clipboard)
        m_clipboard->setText(m_deviceIdValue);
    qDebug().noquote() << QStringLiteral("[DeviceID] copied: ") + DeviceId::shortForm(m_deviceIdValue);
    m_copied = true;
    // deviceIdChanged is also the notify signal of the copied property, so this shows the check.
    emit deviceIdChanged();
    // Each copy has its own reset: a second copy within the time ends with the first one's.
    QTimer::singleShot(copiedMs, this, [this] {
        // With copies at 0 ms and 1500 ms, the first timer clears the check at 2000 ms, and the
        // second finds it already cleared at 3500 ms and emits nothing. Having this as the timer's
        // context drops the callback if the page is destroyed first.
        if (!m_copied)
            return;
        m_copied = false;
        emit deviceIdChanged();
    });
}

void ProfileViewModel::requestImprovement() {
    if (m_haptics)
        m_haptics->lightImpact();
    if (m_supportMail)
        m_supportMail->requestImprovement();
}

void ProfileViewModel::openCookSchedule() {
    selectionClick();
    emit showCookScheduleSheet();
}
void ProfileViewModel::openGoal() {
    selectionClick();
    emit showGoalSheet();
}
void ProfileViewModel::openDietary() {
    selectionClick();
    emit showDietarySheet();
}
void ProfileViewModel::openAllergies() {
    selectionClick();
    emit showAllergiesSheet();
}
void ProfileViewModel::openExclusions() {
    selectionClick();
    emit showExclusionsSheet();
}
void ProfileViewModel::openMeasurements() {
    selectionClick();
    emit showMeasurementSheet();
}
void ProfileViewModel::openNotifications() {
    selectionClick();
    emit showNotificationsSheet();
}
