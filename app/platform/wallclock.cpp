#include "wallclock.h"

QDateTime wallClockMoment(QDate day, QTime time, const QTimeZone& zone) {
    QDateTime at(day, time, zone);
    if (at.isValid() || !day.isValid() || !time.isValid())
        return at;
    // Inside a gap: the transition that opened it is the first moment after it.
    const QDateTime dayStart = day.startOfDay(zone);
    const QTimeZone::OffsetData change = zone.nextTransition(dayStart.addSecs(-1));
    if (change.atUtc.isValid() && change.atUtc.toTimeZone(zone).date() == day)
        return change.atUtc.toTimeZone(zone);
    // A zone without transition data: step past the gap a minute at a time
    // (gaps last at most a few hours).
    for (int minutes = 1; minutes <= 24 * 60; ++minutes) {
        const QTime later = time.addSecs(minutes * 60);
        if (later < time)
            break;
        if (const QDateTime moved(day, later, zone); moved.isValid())
            return moved;
    }
    return {};
}
