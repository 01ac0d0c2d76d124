/*
 * Reads one ingredient entry from a JSON object, bounds the length of its texts and derives its
 * picture address from the slug.
 */
#include "data/catalogentry.h"

#include "data/ingredientimage.h"

#include "boundedtext.h"

using namespace strictjson;

CatalogEntry CatalogEntry::fromJson(const Json& json) {
    requireObject(json, "entry");
    CatalogEntry entry;
    entry.slug = requireString(json, "slug");
    entry.name = requireString(json, "name");
    entry.unit = optString(json, "unit");
    entry.daysFresh = narrow<int>(requireTruncated(json, "daysFresh"), "daysFresh");
    // Checked for their kind but not kept: the struct has no field for them, nor for `allergens`
    // below.
    checkOptional(json, "freezable", Kind::Bool);
    checkOptional(json, "daysFrozen", Kind::Number);
    checkOptional(json, "storage", Kind::Array);
    checkOptional(json, "category", Kind::Array);
    entry.aliases = optStringList(json, "aliases");
    checkOptional(json, "allergens", Kind::Array);
    // Shown as the user types, and copied into the pantry and the scan queue.
    for (QString* text : {&entry.slug, &entry.name, &entry.unit})
        TextBounds::keepInPlace(*text, TextBounds::name);
    for (QString& alias : entry.aliases)
        TextBounds::keepInPlace(alias, TextBounds::name);
    return entry;
}

// Worked out from the slug on each call, so it follows the slug as already cut.
QString CatalogEntry::imageUrl() const { return ingredientImageAddress(slug); }
