/*
 * Puts the shared Catalog behind lookups and imports, and keeps the folded search texts of its
 * current list. An import changes the catalog first, then starts a worker on the new texts, then
 * signals the views. prepared() answers from the kept texts, takes the worker's result, or builds
 * them on the calling thread.
 */
#include "state/recipecatalog.h"

#include "data/catalog.h"

#include <QtConcurrent/QtConcurrentRun>

RecipeCatalog::RecipeCatalog(Catalog& catalog, QObject* parent) : QObject(parent), m_catalog(catalog) {
    prepareSearchTexts();
}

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
    // Before the signal, so a view that answers it by calling prepared() finds the work already
    // under way.
    prepareSearchTexts();
    emit recipesChanged();
}

QString RecipeCatalog::freeId(const QString& id) const { return m_catalog.freeId(id); }

QCoro::Task<Recipe> RecipeCatalog::storeImported(strictjson::Json json) {
    Recipe recipe = co_await m_catalog.storeImported(std::move(json));
    prepareSearchTexts();
    emit recipesChanged();
    co_return recipe;
}

void RecipeCatalog::prepareSearchTexts() {
    const QList<Recipe>& recipes = m_catalog.recipes();
    if (m_prepared.isFor(recipes) || (m_preparing.isValid() && m_preparingFor.isSharedWith(recipes)))
        return;
    // The copy shares the list's data and keeps it alive, so a change to the catalog's list has to
    // detach from it, and isSharedWith() then tells the new list from this one.
    m_preparingFor = recipes;
    // Both lists go by value: the worker holds nothing of this object's.
    m_preparing = QtConcurrent::run(
        [](const QList<Recipe>& list, const PreparedCatalog& earlier) { return PreparedCatalog(list, earlier); },
        recipes, m_prepared);
}

PreparedCatalog RecipeCatalog::prepared() const {
    const QList<Recipe>& recipes = m_catalog.recipes();
    if (m_prepared.isFor(recipes))
        return m_prepared;
    if (m_preparing.isValid() && m_preparingFor.isSharedWith(recipes))
        m_prepared = m_preparing.result(); // runs the work here when no worker has taken it yet
    else
        m_prepared = PreparedCatalog(recipes, m_prepared);
    return m_prepared;
}
