/*
 * Keeps repeating reminders in memory, each paired with its next firing time, mirrors them in a
 * JSON file and shows them when a single-shot timer finds them due. The file is read once, by
 * whichever call needs the entries first. A change goes through the same steps each time: alter
 * `m_entries`, re-arm the timer for the earliest firing, then write the whole list. The writes run
 * one after the other on `m_worker`, so the file ends up with the last list handed over.
 */
#include "desktopnotifications.h"

#include "platform/appdirectories.h"
#include "platform/clock.h"
#include "platform/storedfiles.h"
#include "platform/wallclock.h"
#include "strictjson.h"

#include <QCoroFuture>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDebug>
#include <QDir>

#include <algorithm>
#include <stdexcept>

using strictjson::Json;

namespace {

constexpr int maxTimerMs = 60 * 60 * 1000; // re-check at least hourly (sleep, clock changes)

// True only while some program owns the notification name on the session bus. An error reply
// yields a default value, false, so it counts as no service.
bool notificationServiceAvailable() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value();
}

QString repeatName(ScheduledNotification::Repeat repeat) {
    return repeat == ScheduledNotification::Repeat::Weekly ? QStringLiteral("weekly") : QStringLiteral("daily");
}

} // namespace

void presentDesktopNotification(const QString& title, const QString& body) {
    if (!notificationServiceAvailable()) {
        qDebug().noquote() << QStringLiteral("[notifications] ") + title + QStringLiteral(" — ") + body;
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Notify's D-Bus signature fixes the order and types, hence the explicit uint and int: 0
    // replaces no earlier notification, -1 leaves the display time to the server.
    call << QStringLiteral("Larderly") << uint(0) << QString() << title << body << QStringList() << QVariantMap()
         << int(-1);
    QDBusConnection::sessionBus().send(call);
}

DesktopNotifications::DesktopNotifications(const AppDirectories& directories, const Clock& clock, Presenter presenter)
    : m_clock(clock), m_path(QDir(directories.documentsPath()).filePath(QString::fromLatin1(fileName))),
      m_presenter(presenter ? std::move(presenter) : Presenter(presentDesktopNotification)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DesktopNotifications::deliverDue);
}

DesktopNotifications::~DesktopNotifications() = default;

// Answers the first firing strictly later than `moment`, or an invalid time when there is none. It
// jumps close by whole steps and then tries the next few. Weekly from the 1st at 08:00, asked on
// the 17th at 09:00: 16 days / 7 gives k = 2, the 15th, which is past, so k = 3 gives the 22nd.
QDateTime DesktopNotifications::occurrenceAfter(const ScheduledNotification& n, const QDateTime& moment) {
    // An invalid moment compares as earlier than any other: without these
    // checks a time outside the zone's range would be stepped forward for ever.
    if (!n.firstAt.isValid() || !moment.isValid() || !n.zone.isValid())
        return {};
    if (n.firstAt > moment)
        return n.firstAt;
    const QDateTime local = n.firstAt.toTimeZone(n.zone);
    const QDateTime localMoment = moment.toTimeZone(n.zone);
    // A given wall time wins over the clock time of `firstAt`, so later firings keep to it even
    // where the first one differs.
    const QTime time = n.wallTime.isValid() ? n.wallTime : local.time();
    if (!local.isValid() || !localMoment.isValid() || !time.isValid())
        return {};
    const int step = n.repeat == ScheduledNotification::Repeat::Weekly ? 7 : 1;
    const qint64 days = local.date().daysTo(localMoment.date());
    // The first candidate lies less than one step before the moment, give or
    // take the zone's offset (less than a day), so a few steps always pass it.
    constexpr int maxSteps = 4;
    for (qint64 k = std::max<qint64>(0, days / step), tried = 0; tried < maxSteps; ++k, ++tried) {
        // Counting calendar days in the reminder's zone, not multiples of 24 hours, keeps the
        // clock time the same across a daylight-saving change.
        const QDateTime candidate = wallClockMoment(local.date().addDays(k * step), time, n.zone);
        if (!candidate.isValid())
            return {};
        if (candidate > moment)
            return candidate;
    }
    return {};
}

void DesktopNotifications::load() {
    if (m_loaded)
        return;
    // Set before reading, so a missing or unreadable file is not tried again and a later call
    // cannot add the entries twice.
    m_loaded = true;
    const StoredFile file = readStoredFile(m_path, FileLimits::reminders);
    if (file.outcome == StoredFile::Outcome::Missing)
        return;
    try {
        if (!file.isRead())
            throw std::runtime_error(file.problem.toStdString());
        const Json list = strictjson::parse(file.bytes);
        if (!list.is_array())
            throw strictjson::JsonError("$", "expected an array");
        const QDateTime now = m_clock.now();
        for (const Json& item : list) {
            ScheduledNotification n;
            n.id = strictjson::narrow<int>(strictjson::requireInteger(item, "id"), "id");
            n.title = strictjson::requireString(item, "title");
            n.body = strictjson::requireString(item, "body");
            n.zone = QTimeZone(strictjson::requireString(item, "zone").toUtf8());
            // A zone id this system does not know falls back to the system's zone, and the
            // reminder is kept.
            if (!n.zone.isValid())
                n.zone = QTimeZone::systemTimeZone();
            n.firstAt = QDateTime::fromMSecsSinceEpoch(strictjson::requireInteger(item, "firstAt"), n.zone);
            n.repeat = strictjson::requireString(item, "repeat") == u"weekly" ? ScheduledNotification::Repeat::Weekly
                                                                              : ScheduledNotification::Repeat::Daily;
            // Minutes since midnight: 510 becomes 08:30. The fallback -1, like any value outside 0
            // to 1439, leaves `wallTime` invalid, and `occurrenceAfter` then uses the clock time
            // of `firstAt`.
            if (const auto minutes = strictjson::optInteger(item, "wallTime", -1); minutes >= 0 && minutes < 24 * 60)
                n.wallTime = QTime(int(minutes / 60), int(minutes % 60));
            QDateTime next = QDateTime::fromMSecsSinceEpoch(strictjson::requireInteger(item, "next"), n.zone);
            // A firing missed while the app was not running is not shown late; the reminder moves
            // on to its next occurrence.
            if (!next.isValid() || next <= now)
                next = occurrenceAfter(n, now);
            if (!n.firstAt.isValid() || !next.isValid()) {
                qDebug().noquote() << QStringLiteral("[notifications] stored reminder %1 dropped: it gives no valid "
                                                     "time")
                                          .arg(n.id);
                continue;
            }
            m_entries.append({n, next});
        }
    } catch (const std::exception& e) {
        // One malformed item discards the whole list, including items already read, whereas an
        // item without a valid time is skipped on its own.
        m_entries.clear();
        qDebug().noquote() << QStringLiteral("[notifications] schedule file unreadable: ") +
                                  QString::fromUtf8(e.what());
    }
}

// The list is turned into bytes before the first suspension, so changes made while the write runs
// belong to the next save. A failed write throws, but the entries in memory and the timer stay as
// they are.
QCoro::Task<> DesktopNotifications::save() {
    Json list = Json::array();
    for (const Entry& entry : std::as_const(m_entries)) {
        Json item = Json::object();
        item["id"] = entry.notification.id;
        item["title"] = strictjson::toStd(entry.notification.title);
        item["body"] = strictjson::toStd(entry.notification.body);
        item["firstAt"] = entry.notification.firstAt.toMSecsSinceEpoch();
        item["zone"] = entry.notification.zone.id().toStdString();
        item["repeat"] = strictjson::toStd(repeatName(entry.notification.repeat));
        if (const QTime wall = entry.notification.wallTime; wall.isValid())
            item["wallTime"] = wall.hour() * 60 + wall.minute();
        item["next"] = entry.next.toMSecsSinceEpoch();
        list.push_back(std::move(item));
    }
    const QFuture<QString> writing = m_worker.write(m_path, strictjson::dumpBytes(list), FileLimits::reminders);
    const QString error = co_await writing;
    if (!error.isEmpty())
        throw std::runtime_error("cannot store the reminder schedule: " + error.toStdString());
}

void DesktopNotifications::arm() {
    m_timer.stop();
    if (m_entries.isEmpty())
        return;
    QDateTime earliest = m_entries.first().next;
    for (const Entry& entry : std::as_const(m_entries))
        earliest = std::min(earliest, entry.next);
    // An overdue firing gives 0 and runs at the next pass of the event loop. One three hours away
    // waits one hour; `deliverDue` then finds nothing due and arms again. The upper bound also
    // keeps the value within an int.
    const qint64 wait = std::clamp<qint64>(m_clock.now().msecsTo(earliest), 0, maxTimerMs);
    m_timer.start(int(wait));
}

QCoro::Task<> DesktopNotifications::initialize() {
    load();
    arm();
    co_return;
}

QCoro::Task<bool> DesktopNotifications::requestPermission() { co_return notificationServiceAvailable(); }

QCoro::Task<> DesktopNotifications::schedule(ScheduledNotification notification) {
    load();
    if (!notification.zone.isValid())
        throw std::invalid_argument("a reminder needs a valid time zone");
    // Asking from 1 ms ago lets a reminder whose first time is exactly now count as due, since
    // `occurrenceAfter` only answers later moments.
    const QDateTime next = occurrenceAfter(notification, m_clock.now().addMSecs(-1));
    if (!next.isValid())
        throw std::invalid_argument("a reminder needs a valid time");
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.notification.id == notification.id; });
    // Ids are unique in the list: scheduling a known id replaces its entry.
    if (it != m_entries.end())
        *it = {std::move(notification), next};
    else
        m_entries.append({std::move(notification), next});
    // Armed before the write is awaited, so the reminder can fire in this run even if storing it
    // is slow or fails.
    arm();
    co_await save();
}

QCoro::Task<> DesktopNotifications::cancel(int id) {
    load();
    const auto removed = m_entries.removeIf([id](const Entry& e) { return e.notification.id == id; });
    // An unknown id changes nothing, so the file is not rewritten.
    if (removed == 0)
        co_return;
    arm();
    co_await save();
}

QCoro::Task<QList<ScheduledNotification>> DesktopNotifications::pending() {
    load();
    QList<ScheduledNotification> out;
    for (const Entry& entry : std::as_const(m_entries))
        out.append(entry.notification);
    co_return out;
}

// Does not load the file itself, so it finds nothing until another call has done so.
std::optional<QDateTime> DesktopNotifications::nextFire(int id) const {
    for (const Entry& entry : m_entries)
        if (entry.notification.id == id)
            return entry.next;
    return std::nullopt;
}

// Runs at each timeout, including the hourly re-checks where nothing may be due.
void DesktopNotifications::deliverDue() {
    load();
    const QDateTime now = m_clock.now();
    bool changed = false;
    for (Entry& entry : m_entries) {
        if (entry.next > now)
            continue;
        m_presenter(entry.notification.title, entry.notification.body);
        // Computed from now and not from the missed time: a daily reminder overdue since Monday
        // shows once on Thursday, then moves to its next time after now.
        entry.next = occurrenceAfter(entry.notification, now);
        changed = true;
    }
    // Only a clock outside every zone's range gets here; such a reminder cannot fire again.
    m_entries.removeIf([](const Entry& entry) { return !entry.next.isValid(); });
    arm();
    if (changed)
        save(); // not awaited: a failed write only means the next start recomputes from firstAt
}
