#include "data/catalog.h"

#include "db/appdatabase.h"
#include "platform/assetbundle.h"

#include <QDebug>
#include <QSet>

using namespace strictjson;

NoSuchRecipe::NoSuchRecipe(const QString& id)
    : std::runtime_error("No element: the catalog has no recipe with id \"" + id.toStdString() +
                         "\"") {}

Catalog::Catalog(AppDatabase& database, const AssetBundle& assets)
    : m_database(database), m_assets(assets), m_recipes(originalRecipes()) {}

QCoro::Task<> Catalog::initRecipes() {
    // Any failure up to the assignment leaves the built-in list in place.
    RecipeAsset asset = readRecipeAsset(m_assets.load(QString::fromLatin1(assetPath)));
    QList<Recipe> recipes;
    recipes.reserve(originalRecipes().size() + asset.recipes.size());
    recipes.append(originalRecipes());
    recipes.append(std::exchange(asset.recipes, {}));
    m_recipes = std::move(recipes);

    // Detached on purpose: the copy is best effort and nobody waits for it.
    copyAssetToDatabase(m_database, std::move(asset), m_copiesRunning);
    co_await loadImported();
}

QCoro::Task<> Catalog::copyAssetToDatabase(AppDatabase& database, RecipeAsset asset,
                                           std::shared_ptr<int> running) {
    ++*running;
    try {
        // Copied once, on the first start; a later asset change is not copied again.
        if (!co_await database.hasBundledRecipes()) {
            QList<RecipesCompanion> rows;
            rows.reserve(qsizetype(asset.elements.size()));
            for (CompactElement& element : compactElements(asset))
                rows.append(RecipesCompanion::insert(std::move(element.id), std::move(element.json),
                                                     QStringLiteral("bundled")));
            asset = {}; // the rows hold the text now
            co_await database.seedBundledRecipes(std::move(rows));
        }
    } catch (...) {
        // Best effort: the next start tries again.
    }
    --*running;
}

QCoro::Task<> Catalog::loadImported() {
    QList<DbRecipe> rows;
    try {
        rows = co_await m_database.allImportedRecipes();
    } catch (...) {
        co_return; // a broken database never stops the load
    }
    QList<Recipe> imported;
    imported.reserve(rows.size());
    for (const DbRecipe& row : rows) {
        try {
            imported.append(Recipe::fromImported(parse(row.jsonBlob.toUtf8())));
        } catch (const std::exception& e) {
            // One bad row must not hide the user's other recipes.
            qDebug().noquote() << QStringLiteral(
                                      "[catalog] skipping unreadable imported recipe %1: %2")
                                      .arg(row.id, QString::fromUtf8(e.what()));
        }
    }
    if (imported.isEmpty())
        co_return;
    QList<Recipe> next = m_recipes;
    next.append(imported);
    m_recipes = std::move(next);
}

Recipe Catalog::recipeById(const QString& id) const {
    for (const Recipe& recipe : m_recipes) {
        if (recipe.id == id)
            return recipe;
    }
    throw NoSuchRecipe(id);
}

std::optional<Recipe> Catalog::findRecipe(const QString& id) const {
    for (const Recipe& recipe : m_recipes) {
        if (recipe.id == id)
            return recipe;
    }
    return std::nullopt;
}

QString Catalog::freeId(const QString& id) const {
    QSet<QString> used;
    used.reserve(m_recipes.size());
    for (const Recipe& recipe : m_recipes)
        used.insert(recipe.id);
    if (!used.contains(id))
        return id;
    for (int n = 2;; ++n) {
        const QString candidate = id + QLatin1Char('-') + QString::number(n);
        if (!used.contains(candidate))
            return candidate;
    }
}

void Catalog::addImported(const Recipe& recipe) {
    // A new list: copies taken earlier keep their contents.
    QList<Recipe> next = m_recipes;
    next.append(recipe);
    m_recipes = std::move(next);
}

QCoro::Task<> Catalog::saveImported(Json json) {
    try {
        const QString id = requireString(json, "id");
        co_await m_database.upsertImportedRecipe(id, toQString(dump(json)));
    } catch (...) {
        // The recipe stays in the in-memory catalog for this run either way.
    }
}
