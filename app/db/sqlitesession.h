#pragma once
// The one SQLite connection, owned and used by the database worker thread only.

#include "db/sqlitestatement.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <memory>

struct sqlite3;

class SqliteSession {
public:
    // Opens (and creates when missing) the file at `path`; throws DatabaseException.
    [[nodiscard]] static std::unique_ptr<SqliteSession> open(const QString& path);
    // Opens the file at `path` to read only, changing nothing in its folder
    // (no journal is rolled back, no lock taken); throws DatabaseException.
    [[nodiscard]] static std::unique_ptr<SqliteSession> openToRead(const QString& path);
    ~SqliteSession();
    SqliteSession(const SqliteSession&) = delete;
    SqliteSession& operator=(const SqliteSession&) = delete;

    [[nodiscard]] SqliteStatement prepare(const QString& sql);
    // Runs SQL that takes no values (DDL, transaction control) to completion.
    void execute(const QString& sql);

    [[nodiscard]] std::int64_t lastInsertRowid() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    [[nodiscard]] int changes() const;

    // Runs `body` between BEGIN and COMMIT. When `body` or the commit throws, the
    // transaction is rolled back and the error passes on, so the tables are left
    // as they were.
    template <typename Body>
    void transaction(Body&& body) {
        execute(QStringLiteral("BEGIN"));
        try {
            body();
            execute(QStringLiteral("COMMIT"));
        } catch (...) {
            rollback();
            throw;
        }
    }

private:
    explicit SqliteSession(sqlite3* db) : m_db(db) {}
    // Rolls back an open transaction, if any; never throws.
    void rollback() noexcept;

    sqlite3* m_db;
};
