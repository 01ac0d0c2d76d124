#include "data/catalog.h"

#include "db/appdatabase.h"
#include "platform/assetbundle.h"

#include <QCoroFuture>
#include <QDebug>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>

using namespace strictjson;

NoSuchRecipe::NoSuchRecipe(const QString& id)
    : std::runtime_error("No element: the catalog has no recipe with id \"" + id.toStdString() + "\"") {}

Catalog::Catalog(AppDatabase& database, const AssetBundle& assets)
    : m_database(database), m_assets(assets), m_recipes(originalRecipes()) {}

QCoro::Task<> Catalog::initRecipes() {
    // Nothing is written before the asset has read; a failed read leaves the answers unused.
    // Without a database file there is nothing imported to read, and the copy
    // below creates the file; the catalog does not wait for it.
    QCoro::Task<bool> copied = m_database.hasBundledRecipes();
    std::optional<QCoro::Task<QList<DbRecipe>>> importedRows;
    if (m_database.exists())
        importedRows = m_database.allImportedRecipes();

    // Any failure up to the assignment leaves the built-in list in place. The
    // asset is inflated and read on a worker: a large catalog takes tens of
    // milliseconds, and the UI thread goes on loading and drawing meanwhile.
    struct Read {
        RecipeAsset asset;
        std::exception_ptr failure; // kept whole, so callers see the reader's own error
    };
    // (Shared, since a future hands out copies of its result.)
    const std::shared_ptr<Read> read = co_await QtConcurrent::run([&assets = m_assets] {
        auto r = std::make_shared<Read>();
        try {
            r->asset = readRecipeAsset(assets.load(QString::fromLatin1(assetPath)));
        } catch (...) {
            r->failure = std::current_exception();
        }
        return r;
    });
    if (read->failure)
        std::rethrow_exception(read->failure);
    RecipeAsset asset = std::move(read->asset);
    QList<Recipe> recipes;
    recipes.reserve(originalRecipes().size() + asset.recipes.size());
    recipes.append(originalRecipes());
    recipes.append(std::exchange(asset.recipes, {}));
    m_recipes = std::move(recipes);

    // Detached on purpose: the copy is best effort and nobody waits for it.
    copyAssetToDatabase(m_database, std::move(copied), std::move(asset), m_copiesRunning);
    if (importedRows)
        co_await loadImported(std::move(*importedRows));
    else
        m_storedImportedIds.emplace(); // no database file: nothing stored
}

QCoro::Task<> Catalog::copyAssetToDatabase(AppDatabase& database, QCoro::Task<bool> copied, RecipeAsset asset,
                                           std::shared_ptr<int> running) {
    ++*running;
    try {
        // Copied once, on the first start; a later asset change is not copied again.
        if (!co_await copied) {
            // The rows are written out on the database worker, not here.
            std::function<QList<RecipesCompanion>()> rows = [asset = std::move(asset)] { return bundledRows(asset); };
            QCoro::Task<> seeding = database.seedBundledRecipes(std::move(rows));
            co_await seeding;
        }
    } catch (...) {
        // Best effort: the next start tries again.
    }
    --*running;
}

QCoro::Task<> Catalog::loadImported(QCoro::Task<QList<DbRecipe>> rows) {
    QList<DbRecipe> stored;
    try {
        stored = co_await rows;
    } catch (...) {
        co_return; // a broken database never stops the load
    }
    QSet<QString> ids;
    for (const DbRecipe& row : std::as_const(stored))
        ids.insert(row.id);
    m_storedImportedIds = std::move(ids);
    const std::vector<StoredRecipe> read = readStoredRecipes(stored);
    QList<Recipe> imported;
    imported.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const StoredRecipe& recipe = read[size_t(i)];
        if (recipe.recipe) {
            imported.append(*recipe.recipe);
        } else {
            // One bad row must not hide the user's other recipes.
            qDebug().noquote() << QStringLiteral("[catalog] skipping unreadable imported recipe %1: %2")
                                      .arg(stored.at(i).id, recipe.error);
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

QCoro::Task<Recipe> Catalog::storeImported(Json json) {
    Recipe recipe = Recipe::fromImported(json);
    co_await m_database.upsertImportedRecipe(recipe.id, toQString(dump(json)));
    if (m_storedImportedIds)
        m_storedImportedIds->insert(recipe.id);
    addImported(recipe);
    co_return recipe;
}

QCoro::Task<> Catalog::saveImported(Json json) {
    try {
        const QString id = requireString(json, "id");
        co_await m_database.upsertImportedRecipe(id, toQString(dump(json)));
        if (m_storedImportedIds)
            m_storedImportedIds->insert(id);
    } catch (...) {
        // The recipe stays in the in-memory catalog for this run either way.
    }
}
