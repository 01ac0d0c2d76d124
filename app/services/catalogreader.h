#pragma once
// The ingredient catalog as the backend answers it and as its cache file holds
// it: one JSON object whose "items" are the entries.

#include "data/catalogentry.h"
#include "strictjson.h"

#include <QByteArray>
#include <QList>

// The text as the object it must be; throws strictjson::JsonError.
[[nodiscard]] strictjson::Json readCatalogText(const QByteArray& text);
// The entries of a catalog's "items"; throws strictjson::JsonError when that is
// not an array or one element is not a valid entry.
[[nodiscard]] QList<CatalogEntry> catalogEntries(const strictjson::Json& items);
