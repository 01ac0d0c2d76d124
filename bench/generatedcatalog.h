#pragma once
// A generated recipe asset for the benchmarks: the shipped recipes copied
// under fresh ids, with a word in front of the name and one after the
// tagline, so names differ and searches narrow.

#include "data/catalog.h"
#include "platform/assetbundle.h"

#include "strictjson.h"

#include <QByteArray>

#include <string>

inline QByteArray generatedAsset(int count) {
    static const char* const before[] = {"Smoky",   "Zesty",  "Weeknight", "Golden", "Herby",   "Crispy", "Easy",
                                         "Hearty",  "Spiced", "Fresh",     "Creamy", "Sticky",  "Rustic", "Quick",
                                         "Roasted", "Tangy",  "Garlicky",  "Sunny",  "Classic", "Little"};
    static const char* const after[] = {"with lime", "for two",    "batch", "bowl",       "with greens", "tray",
                                        "with rice", "with herbs", "to go", "with salsa", "deluxe"};
    const strictjson::Json shipped =
        strictjson::parse(ResourceAssetBundle().load(QString::fromLatin1(Catalog::assetPath)));
    strictjson::Json out = strictjson::Json::array();
    for (int i = 0; i < count; ++i) {
        strictjson::Json recipe = shipped.at(size_t(i) % shipped.size());
        const std::string n = std::to_string(i);
        recipe["id"] = recipe["id"].get<std::string>() + "-" + n;
        recipe["name"] = std::string(before[i % 20]) + " " + recipe["name"].get<std::string>() + " " + n;
        if (recipe.contains("tagline") && recipe["tagline"].is_string())
            recipe["tagline"] = recipe["tagline"].get<std::string>() + ", " + after[(i / 20) % 11];
        out.push_back(std::move(recipe));
    }
    return strictjson::dumpBytes(out);
}
