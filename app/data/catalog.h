#pragma once
// The recipe catalog: the built-in recipes, the recipe asset and the imported
// recipes, in that order, with lookups by id; the picture tables; the small
// built-in pantry list used to find ingredient pictures (data/ingredientimage.h).
//
// One instance lives for the whole process, made by the composition root and
// handed to whoever reads recipes. It does not notify: readers read `recipes()`
// when they build. Every change assigns a new list, so a copy taken earlier keeps
// its contents.

#include "data/pantryitem.h"
#include "data/recipe.h"
#include "data/recipeasset.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>

#include <memory>
#include <optional>
#include <stdexcept>

class AppDatabase;
class AssetBundle;

class NoSuchRecipe : public std::runtime_error {
public:
    explicit NoSuchRecipe(const QString& id);
};

class Catalog {
public:
    Catalog(AppDatabase& database, const AssetBundle& assets);

    // Loads the asset, starts copying it into the database without waiting, then
    // loads the imported recipes. Fails (and keeps the built-in list) when the asset
    // is missing or unreadable. A stored imported recipe that does not read is
    // skipped with a "[catalog] skipping unreadable imported recipe" log line; the
    // others still load, and database failures are ignored. The two database
    // questions are asked before the asset is read, so that the database worker
    // answers them (opening the file first) while the asset is read; without a
    // database file there are no imported recipes to ask for.
    QCoro::Task<> initRecipes();

    [[nodiscard]] const QList<Recipe>& recipes() const { return m_recipes; }
    // The first recipe with this id; throws NoSuchRecipe when there is none. A
    // copy (its lists are shared, so it is cheap): a reference into the list
    // would dangle after the next addImported().
    [[nodiscard]] Recipe recipeById(const QString& id) const;
    // The same lookup for callers that must not fail.
    [[nodiscard]] std::optional<Recipe> findRecipe(const QString& id) const;
    // `id` when no recipe has it, else the first of id-2, id-3, ... that is free.
    [[nodiscard]] QString freeId(const QString& id) const;

    // True while the copy of the asset into the database started by initRecipes()
    // has not finished (it is never awaited by anyone).
    [[nodiscard]] bool isCopyingAsset() const { return *m_copiesRunning > 0; }

    void addImported(const Recipe& recipe);
    // Adds an imported recipe object in one step: reads it (a strictjson::JsonError
    // when "id" or "name" is no text), stores it, and only once the row is written
    // appends it, so a failed write (DatabaseException) leaves the catalog and the
    // database as they were.
    QCoro::Task<Recipe> storeImported(strictjson::Json json);
    // Stores an imported recipe object; never fails.
    QCoro::Task<> saveImported(strictjson::Json json);
    // The ids of the imported rows the database holds, readable or not: those
    // initRecipes() read, and those stored since. None when they were not read
    // (a database that failed): then nothing can be said to have no row.
    [[nodiscard]] const std::optional<QSet<QString>>& storedImportedIds() const { return m_storedImportedIds; }

    [[nodiscard]] static const QList<Recipe>& originalRecipes();
    [[nodiscard]] static const QList<PantryItem>& pantry();

    static constexpr const char* assetPath = "assets/data/recipes.json";

private:
    // Holds no reference to the catalog, so it may outlive it.
    static QCoro::Task<> copyAssetToDatabase(AppDatabase& database, QCoro::Task<bool> copied, RecipeAsset asset,
                                             std::shared_ptr<int> running);
    QCoro::Task<> loadImported(QCoro::Task<QList<DbRecipe>> rows);

    AppDatabase& m_database;
    const AssetBundle& m_assets;
    QList<Recipe> m_recipes;
    std::shared_ptr<int> m_copiesRunning = std::make_shared<int>(0);
    std::optional<QSet<QString>> m_storedImportedIds;
};
