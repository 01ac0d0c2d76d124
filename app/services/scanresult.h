#pragma once
// One recognised or looked-up product: the item format of the pantry endpoints
// and the result kept in a scan job.

#include "strictjson.h"

#include <QString>

#include <optional>

struct ScanResult {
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

    friend bool operator==(const ScanResult&, const ScanResult&) = default;
};
