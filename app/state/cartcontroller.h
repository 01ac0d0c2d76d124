#pragma once
// The plan cart: the recipes put into the next cook, each with its portions, in
// the order they were first added, at most one entry per recipe. It lives in
// memory only and starts empty at every launch.

#include "data/cartentry.h"
#include "utils/recordlistmodel.h"

#include <QList>
#include <QObject>

#include <optional>

using CartEntryModel = RecordListModel<CartEntry>;

class CartController : public QObject {
    Q_OBJECT
    // The entries in cart order, row by row.
    Q_PROPERTY(GadgetListModel* entries READ entryModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY entriesChanged)
    Q_PROPERTY(int totalPortions READ totalPortions NOTIFY entriesChanged)

public:
    explicit CartController(QObject* parent = nullptr);

    // A copy: it does not follow later changes of the cart.
    [[nodiscard]] QList<CartEntry> entries() const { return m_entries; }
    [[nodiscard]] CartEntryModel* entryModel() const { return m_model; }
    [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] int totalPortions() const;
    Q_INVOKABLE bool contains(const QString& recipeId) const;
    [[nodiscard]] std::optional<CartEntry> entryFor(const QString& recipeId) const;
    // The entry's portions, or 0 when the recipe is not in the cart.
    Q_INVOKABLE int portionsFor(const QString& recipeId) const;

    // Sets (not adds) the portions of a present recipe in place, else appends; no
    // bounds. Always notifies.
    Q_INVOKABLE void add(const QString& recipeId, int portions);
    // Raised to at least 1; notifies only when a present entry's portions change.
    Q_INVOKABLE void setMealPreps(const QString& recipeId, int portions);
    // Notifies only when an entry was removed.
    Q_INVOKABLE void remove(const QString& recipeId);
    // Notifies only when the cart was not empty.
    Q_INVOKABLE void clear();

signals:
    void entriesChanged();

private:
    [[nodiscard]] qsizetype indexOf(const QString& recipeId) const;
    void changed();

    QList<CartEntry> m_entries;
    CartEntryModel* m_model;
};
