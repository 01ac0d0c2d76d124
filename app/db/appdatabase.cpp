#include "db/appdatabase.h"

#include "db/databaseconnection.h"
#include "db/schema.h"
#include "db/tablequeries.h"
#include "db/tables.h"
#include "platform/appdirectories.h"

#include <QCoroFuture>
#include <QDir>

namespace {
const QString bundledSource = QStringLiteral("bundled");
const QString importedSource = QStringLiteral("imported");

// The record is validated here, on the issuing thread, so a refused record fails
// the operation before anything is queued.
template <typename Table>
QFuture<std::int64_t> upsert(DatabaseConnection& connection, const Table& table,
                             const typename Table::Companion& record) {
    return connection.run([&table, columns = table.insertColumns(record)](SqliteSession& session) {
        return upsertRow(session, table, columns);
    });
}

template <typename Table>
QFuture<int> deleteWhere(DatabaseConnection& connection, const Table& table, Condition where) {
    return connection.run([&table, where = std::move(where)](SqliteSession& session) {
        return deleteRows(session, table, where);
    });
}

template <typename Table>
QFuture<QList<typename Table::Row>> select(DatabaseConnection& connection, const Table& table,
                                           std::optional<Condition> where = std::nullopt) {
    return connection.run([&table, where = std::move(where)](SqliteSession& session) {
        return selectRows(session, table, where);
    });
}

// In one transaction: deletes the rows matching `where` (every row without it),
// then inserts `rows` with plain INSERTs in list order. Any failure rolls the
// whole transaction back.
template <typename Table>
QFuture<void> replaceRows(DatabaseConnection& connection, const Table& table,
                          std::optional<Condition> where,
                          const QList<typename Table::Companion>& rows) {
    std::vector<std::vector<BoundColumn>> bound;
    bound.reserve(std::size_t(rows.size()));
    for (const auto& row : rows)
        bound.push_back(table.insertColumns(row));
    return connection.run(
        [&table, where = std::move(where), bound = std::move(bound)](SqliteSession& session) {
            session.transaction([&] {
                deleteRows(session, table, where);
                insertRows(session, table, bound);
            });
        });
}
} // namespace

std::unique_ptr<DatabaseConnection> openConnection(const AppDirectories& directories) {
    auto locate = [&directories] {
        const QString documents = directories.documentsPath();
        return documents.isEmpty() ? QString()
                                   : QDir(documents).filePath(QStringLiteral("larderly.db"));
    };
    return std::make_unique<DatabaseConnection>(std::move(locate), prepareSchema);
}

AppDatabase::AppDatabase(std::unique_ptr<DatabaseConnection> connection)
    : m_connection(std::move(connection)) {}

AppDatabase::~AppDatabase() = default;

// Each operation makes its future in a statement of its own and then awaits it:
// g++ 12 destroys temporaries of a full-expression that holds a co_await twice.

// pantry_items

QCoro::Task<std::int64_t> AppDatabase::upsertPantryItem(PantryItemsCompanion item) {
    const QFuture<std::int64_t> rowid = upsert(*m_connection, Tables::pantryItems, item);
    co_return co_await rowid;
}

QCoro::Task<int> AppDatabase::deletePantryItem(QString slug) {
    const QFuture<int> deleted =
        deleteWhere(*m_connection, Tables::pantryItems, {"slug", std::move(slug)});
    co_return co_await deleted;
}

QCoro::Task<QList<DbPantryItem>> AppDatabase::allPantryItems() {
    const auto rows = select(*m_connection, Tables::pantryItems);
    co_return co_await rows;
}

QCoro::Task<> AppDatabase::seedPantryItems() {
    // The seed list is empty: the purge only clears the table.
    const QFuture<void> done = replaceRows(*m_connection, Tables::pantryItems, std::nullopt, {});
    co_await done;
}

// saved_recipes

QCoro::Task<std::int64_t> AppDatabase::insertSaved(QString recipeId) {
    const SavedRecipesCompanion record{std::move(recipeId), std::nullopt};
    const QFuture<std::int64_t> rowid = upsert(*m_connection, Tables::savedRecipes, record);
    co_return co_await rowid;
}

QCoro::Task<int> AppDatabase::deleteSaved(QString recipeId) {
    const QFuture<int> deleted =
        deleteWhere(*m_connection, Tables::savedRecipes, {"recipe_id", std::move(recipeId)});
    co_return co_await deleted;
}

QCoro::Task<QList<DbSavedRecipe>> AppDatabase::allSavedRecipes() {
    const auto rows = select(*m_connection, Tables::savedRecipes);
    co_return co_await rows;
}

// preps

QCoro::Task<std::int64_t> AppDatabase::upsertPrep(PrepsCompanion prep) {
    const QFuture<std::int64_t> rowid = upsert(*m_connection, Tables::preps, prep);
    co_return co_await rowid;
}

QCoro::Task<QList<DbPrep>> AppDatabase::allPreps() {
    const auto rows = select(*m_connection, Tables::preps);
    co_return co_await rows;
}

QCoro::Task<> AppDatabase::seedPreps() {
    // The seed list is empty: the purge only clears the table.
    const QFuture<void> done = replaceRows(*m_connection, Tables::preps, std::nullopt, {});
    co_await done;
}

// recipes

QCoro::Task<std::int64_t> AppDatabase::upsertImportedRecipe(QString id, QString json) {
    const RecipesCompanion record =
        RecipesCompanion::insert(std::move(id), std::move(json), importedSource);
    const QFuture<std::int64_t> rowid = upsert(*m_connection, Tables::recipes, record);
    co_return co_await rowid;
}

QCoro::Task<QList<DbRecipe>> AppDatabase::allImportedRecipes() {
    const auto rows = select(*m_connection, Tables::recipes, Condition{"source", importedSource});
    co_return co_await rows;
}

QCoro::Task<bool> AppDatabase::hasBundledRecipes() {
    // The matching rows are read whole; the answer is whether there are any.
    const auto future = select(*m_connection, Tables::recipes, Condition{"source", bundledSource});
    const QList<DbRecipe> rows = co_await future;
    co_return !rows.isEmpty();
}

QCoro::Task<> AppDatabase::seedBundledRecipes(QList<RecipesCompanion> rows) {
    const QFuture<void> done =
        replaceRows(*m_connection, Tables::recipes, Condition{"source", bundledSource}, rows);
    co_await done;
}
