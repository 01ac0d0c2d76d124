#pragma once
// Where the plan wizard finds an ingredient: at home, on the grocery list, or
// neither, by PantryMatch::holdsByNameOrCatalog in each place, with the
// ingredient catalog's three best entries for the ingredient's name.

#include "data/pantryitem.h"
#include "data/pantrymatch.h"

#include <QList>
#include <QSet>
#include <QString>

class CatalogService;

class PlanPantry {
public:
    // `catalog` may be null: then names alone match.
    PlanPantry(const QList<PantryItem>& items, const CatalogService* catalog);

    struct Standing {
        bool inPantry = false; // at home
        bool inList = false;   // on the grocery list
        QString listSlug;      // on the list: the slug of the item that holds it
    };
    // Both answers for one name, asking the catalog once.
    [[nodiscard]] Standing standing(const QString& ingredientName) const;
    [[nodiscard]] bool matchesPantry(const QString& ingredientName) const;
    [[nodiscard]] bool inGroceryList(const QString& ingredientName) const;

private:
    [[nodiscard]] QSet<QString> catalogSlugs(const QString& ingredientName) const;

    QList<PantryItem> m_items;
    PantryMatch m_home;
    PantryMatch m_list;
    const CatalogService* m_catalog;
};
