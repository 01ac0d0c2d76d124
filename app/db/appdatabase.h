#pragma once
// The app's one database handle: pantry items, stored recipes, saved recipes and
// preps in `larderly.db`, schema version 1.
//
// Every operation is issued on the UI thread, runs on the connection's worker
// thread strictly in the order issued (also when nobody awaits it), and completes
// back on the UI thread. Insert records are validated before any SQL runs. No
// operation catches: SQLite errors, refused records and opening failures fail the
// returned task. A damaged file is set aside for a new one as it is opened
// (db/databaserecovery.h); openingReport() tells what opening came to.

#include "db/databaseexception.h"
#include "db/databaserecovery.h"
#include "db/rows.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <memory>

class DatabaseConnection;
class AppDirectories;

// A connection that opens `larderly.db` in the documents directory on its first
// statement. Making it does no I/O.
[[nodiscard]] std::unique_ptr<DatabaseConnection> openConnection(const AppDirectories& directories);

class AppDatabase {
public:
    static constexpr int schemaVersion = 1;

    explicit AppDatabase(std::unique_ptr<DatabaseConnection> connection);
    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    // Whether the file is there yet: on a first start there is nothing stored to read.
    [[nodiscard]] bool exists() const;
    // Operations asked for between the two wait, in order (DatabaseConnection::hold).
    void holdOpening();
    void releaseOpening();
    // Blocks until every operation asked for so far has run (DatabaseConnection::finishQueuedJobs).
    void finishQueuedWork();
    // What opening the file came to: a damaged file set aside (and what was
    // carried over from it), or the failure every operation fails with. Never
    // fails itself.
    QCoro::Task<OpeningReport> openingReport();

    // pantry_items
    QCoro::Task<std::int64_t> upsertPantryItem(PantryItemsCompanion item);
    QCoro::Task<int> deletePantryItem(QString slug);
    QCoro::Task<QList<DbPantryItem>> allPantryItems();
    QCoro::Task<> seedPantryItems();

    // saved_recipes
    QCoro::Task<std::int64_t> insertSaved(QString recipeId);
    QCoro::Task<int> deleteSaved(QString recipeId);
    QCoro::Task<QList<DbSavedRecipe>> allSavedRecipes();

    // preps
    QCoro::Task<std::int64_t> upsertPrep(PrepsCompanion prep);
    QCoro::Task<QList<DbPrep>> allPreps();
    QCoro::Task<> seedPreps();

    // The one-time purges of the two tables above, recorded in the database
    // itself (db/purges.h). A table that holds rows keeps them: they were
    // written after an earlier purge. purgeOnce answers how many it kept.
    enum class PurgedTable { PantryItems, Preps };
    QCoro::Task<bool> hasPurged(PurgedTable table);
    QCoro::Task<std::int64_t> purgeOnce(PurgedTable table);

    // recipes
    QCoro::Task<std::int64_t> upsertImportedRecipe(QString id, QString json);
    QCoro::Task<QList<DbRecipe>> allImportedRecipes();
    QCoro::Task<bool> hasBundledRecipes();
    QCoro::Task<> seedBundledRecipes(QList<RecipesCompanion> rows);
    // The same copy with rows that `makeRows` builds on the database worker, just
    // before the transaction, so that building them costs the UI thread nothing.
    // The rows are validated there, still before any SQL runs; a throwing
    // `makeRows` fails the operation and writes nothing.
    QCoro::Task<> seedBundledRecipes(std::function<QList<RecipesCompanion>()> makeRows);

private:
    std::unique_ptr<DatabaseConnection> m_connection;
};
