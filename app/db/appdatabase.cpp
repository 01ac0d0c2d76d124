/*
 * Turns each database operation into a job for the connection's worker thread and awaits the job's
 * future. The templates at the top build the jobs from a table, a condition or records, and the
 * coroutines below choose the table and hand their arguments over. Records become bound columns
 * before any SQL runs, on the issuing thread or, for the rows of a builder function, on the
 * worker. The two source strings divide the recipes table: seeding replaces the bundled rows,
 * while imports are written and listed under the other value.
 */
#include "db/appdatabase.h"

#include "db/databaseconnection.h"
#include "db/purges.h"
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
    // The job runs after this function has returned, so it owns the columns but only refers to
    // `table`, which has to outlive the job. When insertColumns throws, run() is never reached and
    // the exception fails the calling coroutine's task.
    return connection.run([&table, columns = table.insertColumns(record)](SqliteSession& session) {
        return upsertRow(session, table, columns);
    });
}

template <typename Table>
QFuture<int> deleteWhere(DatabaseConnection& connection, const Table& table, Condition where) {
    // The condition is required here, unlike in select(), so a caller who forgets it gets a
    // compile error instead of an emptied table.
    return connection.run(
        [&table, where = std::move(where)](SqliteSession& session) { return deleteRows(session, table, where); });
}

template <typename Table>
QFuture<QList<typename Table::Row>> select(DatabaseConnection& connection, const Table& table,
                                           std::optional<Condition> where = std::nullopt) {
    // The list is filled on the worker, so the awaiting thread receives finished rows and never
    // touches the session. Without `where` the job passes on an empty condition and reads the
    // whole table.
    return connection.run(
        [&table, where = std::move(where)](SqliteSession& session) { return selectRows(session, table, where); });
}

template <typename Table>
std::vector<std::vector<BoundColumn>> boundRows(const Table& table, const QList<typename Table::Companion>& rows) {
    // Holds one entry per record, in list order. A refused record throws out of the loop and drops
    // the rows bound before it, so a caller gets the whole list or nothing.
    std::vector<std::vector<BoundColumn>> bound;
    bound.reserve(std::size_t(rows.size()));
    for (const auto& row : rows)
        bound.push_back(table.insertColumns(row));
    return bound;
}

// In one transaction: deletes the rows matching `where` (every row without it),
// then inserts the rows `makeBound` answers with plain INSERTs in list order. Any
// failure rolls the whole transaction back.
template <typename Table, typename MakeBound>
QFuture<void> replaceRowsWith(DatabaseConnection& connection, const Table& table, std::optional<Condition> where,
                              MakeBound makeBound) {
    // The lambda is mutable because `makeBound` may change its own captures when called, as the
    // one from replaceRows does.
    return connection.run(
        [&table, where = std::move(where), makeBound = std::move(makeBound)](SqliteSession& session) mutable {
            // Building comes before the transaction, so a throw here leaves the table untouched
            // and slow building does not keep a transaction open.
            const std::vector<std::vector<BoundColumn>> bound = makeBound();
            session.transaction([&] {
                // Deleting first frees the unique keys of the old rows, which plain INSERTs could
                // not take over. A key still held by a row outside `where` fails its insert, and
                // with it the whole replacement.
                deleteRows(session, table, where);
                insertRows(session, table, bound);
            });
        });
}

// The same with rows validated on the issuing thread, so that a refused record
// fails the operation before anything is queued.
template <typename Table>
QFuture<void> replaceRows(DatabaseConnection& connection, const Table& table, std::optional<Condition> where,
                          const QList<typename Table::Companion>& rows) {
    // The capture is evaluated before replaceRowsWith is entered, which is what puts validation on
    // the issuing thread. The lambda gives its rows away, so it can be called only once; a job
    // executes once.
    return replaceRowsWith(connection, table, std::move(where),
                           [bound = boundRows(table, rows)]() mutable { return std::move(bound); });
}
} // namespace

std::unique_ptr<DatabaseConnection> openConnection(const AppDirectories& directories) {
    // `directories` is captured by reference and must outlive the connection: the path is asked
    // for again at each fileExists() and when the worker opens the file.
    auto locate = [&directories] {
        const QString documents = directories.documentsPath();
        // An empty path is passed on as empty, which the connection treats as having no place for
        // the file. Joined to the file name, it would point into the working directory instead.
        return documents.isEmpty() ? QString() : QDir(documents).filePath(QStringLiteral("larderly.db"));
    };
    return std::make_unique<DatabaseConnection>(std::move(locate), prepareSchema, recoverDamagedDatabase);
}

AppDatabase::AppDatabase(std::unique_ptr<DatabaseConnection> connection) : m_connection(std::move(connection)) {}

// Defined here because the header only forward-declares DatabaseConnection, and unique_ptr needs
// the complete type to delete it. Destroying the connection waits for the jobs still queued.
AppDatabase::~AppDatabase() = default;

bool AppDatabase::exists() const { return m_connection->fileExists(); }

void AppDatabase::holdOpening() { m_connection->hold(); }

void AppDatabase::releaseOpening() { m_connection->release(); }

void AppDatabase::finishQueuedWork() { m_connection->finishQueuedJobs(); }

QCoro::Task<OpeningReport> AppDatabase::openingReport() {
    const QFuture<OpeningReport> report = m_connection->openingReport();
    co_return co_await report;
}

// Each operation makes its future in a statement of its own and then awaits it:
// g++ 12 destroys temporaries of a full-expression that holds a co_await twice.

// pantry_items

QCoro::Task<std::int64_t> AppDatabase::upsertPantryItem(PantryItemsCompanion item) {
    // A QCoro task starts running when it is called, not when it is awaited, so the job is in the
    // queue by the time the caller gets the task back. The order of calls is therefore the order
    // of jobs.
    const QFuture<std::int64_t> rowid = upsert(*m_connection, Tables::pantryItems, item);
    co_return co_await rowid;
}

QCoro::Task<int> AppDatabase::deletePantryItem(QString slug) {
    const QFuture<int> deleted = deleteWhere(*m_connection, Tables::pantryItems, {"slug", std::move(slug)});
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
    // The second field is passed as absent, so its value is left to the table code.
    const SavedRecipesCompanion record{std::move(recipeId), std::nullopt};
    const QFuture<std::int64_t> rowid = upsert(*m_connection, Tables::savedRecipes, record);
    co_return co_await rowid;
}

QCoro::Task<int> AppDatabase::deleteSaved(QString recipeId) {
    const QFuture<int> deleted = deleteWhere(*m_connection, Tables::savedRecipes, {"recipe_id", std::move(recipeId)});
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

// one-time purges

namespace {
const TableInfo& tableOf(AppDatabase::PurgedTable table) {
    // Anything but PantryItems answers preps, so a new enumerator needs a branch of its own here.
    if (table == AppDatabase::PurgedTable::PantryItems)
        return Tables::pantryItems;
    return Tables::preps;
}
} // namespace

QCoro::Task<bool> AppDatabase::hasPurged(PurgedTable table) {
    // tableOf runs on the issuing thread, and `info` refers to the table object itself, not to a
    // local that would be gone when the job runs.
    const QFuture<bool> recorded =
        m_connection->run([&info = tableOf(table)](SqliteSession& session) { return Purges::recorded(session, info); });
    co_return co_await recorded;
}

QCoro::Task<std::int64_t> AppDatabase::purgeOnce(PurgedTable table) {
    // The purge is a single job, so no operation queued here can come between its steps, as one
    // could between a hasPurged() call and a separate delete.
    const QFuture<std::int64_t> kept =
        m_connection->run([&info = tableOf(table)](SqliteSession& session) { return Purges::runOnce(session, info); });
    co_return co_await kept;
}

// recipes

QCoro::Task<std::int64_t> AppDatabase::upsertImportedRecipe(QString id, QString json) {
    // The imported source is what keeps this row through later seeding, which deletes only bundled
    // rows.
    const RecipesCompanion record = RecipesCompanion::insert(std::move(id), std::move(json), importedSource);
    const QFuture<std::int64_t> rowid = upsert(*m_connection, Tables::recipes, record);
    co_return co_await rowid;
}

QCoro::Task<QList<DbRecipe>> AppDatabase::allImportedRecipes() {
    const auto rows = select(*m_connection, Tables::recipes, Condition{"source", importedSource});
    co_return co_await rows;
}

QCoro::Task<bool> AppDatabase::hasBundledRecipes() {
    // Whether any row matches is all the answer needs: the scan stops at the first
    // one and reads none of its text.
    const QFuture<bool> future = m_connection->run([](SqliteSession& session) {
        return anyRow(session, Tables::recipes, Condition{"source", bundledSource});
    });
    co_return co_await future;
}

QCoro::Task<> AppDatabase::seedBundledRecipes(QList<RecipesCompanion> rows) {
    // With 40 bundled and 3 imported rows stored, seeding 42 rows deletes the 40 and leaves 45. An
    // empty list just removes the bundled rows.
    const QFuture<void> done = replaceRows(*m_connection, Tables::recipes, Condition{"source", bundledSource}, rows);
    co_await done;
}

QCoro::Task<> AppDatabase::seedBundledRecipes(std::function<QList<RecipesCompanion>()> makeRows) {
    // The job owns `makeRows` and calls it on the worker, so whatever the function captures must
    // be usable from that thread and live until the job has run.
    const QFuture<void> done =
        replaceRowsWith(*m_connection, Tables::recipes, Condition{"source", bundledSource},
                        [makeRows = std::move(makeRows)] { return boundRows(Tables::recipes, makeRows()); });
    co_await done;
}
