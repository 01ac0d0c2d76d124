#pragma once
// A database in a temporary folder with preferences in memory, for the
// controllers that mirror their state into tables. The file can be spoiled
// before first use (every statement then fails) or made to refuse writes to a
// table after it was loaded, and its worker can be held busy so that a
// controller's first load is certainly still pending. LogCapture (support)
// checks the log lines.

#include "db/appdatabase.h"
#include "db/databaseconnection.h"

#include "awaittask.h"
#include "logcapture.h"
#include "memorypreferences.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <sqlite3.h>

#include <future>
#include <memory>

// Keeps the database worker busy from construction until release() or
// destruction: everything queued meanwhile waits behind it.
class WorkerHold {
public:
    explicit WorkerHold(DatabaseConnection& connection) {
        std::shared_future<void> gate = m_gate.get_future().share();
        connection.run([gate](SqliteSession&) { gate.wait(); });
    }
    ~WorkerHold() { release(); }
    WorkerHold(const WorkerHold&) = delete;
    WorkerHold& operator=(const WorkerHold&) = delete;

    void release() {
        if (!m_released)
            m_gate.set_value();
        m_released = true;
    }

private:
    std::promise<void> m_gate;
    bool m_released = false;
};

struct DbFixture {
    TempAppDirectories directories;
    DatabaseConnection* connection = nullptr; // owned by `database`
    std::unique_ptr<AppDatabase> database = [this] {
        std::unique_ptr<DatabaseConnection> opened = openConnection(directories);
        connection = opened.get();
        return std::make_unique<AppDatabase>(std::move(opened));
    }();
    MemoryPreferences preferences;

    // Valid while `database` lives; release it before resetting `database`.
    [[nodiscard]] std::unique_ptr<WorkerHold> holdWorker() const { return std::make_unique<WorkerHold>(*connection); }

    [[nodiscard]] QString databasePath() const {
        return QDir(directories.documentsPath()).filePath(QStringLiteral("larderly.db"));
    }

    // Before the first statement: a database a newer version made, which is
    // never written to or replaced, so every statement fails.
    void spoilFile() const {
        sqlite3* handle = nullptr;
        QCOMPARE(sqlite3_open(databasePath().toUtf8().constData(), &handle), SQLITE_OK);
        const int rc = sqlite3_exec(handle, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
        sqlite3_close(handle);
        QCOMPARE(rc, SQLITE_OK);
    }

    // From now on inserts, updates and deletes on `table` fail.
    void refuseWrites(const QString& table) const {
        sqlite3* handle = nullptr;
        QCOMPARE(sqlite3_open(databasePath().toUtf8().constData(), &handle), SQLITE_OK);
        for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
            const QString sql = QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 "
                                               "BEGIN SELECT RAISE(ABORT, 'writes refused'); END;")
                                    .arg(table, QLatin1String(event));
            char* error = nullptr;
            const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error);
            sqlite3_free(error);
            QCOMPARE(rc, SQLITE_OK);
        }
        sqlite3_close(handle);
    }
};
