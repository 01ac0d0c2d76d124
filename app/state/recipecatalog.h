#pragma once
// The recipe catalog as the views reach it. Lookups here never fail: an id the
// catalog does not hold is left out (a recipe can disappear between runs, and
// a view that is rebuilt every second must not break over it). A recipe added
// while the app runs (an import) goes in through here, so that every view that
// shows the catalog hears of it.
//
// The folded search texts of the catalog's list (PreparedCatalog) are made here
// once per list, on a worker as soon as the list is known, so that a view that
// searches the catalog finds them ready.

#include "data/preparedcatalog.h"
#include "strictjson.h"

#include <QCoro/QCoroTask>
#include <QFuture>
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
    // The id the catalog would store a recipe under (Catalog::freeId).
    [[nodiscard]] QString freeId(const QString& id) const;
    // Stores an imported recipe object and lists it (Catalog::storeImported),
    // then says so; a failure leaves the list as it was and says nothing.
    QCoro::Task<Recipe> storeImported(strictjson::Json json);

    // The search texts of the catalog's current list. Made on a worker since
    // the list was last seen here; when they are not ready yet, this waits for
    // them (or makes them, when the worker has not started on them).
    [[nodiscard]] PreparedCatalog prepared() const;
    // Starts making the search texts of the catalog's current list on a worker,
    // unless they are made or being made. Called on construction and after
    // every change made through here; a change of the catalog's list made
    // elsewhere (a load) should be followed by a call, or the first
    // `prepared()` makes them on its own thread.
    void prepareSearchTexts();

signals:
    // The catalog's list changed: a view that shows it reads it again.
    void recipesChanged();

private:
    Catalog& m_catalog;
    // The texts of the latest list seen, and the worker's on the way for a later list.
    mutable PreparedCatalog m_prepared;
    mutable QFuture<PreparedCatalog> m_preparing;
    QList<Recipe> m_preparingFor;
};
