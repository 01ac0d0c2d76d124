#pragma once
// The usage figures the app keeps from the backend's statistics answer: today's
// imports and mixes and the daily limits of both. The rest of the answer is
// checked and not kept.

#include "strictjson.h"

struct UsageStats {
    int todayImports = 0;
    int todayMixes = 0;
    int limitImports = 0;
    int limitMixes = 0;

    // Needs the objects "today", "limits" and "allTime" with all nine numbers.
    [[nodiscard]] static UsageStats fromJson(const strictjson::Json& json);

    friend bool operator==(const UsageStats&, const UsageStats&) = default;
};
