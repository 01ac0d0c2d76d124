#include "catalogreader.h"

using strictjson::Json;

Json readCatalogText(const QByteArray& text) {
    Json catalog = strictjson::parse(text);
    strictjson::requireObject(catalog, "catalog");
    return catalog;
}

QList<CatalogEntry> catalogEntries(const Json& items) {
    if (!items.is_array())
        throw strictjson::JsonError("items", "expected an array");
    QList<CatalogEntry> entries;
    entries.reserve(qsizetype(items.size()));
    for (const Json& item : items)
        entries.append(CatalogEntry::fromJson(strictjson::requireObject(item, "items")));
    return entries;
}
