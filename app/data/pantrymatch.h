#pragma once
// Whether the pantry holds an ingredient. Three screens ask, each its own
// question, and the three answers live here side by side so that a change to
// one is made knowing the others:
//
// - holdsByName: the recipe detail's "in pantry" and its shopping list
//   (RecipeDetailRules::coverage). Names only.
// - holdsByNameOrCatalog: the plan wizard's recipe cards and pantry check
//   (PlanPantry), which also knows the ingredient catalog: an item whose slug
//   is one of the catalog's best entries for the ingredient matches ("Scallions"
//   finds the item "green-onion" when the catalog lists that alias).
// - holdsByNameOrSlug: the meal suggestions' ranking and the suggested
//   recipe's lists (PantryHoldings, SuggestRecipeDetailViewModel): an item whose
//   slug spells the ingredient's name matches too, so an ingredient that made a
//   recipe rank is never listed as to buy.
//
// The name part is common to all three. An item counts only when it is in the
// place asked about (at home: count above 0, a grocery-list item is still to
// buy; on the grocery list: count 0) and its name is not blank. Names are
// compared in lower case without surrounding blanks, and an item holds an
// ingredient when its name equals, contains or is contained in the
// ingredient's: "Chicken" holds "chicken breast", "Olive oil" holds "Oil" and
// "Oil" holds "Olive oil". A blank ingredient name is held by nothing (every
// name contains it).

#include "data/pantryitem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class PantryMatch {
public:
    // Which items a match looks at: at home (count above 0) or on the grocery list (count 0).
    enum class Place { Home, GroceryList };

    // Prepares the names and slugs of the items in `place`, for many look-ups.
    explicit PantryMatch(const QList<PantryItem>& pantry, Place place = Place::Home);

    [[nodiscard]] bool holdsByName(const QString& ingredientName) const;
    // By name, or an item that counts has its slug among `catalogSlugs` (the
    // ingredient catalog's best entries for the ingredient's name).
    [[nodiscard]] bool holdsByNameOrCatalog(const QString& ingredientName, const QSet<QString>& catalogSlugs) const;
    // Which item holds it so: the index, in the list given, of the first item
    // that holds it by name, else of the first whose slug is among
    // `catalogSlugs`; none when none does. Two ingredients held by one item
    // ("Tomato" and "Cherry tomato" by "Cherry tomatoes") answer the same.
    [[nodiscard]] std::optional<qsizetype> holderByNameOrCatalog(const QString& ingredientName,
                                                                 const QSet<QString>& catalogSlugs) const;
    // By name, or the slug of an item in the place (named or not) is the
    // ingredient's name, compared as names are, with every blank as "-"
    // ("Red onion" → "red-onion").
    [[nodiscard]] bool holdsByNameOrSlug(const QString& ingredientName) const;

    // Whether an item counts at all: at home and named.
    [[nodiscard]] static bool counts(const PantryItem& item) { return counts(item, Place::Home); }
    [[nodiscard]] static bool counts(const PantryItem& item, Place place);
    // A name as it is compared: lower case, without surrounding blanks.
    [[nodiscard]] static QString key(const QString& name);

private:
    // Of the items that count, in list order: their keys, slugs and indexes in the list given.
    QStringList m_names;
    QStringList m_slugs;
    QList<qsizetype> m_indexes;
    QSet<QString> m_placedSlugs; // non-empty slugs of every item in the place, named or not
};

// For one look-up: PantryMatch(pantry).holdsByName(ingredientName).
[[nodiscard]] bool pantryHolds(const QList<PantryItem>& pantry, const QString& ingredientName);
