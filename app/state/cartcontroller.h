#pragma once
// The plan cart: the recipes put into the next cook, each with its portions, in
// the order they were first added, at most one entry per recipe. It lives in
// memory only and starts empty at every launch.

#include "data/cartentry.h"

#include <QList>
#include <QObject>
#include <QVariantList>

#include <optional>

class CartController : public QObject {
    Q_OBJECT
    // For views: [{recipeId, mealPreps}] in cart order.
    Q_PROPERTY(QVariantList entries READ entryMaps NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int totalPortions READ totalPortions NOTIFY changed)

public:
    explicit CartController(QObject* parent = nullptr);

    // A copy: it does not follow later changes of the cart.
    [[nodiscard]] QList<CartEntry> entries() const { return m_entries; }
    [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] int totalPortions() const;
    Q_INVOKABLE bool contains(const QString& recipeId) const;
    [[nodiscard]] std::optional<CartEntry> entryFor(const QString& recipeId) const;
    // The entry's portions, or 0 when the recipe is not in the cart.
    Q_INVOKABLE int portionsFor(const QString& recipeId) const;
    [[nodiscard]] QVariantList entryMaps() const;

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
    void changed();

private:
    [[nodiscard]] qsizetype indexOf(const QString& recipeId) const;

    QList<CartEntry> m_entries;
};
