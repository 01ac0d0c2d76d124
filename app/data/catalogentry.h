#pragma once
// One entry of the ingredient catalog, used to search and match ingredients.
// Its texts are read as TextBounds keeps them, cut to TextBounds::name
// characters each.

#include "strictjson.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

struct CatalogEntry {
    Q_GADGET
    QML_VALUE_TYPE(catalogEntry)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString unit MEMBER unit)
    Q_PROPERTY(int daysFresh MEMBER daysFresh)
    Q_PROPERTY(QStringList aliases MEMBER aliases)
    Q_PROPERTY(QString imageUrl READ imageUrl)

public:
    QString slug;
    QString name;
    QString unit;
    int daysFresh = 0;
    QStringList aliases;

    [[nodiscard]] static CatalogEntry fromJson(const strictjson::Json& json);
    [[nodiscard]] QString imageUrl() const;
    friend bool operator==(const CatalogEntry&, const CatalogEntry&) = default;
};

Q_DECLARE_METATYPE(CatalogEntry)
