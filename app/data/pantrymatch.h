#pragma once
// Whether the pantry holds an ingredient, matched by name: the one rule behind
// every "in pantry" the app shows (the recipe detail, the meal suggestions and
// every screen after them that asks what is at home).
//
// An item counts only when it is at home (count above 0: a grocery-list item
// is still to buy) and its name is not blank. Names are compared in lower case
// without surrounding blanks, and an item holds an ingredient when its name
// equals, contains or is contained in the ingredient's: "Chicken" holds
// "chicken breast", "Olive oil" holds "Oil" and "Oil" holds "Olive oil". A
// blank ingredient name is held by nothing (every name contains it).
//
// The same rule asks whether an ingredient is on the grocery list: the items
// that count are then those with count 0 (and a name).

#include "data/pantryitem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class PantryMatch {
public:
    // Which items a match looks at: at home (count above 0) or on the grocery list (count 0).
    enum class Place { Home, GroceryList };

    // Prepares the names of the items that count, for many look-ups.
    explicit PantryMatch(const QList<PantryItem>& pantry, Place place = Place::Home);

    [[nodiscard]] bool holds(const QString& ingredientName) const;
    // By name as above, or an item that counts has its slug among
    // `catalogSlugs` (the ingredient catalog's best entries for the
    // ingredient's name). A blank ingredient name still matches nothing.
    [[nodiscard]] bool holds(const QString& ingredientName, const QSet<QString>& catalogSlugs) const;

    // Whether an item counts at all: at home and named.
    [[nodiscard]] static bool counts(const PantryItem& item) { return counts(item, Place::Home); }
    [[nodiscard]] static bool counts(const PantryItem& item, Place place);
    // A name as it is compared: lower case, without surrounding blanks.
    [[nodiscard]] static QString key(const QString& name);

private:
    QStringList m_names;   // keys of the items that count
    QSet<QString> m_slugs; // non-empty slugs of the items that count
};

// For one look-up: PantryMatch(pantry).holds(ingredientName).
[[nodiscard]] bool pantryHolds(const QList<PantryItem>& pantry, const QString& ingredientName);
