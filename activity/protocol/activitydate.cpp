/*
 * Turns a date back into whole Unix milliseconds and hashes it by its seconds.
 */
#include "activitydate.h"

#include <QHashFunctions>

#include <cmath>
#include <limits>

qint64 ActivityDate::toMSecsSinceEpoch() const {
    const double ms = std::round(m_seconds * 1000.0) + double(referenceEpochMSecs);
    // 2^63 is exact as a double; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    // The test is negated so that NaN, which fails every comparison, returns here and never
    // reaches the cast.
    if (!(ms < limit))
        return std::numeric_limits<qint64>::max();
    if (!(ms >= -limit))
        return std::numeric_limits<qint64>::min();
    return qint64(ms);
}

size_t qHash(ActivityDate date, size_t seed) noexcept { return qHash(date.secondsSinceReference(), seed); }
