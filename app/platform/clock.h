#pragma once
// The one source of "now" for everything time-based (timers, elapsed times,
// today's date, offsets), so tests can set the time.

#include <QDateTime>

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;
    [[nodiscard]] qint64 nowMillis() const { return now().toMSecsSinceEpoch(); }
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }
};
