/*
 * Copies scan jobs and converts them to and from JSON. Kinds and statuses pass through two name
 * tables indexed by enum value, which both directions share, so a job written by toJson reads back
 * with the same kind and status. The reader insists on the id and capture time but falls back to
 * defaults for unknown names.
 */
#include "data/scanjob.h"

#include <QTimeZone>

#include <array>

using namespace strictjson;

namespace {
// Entry order must match ScanJobKind and ScanJobStatus, since the enum value is the index.
constexpr std::array kindNames{"photo", "barcode"};
constexpr std::array statusNames{"pending", "processing", "ready", "confirmed", "discarded", "failed"};
} // namespace

QString scanJobKindName(ScanJobKind kind) { return QString::fromLatin1(kindNames[size_t(kind)]); }

QString scanJobStatusName(ScanJobStatus status) { return QString::fromLatin1(statusNames[size_t(status)]); }

ScanJob ScanJob::copyWith(ScanJobStatus newStatus, std::optional<ScanResult> newResult) const {
    ScanJob copy = *this;
    copy.status = newStatus;
    // Without a new result the old one stays, so this cannot clear a result.
    if (newResult)
        copy.result = std::move(newResult);
    return copy;
}

Json ScanJob::toJson() const {
    Json json = Json::object();
    json["id"] = toStd(id);
    json["kind"] = toStd(scanJobKindName(kind));
    json["capturedAt"] = capturedAt.toMSecsSinceEpoch();
    json["status"] = toStd(scanJobStatusName(status));
    json["imagePath"] = imagePath ? Json(toStd(*imagePath)) : Json(nullptr);
    json["barcode"] = barcode ? Json(toStd(*barcode)) : Json(nullptr);
    json["result"] = result ? result->toJson() : Json(nullptr);
    return json;
}

ScanJob ScanJob::fromJson(const Json& json) {
    requireObject(json, "scan job");
    ScanJob job;
    job.id = requireString(json, "id");
    const QString kind = optString(json, "kind");
    job.kind = kind == QLatin1String(kindNames[1]) ? ScanJobKind::barcode : ScanJobKind::photo;
    // Gives local time; the milliseconds name the same instant in any zone.
    job.capturedAt = QDateTime::fromMSecsSinceEpoch(requireTruncated(json, "capturedAt"));
    const QString status = optString(json, "status");
    job.status = ScanJobStatus::pending;
    // For "ready" the match is at index 2, which casts to ScanJobStatus::ready; no match leaves
    // pending.
    for (size_t i = 0; i < statusNames.size(); ++i)
        if (status == QLatin1String(statusNames[i]))
            job.status = ScanJobStatus(i);
    job.imagePath = optionalString(json, "imagePath");
    job.barcode = optionalString(json, "barcode");
    if (const Json* result = optObject(json, "result"))
        job.result = ScanResult::fromJson(*result);
    return job;
}

ScanJob ScanJob::placeholder() {
    ScanJob job;
    job.id = QStringLiteral("_missing");
    job.kind = ScanJobKind::photo;
    job.capturedAt = QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    job.status = ScanJobStatus::failed;
    return job;
}
