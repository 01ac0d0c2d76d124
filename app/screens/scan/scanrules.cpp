/*
 * Stateless text and decision helpers: each answer comes from the arguments alone, so they can be
 * called in any order. Job status and kind choose the chip's two lines, a camera start's outcome
 * chooses the error text, and counts choose singular or plural wording. An empty string from the
 * camera text means there is nothing to report.
 */
#include "screens/scan/scanrules.h"

#include <algorithm>

namespace ScanRules {

QString humanError(const QString& failure) {
    // The match is case-sensitive and on part of the text; anything else, an empty failure
    // included, gets the general camera message.
    if (failure.contains(QLatin1String("CameraAccessDenied")) || failure.contains(QLatin1String("Permission")))
        return QStringLiteral("Camera access is off. Enable it in Settings → Larderly.");
    return QStringLiteral("Couldn't open the camera. Try again in a moment.");
}

QString cameraError(const CameraStart& start) {
    switch (start.outcome) {
    case CameraStart::Outcome::NoCamera:
        return QString::fromLatin1(noCameraText);
    case CameraStart::Outcome::Failed:
        return humanError(start.failure);
    case CameraStart::Outcome::Running:
    case CameraStart::Outcome::Unwanted:
        break;
    }
    return {};
}

// Ten characters become eleven: "Strawberry" shows as "Strawberr..", while a name of exactly nine
// stays whole.
QString truncate(const QString& text) { return text.size() > 9 ? text.left(9) + QStringLiteral("..") : text; }

Chip chip(const ScanJob& job) {
    switch (job.status) {
    case ScanJobStatus::ready:
        // A ready job without a result shows "Ready" on both lines instead of reading an empty
        // optional.
        return {truncate(job.result ? job.result->name : QStringLiteral("Ready")), QStringLiteral("Ready")};
    case ScanJobStatus::pending:
    case ScanJobStatus::processing:
        return {QStringLiteral("Scanning…"),
                job.kind == ScanJobKind::barcode ? QStringLiteral("Barcode") : QStringLiteral("Photo")};
    default:
        return {QStringLiteral("Failed"), QStringLiteral("Try again")};
    }
}

QString failedText(const ScanJob& job) {
    return (job.kind == ScanJobKind::barcode ? QStringLiteral("Barcode") : QStringLiteral("Photo")) +
           QStringLiteral(" scan failed, try again");
}

QString sheetName(const QString& resultName, bool barcode, bool failed) {
    if (!resultName.isEmpty())
        return resultName;
    if (failed)
        return barcode ? QStringLiteral("Failed barcode scan") : QStringLiteral("Failed photo scan");
    return barcode ? QStringLiteral("Barcode scan") : QStringLiteral("Photo scan");
}

QList<ScanJob> stripOrder(const QList<ScanJob>& inFlight) {
    QList<ScanJob> jobs = inFlight;
    std::reverse(jobs.begin(), jobs.end());
    return jobs;
}

QString reviewLabel(int ready) {
    return ready == 1 ? QStringLiteral("Review 1 scan") : QStringLiteral("Review %1 scans").arg(ready);
}

QString toastText(int doneToday) {
    return doneToday == 1 ? QStringLiteral("1 scan done today") : QStringLiteral("%1 scans done today").arg(doneToday);
}

// With the last code taken at 1000, one at 3999 is refused and one at 4000 is taken; without a
// last code the first is always taken.
bool acceptsBarcode(std::optional<qint64> last, qint64 now) { return !last || now - *last >= barcodeDebounceMs; }

} // namespace ScanRules
