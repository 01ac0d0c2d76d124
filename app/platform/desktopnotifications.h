#pragma once
// Reminders on the desktop. The schedule lives in "notifications_v1.json" in the
// documents folder (replaced atomically on every change), so it survives
// restarts. While the app runs, a timer shows each reminder when it falls due,
// through the desktop's notification service (D-Bus
// org.freedesktop.Notifications), or as a log line where there is none.
// Reminders that fell due while the app was not running are not shown later;
// the schedule moves on to their next occurrence. A stored reminder that gives
// no valid time in its zone is dropped with a log line.
//
// Repeats are wall-clock times in the reminder's zone: a daily reminder at 8:00
// in Europe/Berlin stays at 8:00 local time across daylight-saving changes.

#include "platform/atomicfile.h"
#include "platform/localnotifications.h"

#include <QObject>
#include <QTimer>

#include <functional>

class AppDirectories;
class Clock;

class DesktopNotifications final : public QObject, public LocalNotifications {
    Q_OBJECT
public:
    // Shows one reminder; the default one uses the desktop's notification service.
    using Presenter = std::function<void(const QString& title, const QString& body)>;

    DesktopNotifications(const AppDirectories& directories, const Clock& clock, Presenter presenter = {});
    ~DesktopNotifications() override;

    QCoro::Task<> initialize() override;
    // The desktop asks nobody: answers whether a notification service is there.
    QCoro::Task<bool> requestPermission() override;
    QCoro::Task<> schedule(ScheduledNotification notification) override;
    QCoro::Task<> cancel(int id) override;
    [[nodiscard]] QCoro::Task<QList<ScheduledNotification>> pending() override;

    // Shows every reminder that is due by the clock and moves it to its next
    // occurrence. The timer calls it; tests call it after moving the clock.
    void deliverDue();
    // When the reminder with this id fires next, if it is scheduled.
    [[nodiscard]] std::optional<QDateTime> nextFire(int id) const;

    // The first occurrence of `notification` after `moment` (wall-clock steps);
    // invalid when there is none in range (a time the zone cannot express).
    [[nodiscard]] static QDateTime occurrenceAfter(const ScheduledNotification& notification, const QDateTime& moment);

    static constexpr const char* fileName = "notifications_v1.json";

private:
    struct Entry {
        ScheduledNotification notification;
        QDateTime next;
    };

    void load();
    QCoro::Task<> save();
    void arm();

    const Clock& m_clock;
    QString m_path;
    Presenter m_presenter;
    QList<Entry> m_entries;
    bool m_loaded = false;
    QTimer m_timer;
    SerialFileWorker m_worker;
};

// Shows a notification through org.freedesktop.Notifications on the session
// bus; logs "[notifications] <title> — <body>" when the service is missing.
void presentDesktopNotification(const QString& title, const QString& body);
