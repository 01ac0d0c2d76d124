#pragma once
// Wall-clock times of a zone turned into moments, the way calendar reminders
// treat them: a time that the zone's clocks skip on a day (02:30 on the night
// they go forward) falls on the first moment after the skipped hour, that same
// day, rather than vanishing.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

// The moment `zone`'s clock shows `time` on `day`, or the end of the gap that
// skips it. Invalid only when `day` or `time` is.
[[nodiscard]] QDateTime wallClockMoment(QDate day, QTime time, const QTimeZone& zone);
