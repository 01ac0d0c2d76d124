#pragma once
// One entry of the ingredient catalog, used to search and match ingredients.

#include "strictjson.h"

#include <QString>
#include <QStringList>

struct CatalogEntry {
    QString slug;
    QString name;
    QString unit;
    int daysFresh = 0;
    QStringList aliases;

    [[nodiscard]] static CatalogEntry fromJson(const strictjson::Json& json);
    [[nodiscard]] QString imageUrl() const;
    friend bool operator==(const CatalogEntry&, const CatalogEntry&) = default;
};
