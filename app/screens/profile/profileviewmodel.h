#pragma once
// The Profile tab: one summary per setting of the stored profile, the
// household stepper, the device-id row and the rows that open the editing
// sheets. It keeps no profile of its own: every summary follows the controller.
// The device id is asked for once per page; the row shows "—" until it
// arrives (and for good when it fails), and a tap copies it only once it is
// there.

#include "services/deviceid.h"
#include "services/supportmail.h"
#include "state/profilecontroller.h"
#include "utils/bindinput.h"
#include "widgets/hapticfeedback.h"
#include "widgets/textclipboard.h"
#include "widgets/viewmodel.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class ProfileViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileController* profile READ profile WRITE setProfile NOTIFY inputsChanged)
    Q_PROPERTY(HapticFeedback* haptics MEMBER m_haptics NOTIFY inputsChanged)
    Q_PROPERTY(DeviceId* deviceId MEMBER m_deviceId NOTIFY inputsChanged)
    Q_PROPERTY(TextClipboard* clipboard MEMBER m_clipboard NOTIFY inputsChanged)
    Q_PROPERTY(SupportMail* supportMail MEMBER m_supportMail NOTIFY inputsChanged)

    // The rows' summaries, as the stored profile has them now.
    Q_PROPERTY(QString scheduleSummary READ scheduleSummary NOTIFY summariesChanged)
    Q_PROPERTY(int household READ household NOTIFY summariesChanged)
    Q_PROPERTY(QString householdText READ householdText NOTIFY summariesChanged)
    Q_PROPERTY(bool canDecreaseHousehold READ canDecreaseHousehold NOTIFY summariesChanged)
    Q_PROPERTY(bool canIncreaseHousehold READ canIncreaseHousehold NOTIFY summariesChanged)
    Q_PROPERTY(QString goalSummary READ goalSummary NOTIFY summariesChanged)
    Q_PROPERTY(QString dietarySummary READ dietarySummary NOTIFY summariesChanged)
    Q_PROPERTY(QString allergiesSummary READ allergiesSummary NOTIFY summariesChanged)
    Q_PROPERTY(QString exclusionSummary READ exclusionSummary NOTIFY summariesChanged)
    Q_PROPERTY(QString measurementSummary READ measurementSummary NOTIFY summariesChanged)
    Q_PROPERTY(QString notificationsSummary READ notificationsSummary NOTIFY summariesChanged)

    // The device-id row: the id or "—", and the check shown for 2 s after a copy.
    Q_PROPERTY(QString deviceIdText READ deviceIdText NOTIFY deviceIdChanged)
    Q_PROPERTY(bool deviceIdLoaded READ deviceIdLoaded NOTIFY deviceIdChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY deviceIdChanged)

public:
    // How long the copy check stays.
    static constexpr int copiedMs = 2000;

    explicit ProfileViewModel(QObject* parent = nullptr);

    [[nodiscard]] ProfileController* profile() const { return m_profile; }
    void setProfile(ProfileController* p) {
        if (bindInput(this, m_profile, p, &ProfileViewModel::summariesChanged, &ProfileController::profileChanged)) {
            emit summariesChanged();
            emit inputsChanged();
        }
    }

    [[nodiscard]] QString scheduleSummary() const;
    [[nodiscard]] int household() const;
    [[nodiscard]] QString householdText() const;
    [[nodiscard]] bool canDecreaseHousehold() const;
    [[nodiscard]] bool canIncreaseHousehold() const;
    [[nodiscard]] QString goalSummary() const;
    [[nodiscard]] QString dietarySummary() const;
    [[nodiscard]] QString allergiesSummary() const;
    [[nodiscard]] QString exclusionSummary() const;
    [[nodiscard]] QString measurementSummary() const;
    [[nodiscard]] QString notificationsSummary() const;

    [[nodiscard]] QString deviceIdText() const;
    [[nodiscard]] bool deviceIdLoaded() const { return !m_deviceIdValue.isEmpty(); }
    [[nodiscard]] bool copied() const { return m_copied; }

    // The household stepper: a selection click and one person less or more;
    // a step past 1 or 20 does nothing at all.
    Q_INVOKABLE void decreaseHousehold();
    Q_INVOKABLE void increaseHousehold();
    // A row that only answers with a selection click.
    Q_INVOKABLE void tapInertRow();
    // Copies the id (selection click, check for 2 s); nothing before it has loaded.
    Q_INVOKABLE void copyDeviceId();
    // The feedback row's button, after the button's own haptic: a light
    // impact, then a mail asking for an improvement.
    Q_INVOKABLE void requestImprovement();
    // A row that opens its sheet: a selection click, then the signal.
    Q_INVOKABLE void openCookSchedule();
    Q_INVOKABLE void openGoal();
    Q_INVOKABLE void openDietary();
    Q_INVOKABLE void openAllergies();
    Q_INVOKABLE void openExclusions();
    Q_INVOKABLE void openMeasurements();
    Q_INVOKABLE void openNotifications();

signals:
    void inputsChanged();
    void summariesChanged();
    void deviceIdChanged();
    void showCookScheduleSheet();
    void showGoalSheet();
    void showDietarySheet();
    void showAllergiesSheet();
    void showExclusionsSheet();
    void showMeasurementSheet();
    void showNotificationsSheet();

private:
    void started() override;
    // The stored profile, or a new one without a controller.
    [[nodiscard]] const UserProfile& current() const;
    QCoro::Task<> loadDeviceId();
    void selectionClick();
    void stepHousehold(int delta);

    QPointer<ProfileController> m_profile;
    QPointer<HapticFeedback> m_haptics;
    QPointer<DeviceId> m_deviceId;
    QPointer<TextClipboard> m_clipboard;
    QPointer<SupportMail> m_supportMail;

    QString m_deviceIdValue;
    bool m_copied = false;
};
