#pragma once
// The ingredient catalog as the backend answers it and as its cache file holds
// it: one JSON object whose "items" are the entries.
//
// The app reads a catalog's text in one pass (readCatalog), converting each
// entry as its element ends, without the text's tree: a large catalog's tree
// is many times its text. Its rules and errors are those of the tree's readers
// below, which read a catalog already decoded.

#include "data/catalogentry.h"
#include "services/answerlimits.h"
#include "strictjson.h"

#include <QByteArray>
#include <QList>

#include <string_view>

// What a catalog's text holds.
struct CatalogRead {
    QList<CatalogEntry> entries;
    QString version;      // empty when absent or null
    QString versionError; // "version" is of another type
    QString entriesError; // "items" is missing or not a list, or an element is not a valid entry
    // Past its bounds (AnswerLimits::catalogEntries, catalogAliases) a catalog
    // is refused as too large, and the rest is not read: "more than 50000
    // entries". Empty within them.
    QString tooLarge;
};

// Throws strictjson::JsonError when the text is not JSON or not an object.
[[nodiscard]] CatalogRead readCatalog(std::string_view text, const AnswerLimits& limits);

// The text as the object it must be; throws strictjson::JsonError.
[[nodiscard]] strictjson::Json readCatalogText(const QByteArray& text);
// The entries of a catalog's "items"; throws strictjson::JsonError when that is
// not an array or one element is not a valid entry.
[[nodiscard]] QList<CatalogEntry> catalogEntries(const strictjson::Json& items);
