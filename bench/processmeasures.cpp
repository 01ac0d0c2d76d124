/*
 * Measures the benchmark's own process: stalls of the event loop through a fast timer, and memory
 * through the kernel's files under /proc/self.
 */
#include "processmeasures.h"

#include <QFile>

#include <algorithm>

StallMeter::StallMeter() {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        m_longest = std::max(m_longest, m_since.nsecsElapsed());
        m_since.restart();
    });
    m_since.start();
    m_timer.start();
}

// The gap still running counts too, so a stall is seen even before the tick that ends it;
// nanoseconds over 1e6 give milliseconds.
double StallMeter::longestMs() const { return double(std::max(m_longest, m_since.nsecsElapsed())) / 1e6; }

qint64 statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The rest of "VmRSS:    1234 kB" is trimmed and cut at its first space, which leaves
        // 1234.
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool resetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}
