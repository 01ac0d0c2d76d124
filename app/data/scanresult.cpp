/*
 * Converts a scanned product to and from JSON; each field but the weight must be present to be
 * read.
 */
#include "data/scanresult.h"

using namespace strictjson;

ScanResult ScanResult::fromJson(const Json& json) {
    requireObject(json, "item");
    ScanResult r;
    r.name = requireString(json, "name");
    r.count = narrow<int>(requireTruncated(json, "count"), "count");
    r.unit = requireString(json, "unit");
    // An absent weight stays distinct from 0; toJson writes it as null, which counts as absent
    // again on the next read.
    if (!isAbsent(json, "weightG"))
        r.weightG = requireDouble(json, "weightG");
    r.daysFresh = narrow<int>(requireTruncated(json, "daysFresh"), "daysFresh");
    r.slug = requireString(json, "slug");
    r.confidence = requireDouble(json, "confidence");
    return r;
}

Json ScanResult::toJson() const {
    Json json = Json::object();
    json["name"] = toStd(name);
    json["count"] = count;
    json["unit"] = toStd(unit);
    json["weightG"] = weightG ? Json(*weightG) : Json(nullptr);
    json["daysFresh"] = daysFresh;
    json["slug"] = toStd(slug);
    json["confidence"] = confidence;
    return json;
}
