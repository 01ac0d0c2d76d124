/*
 * Delayed calls become single-shot timers, which Qt drops once `context` is destroyed.
 */
#include "platform/clock.h"

#include <QTimer>

#include <chrono>

void SystemClock::callAfter(qint64 ms, const QObject* context, std::function<void()> then) const {
    QTimer::singleShot(std::chrono::milliseconds(ms), context, std::move(then));
}
