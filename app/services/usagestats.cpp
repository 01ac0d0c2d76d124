/*
 * Reads the statistics answer strictly, field by field, and fills the result only from checked
 * values; figures the app does not keep are still required.
 */
#include "usagestats.h"

using namespace strictjson;

UsageStats UsageStats::fromJson(const Json& json) {
    requireObject(json, "stats");
    const Json& today = requireObjectAt(json, "today");
    const Json& limits = requireObjectAt(json, "limits");
    const Json& allTime = requireObjectAt(json, "allTime");
    UsageStats s;
    // A fraction is cut off before the narrowing to int. The full path tells this "imports" from
    // the one under "limits".
    s.todayImports = narrow<int>(requireTruncated(today, "imports"), "today.imports");
    s.todayMixes = narrow<int>(requireTruncated(today, "mixes"), "today.mixes");
    (void)requireTruncated(today, "reviews");
    s.limitImports = narrow<int>(requireTruncated(limits, "imports"), "limits.imports");
    s.limitMixes = narrow<int>(requireTruncated(limits, "mixes"), "limits.mixes");
    (void)requireTruncated(limits, "reviews");
    (void)requireTruncated(allTime, "imports");
    (void)requireTruncated(allTime, "mixes");
    (void)requireDouble(allTime, "costUsd");
    return s;
}
