#include "utils/timetable.h"

#include <algorithm>

Timetable::Timetable(QObject* parent) : QObject(parent) {
    connect(&m_pause, &QAbstractAnimation::finished, this, [this] { tick(m_round); });
}

std::optional<int> Timetable::waitAfter(int ticksDone, const QList<int>& waits) {
    if (ticksDone < 0 || ticksDone >= waits.size())
        return std::nullopt;
    return std::max(0, waits.at(ticksDone));
}

QList<int> Timetable::waitsFor(const QList<int>& times) {
    QList<int> waits;
    waits.reserve(times.size());
    int previous = 0;
    for (int at : times) {
        waits.append(std::max(0, at - previous));
        previous = std::max(previous, at);
    }
    return waits;
}

void Timetable::start(const QList<int>& waits) {
    stop();
    m_waits = waits;
    m_ticks = 0;
    scheduleNext();
}

void Timetable::stop() {
    ++m_round;
    m_running = false;
    m_pause.stop();
}

void Timetable::scheduleNext() {
    const std::optional<int> wait = waitAfter(m_ticks, m_waits);
    m_running = wait.has_value();
    if (!wait)
        return;
    if (*wait == 0) {
        // A pause of no length would finish inside start(), before the tick
        // that started it is handled: the next tick comes from the event loop.
        QMetaObject::invokeMethod(
            this, [this, round = m_round] { tick(round); }, Qt::QueuedConnection);
        return;
    }
    m_pause.setDuration(*wait);
    m_pause.start();
}

void Timetable::tick(int round) {
    if (round != m_round || !m_running)
        return;
    const int index = m_ticks++;
    emit ticked(index);
    // A handler that stopped the table or started it over has the last word.
    if (round == m_round)
        scheduleNext();
}
