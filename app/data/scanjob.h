#pragma once
// One queued scan: a photo to recognise or a barcode to look up, and the
// product found once it is ready. Stored in the scan queue's JSON form, kinds
// and statuses by name and the capture time in milliseconds since the epoch.

#include "data/scanresult.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

enum class ScanJobKind { photo, barcode };
enum class ScanJobStatus { pending, processing, ready, confirmed, discarded, failed };

[[nodiscard]] QString scanJobKindName(ScanJobKind kind);
[[nodiscard]] QString scanJobStatusName(ScanJobStatus status);

// Views read the kind and status by name; optional fields read as null when
// absent (the result as a scanResult).
struct ScanJob {
    Q_GADGET
    QML_VALUE_TYPE(scanJob)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString kind READ kindName)
    Q_PROPERTY(QDateTime capturedAt MEMBER capturedAt)
    Q_PROPERTY(QString status READ statusName)
    Q_PROPERTY(QVariant imagePath READ imagePathOrNull)
    Q_PROPERTY(QVariant barcode READ barcodeOrNull)
    Q_PROPERTY(QVariant result READ resultOrNull)

public:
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

    [[nodiscard]] QString kindName() const { return scanJobKindName(kind); }
    [[nodiscard]] QString statusName() const { return scanJobStatusName(status); }
    [[nodiscard]] QVariant imagePathOrNull() const { return optionalToVariant(imagePath); }
    [[nodiscard]] QVariant barcodeOrNull() const { return optionalToVariant(barcode); }
    [[nodiscard]] QVariant resultOrNull() const { return optionalToVariant(result); }

    friend bool operator==(const ScanJob&, const ScanJob&) = default;
};

Q_DECLARE_METATYPE(ScanJob)
