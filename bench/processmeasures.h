#pragma once
// What a benchmark measures of its own process besides time: how long the
// thread it runs on stays away from its event loop, and the memory the kernel
// counts for the process.

#include <QElapsedTimer>
#include <QTimer>

// The longest gap between ticks of a 1 ms timer on the thread that makes it,
// up to the moment it is read.
class StallMeter {
public:
    StallMeter();
    [[nodiscard]] double longestMs() const;

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// A field of /proc/self/status ("VmRSS:", "VmHWM:") in KiB; -1 when it cannot be read.
[[nodiscard]] qint64 statusKiB(const char* field);
// Starts the process's peak memory (VmHWM) again from what it holds now;
// false when the kernel refused.
bool resetPeakMemory();
