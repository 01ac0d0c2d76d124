#pragma once
// The one source of "now" for everything time-based (timers, elapsed times,
// today's date, offsets), so tests can set the time. Wall-clock time can jump
// (the user sets the clock, the zone changes); intervals that must not jump
// with it ("at most once per 3 s") are measured on the monotonic clock, and so
// are the waits of `callAfter`.

#include <QDateTime>
#include <QElapsedTimer>

#include <functional>

class QObject;

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;
    [[nodiscard]] qint64 nowMillis() const { return now().toMSecsSinceEpoch(); }
    // Milliseconds on a clock that only moves forward, from an arbitrary start.
    [[nodiscard]] virtual qint64 monotonicMillis() const = 0;
    // Calls `then` once `ms` more have passed on the monotonic clock; never
    // once `context` is gone. A wait cannot be taken back: a caller that
    // moves on before it ends has `then` check that it still matters.
    virtual void callAfter(qint64 ms, const QObject* context, std::function<void()> then) const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() { m_started.start(); }
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }
    [[nodiscard]] qint64 monotonicMillis() const override { return m_started.elapsed(); }
    // A timer of the event loop.
    void callAfter(qint64 ms, const QObject* context, std::function<void()> then) const override;

private:
    QElapsedTimer m_started; // a monotonic timer where the system has one
};
