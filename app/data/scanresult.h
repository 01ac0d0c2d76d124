#pragma once
// One recognised or looked-up product: the item format of the pantry endpoints
// and the result kept in a scan job.

#include "data/optionalvalue.h"
#include "strictjson.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

// weightG reads as null in views when absent.
struct ScanResult {
    Q_GADGET
    QML_VALUE_TYPE(scanResult)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString unit MEMBER unit)
    Q_PROPERTY(QVariant weightG READ weightGOrNull)
    Q_PROPERTY(int daysFresh MEMBER daysFresh)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(double confidence MEMBER confidence)

public:
    QString name;
    int count = 0;
    QString unit;
    std::optional<double> weightG;
    int daysFresh = 0;
    QString slug;
    double confidence = 0.0; // 0 to 1, as the backend sent it

    // "count" and "daysFresh" are numbers cut toward zero; "weightG" may be absent or null.
    [[nodiscard]] static ScanResult fromJson(const strictjson::Json& json);
    [[nodiscard]] strictjson::Json toJson() const;
    [[nodiscard]] QVariant weightGOrNull() const { return optionalToVariant(weightG); }

    friend bool operator==(const ScanResult&, const ScanResult&) = default;
};

Q_DECLARE_METATYPE(ScanResult)
