#pragma once
// One queued scan: a photo to recognise or a barcode to look up, and the
// product found once it is ready. Stored in the scan queue's JSON form, kinds
// and statuses by name and the capture time in milliseconds since the epoch.

#include "services/scanresult.h"

#include <QDateTime>
#include <QString>

#include <optional>

enum class ScanJobKind { photo, barcode };
enum class ScanJobStatus { pending, processing, ready, confirmed, discarded, failed };

[[nodiscard]] QString scanJobKindName(ScanJobKind kind);
[[nodiscard]] QString scanJobStatusName(ScanJobStatus status);

struct ScanJob {
    QString id;
    ScanJobKind kind = ScanJobKind::photo;
    QDateTime capturedAt; // local time
    ScanJobStatus status = ScanJobStatus::pending;
    std::optional<QString> imagePath;
    std::optional<QString> barcode;
    std::optional<ScanResult> result;

    // A copy with the status and, when one is given, the result.
    [[nodiscard]] ScanJob copyWith(ScanJobStatus newStatus, std::optional<ScanResult> newResult = std::nullopt) const;

    [[nodiscard]] strictjson::Json toJson() const;
    // An unknown or missing kind reads as photo, an unknown or missing status as
    // pending; "id" and "capturedAt" are required.
    [[nodiscard]] static ScanJob fromJson(const strictjson::Json& json);

    // What lookups by an unknown id answer: id "_missing", a failed photo job at
    // the epoch. It never enters the queue.
    [[nodiscard]] static ScanJob placeholder();

    friend bool operator==(const ScanJob&, const ScanJob&) = default;
};
