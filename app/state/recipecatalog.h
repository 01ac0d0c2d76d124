#pragma once
// The recipe catalog as the views reach it. Lookups here never fail: an id the
// catalog does not hold is left out (a recipe can disappear between runs, and
// a view that is rebuilt every second must not break over it).

#include <QObject>
#include <QStringList>

class Catalog;

class RecipeCatalog : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    explicit RecipeCatalog(const Catalog& catalog, QObject* parent = nullptr);

    [[nodiscard]] int count() const;
    // The ids the catalog holds, in the given order.
    Q_INVOKABLE [[nodiscard]] QStringList knownIds(const QStringList& ids) const;
    Q_INVOKABLE [[nodiscard]] QString recipeName(const QString& id) const;
    [[nodiscard]] const Catalog& catalog() const { return m_catalog; }

private:
    const Catalog& m_catalog;
};
