#pragma once
// The recipe catalog as the views reach it. Lookups here never fail: an id the
// catalog does not hold is left out (a recipe can disappear between runs, and
// a view that is rebuilt every second must not break over it). A recipe added
// while the app runs (an import) goes in through here, so that every view that
// shows the catalog hears of it.

#include <QObject>
#include <QStringList>

class Catalog;
struct Recipe;

class RecipeCatalog : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY recipesChanged)

public:
    explicit RecipeCatalog(Catalog& catalog, QObject* parent = nullptr);

    [[nodiscard]] int count() const;
    // The ids the catalog holds, in the given order.
    Q_INVOKABLE [[nodiscard]] QStringList knownIds(const QStringList& ids) const;
    Q_INVOKABLE [[nodiscard]] QString recipeName(const QString& id) const;
    [[nodiscard]] const Catalog& catalog() const { return m_catalog; }

    // Appends an imported recipe to the catalog's list, then says so.
    void addImported(const Recipe& recipe);

signals:
    // The catalog's list changed: a view that shows it reads it again.
    void recipesChanged();

private:
    Catalog& m_catalog;
};
