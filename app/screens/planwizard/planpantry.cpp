/*
 * Answers where an ingredient stands by matching its name, and the catalog slugs found for it,
 * against the home items and the grocery list separately.
 */
#include "screens/planwizard/planpantry.h"

#include "services/catalogservice.h"

PlanPantry::PlanPantry(const QList<PantryItem>& items, const CatalogService* catalog)
    : m_items(items), m_home(items, PantryMatch::Place::Home), m_list(items, PantryMatch::Place::GroceryList),
      m_catalog(catalog) {}

// Without a catalog, or with a name whose key is empty, the set is empty and only the name can
// match. Otherwise up to three search results count.
QSet<QString> PlanPantry::catalogSlugs(const QString& ingredientName) const {
    QSet<QString> slugs;
    if (!m_catalog || PantryMatch::key(ingredientName).isEmpty())
        return slugs;
    for (const CatalogEntry& entry : m_catalog->search(ingredientName, 3))
        if (!entry.slug.isEmpty())
            slugs.insert(entry.slug);
    return slugs;
}

PlanPantry::Standing PlanPantry::standing(const QString& ingredientName) const {
    // Searched once and used for both places.
    const QSet<QString> slugs = catalogSlugs(ingredientName);
    const std::optional<qsizetype> listed = m_list.holderByNameOrCatalog(ingredientName, slugs);
    // The holder is an index into m_items, the same list m_list was built from.
    return {m_home.holdsByNameOrCatalog(ingredientName, slugs), listed.has_value(),
            listed ? m_items.at(*listed).slug : QString()};
}

bool PlanPantry::matchesPantry(const QString& ingredientName) const {
    return m_home.holdsByNameOrCatalog(ingredientName, catalogSlugs(ingredientName));
}

bool PlanPantry::inGroceryList(const QString& ingredientName) const {
    return m_list.holdsByNameOrCatalog(ingredientName, catalogSlugs(ingredientName));
}
