#include "state/recipecatalog.h"

#include "data/catalog.h"

RecipeCatalog::RecipeCatalog(Catalog& catalog, QObject* parent) : QObject(parent), m_catalog(catalog) {}

int RecipeCatalog::count() const { return int(m_catalog.recipes().size()); }

QStringList RecipeCatalog::knownIds(const QStringList& ids) const {
    QStringList known;
    for (const QString& id : ids)
        if (m_catalog.findRecipe(id))
            known.append(id);
    return known;
}

QString RecipeCatalog::recipeName(const QString& id) const {
    const auto recipe = m_catalog.findRecipe(id);
    return recipe ? recipe->name : QString();
}

void RecipeCatalog::addImported(const Recipe& recipe) {
    m_catalog.addImported(recipe);
    emit recipesChanged();
}
