/*
 * Builds display strings from plain numbers, with no state kept between calls.
 */
#include "utils/textformat.h"

QString formatElapsed(std::chrono::milliseconds elapsed) {
    // The cast drops part seconds: 59,999 ms counts as 59 s.
    const qint64 total = std::max<qint64>(0, std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
    const qint64 hours = total / 3600;
    // 3725 s is 62 minutes, which leaves 2 beside the 1 hour: "1:02:05".
    const qint64 minutes = (total / 60) % 60;
    const qint64 seconds = total % 60;
    const QString mmss = QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(mmss) : mmss;
}

QString daysLabel(int daysLeft) {
    if (daysLeft <= 0)
        return QStringLiteral("Eat today");
    if (daysLeft == 1)
        return QStringLiteral("Expires tomorrow");
    return QStringLiteral("Expires in %1 days").arg(daysLeft);
}
