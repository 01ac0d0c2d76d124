#pragma once
// One chip of the scan tab's strip of unfinished jobs.

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

struct ScanStripCell {
    Q_GADGET
    QML_VALUE_TYPE(scanStripCell)
    Q_PROPERTY(QString jobId MEMBER jobId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool ready MEMBER ready)
    Q_PROPERTY(bool busy MEMBER busy)
    Q_PROPERTY(QString resultName MEMBER resultName)
    Q_PROPERTY(QString photoPath MEMBER photoPath)
    Q_PROPERTY(bool barcode MEMBER barcode)

public:
    QString jobId;
    QString title;
    QString subtitle;
    bool ready = false;
    bool busy = false;  // pending or processing
    QString resultName; // the product's name once there is a result
    QString photoPath;  // the captured photo of a photo job
    bool barcode = false;

    friend bool operator==(const ScanStripCell&, const ScanStripCell&) = default;
};
