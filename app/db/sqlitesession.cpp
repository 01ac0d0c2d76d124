#include "db/sqlitesession.h"

#include "db/databaseexception.h"
#include "platform/privatefiles.h"
#include "platform/storedfiles.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// SQLite makes a new file with the process's default mode (0644), and its
// journals take the file's mode: the file is made first, for its owner alone,
// and one left open by an earlier version is narrowed with its journals.
void keepToOwner(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd); // an empty file is an empty database
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        restrictToOwner(path + QLatin1String(suffix));
}

// A device or a FIFO in the database's place would swallow every write or hold
// the worker for good, and a link SQLite cannot follow to a file of this
// user's (a loop, one to nowhere, to another user's file) would fail every
// start: either is moved aside (only its name moves, nothing of the user's is
// lost) and a new database is made. A link to the user's own file is followed,
// as SQLite follows it.
void setAsideUnlessFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0)
        return;
    QString what;
    if (S_ISLNK(status.st_mode)) {
        if (ownLinkTarget(path) != path)
            return;
        what = QStringLiteral("a link to no file of this user's");
    } else if (S_ISREG(status.st_mode)) {
        return;
    } else {
        what = QStringLiteral("no regular file");
    }
    if (const QString aside = setAside(path); !aside.isEmpty())
        qDebug().noquote()
            << QStringLiteral("[database] %1 is %2; set aside as %3, a new database made").arg(path, what, aside);
}
} // namespace

std::unique_ptr<SqliteSession> SqliteSession::open(const QString& path) {
    setAsideUnlessFile(path);
    keepToOwner(path);
    sqlite3* db = nullptr;
    const QByteArray utf8 = path.toUtf8();
    const int rc = sqlite3_open_v2(utf8.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        const int systemError = db ? sqlite3_system_errno(db) : 0;
        sqlite3_close(db);
        // SQLite opens a file it may not write to read, so a file that is there
        // and still cannot be opened cannot be read (its rights), whatever the
        // folder allows.
        const bool unreadable = (rc & 0xff) == SQLITE_CANTOPEN && QFileInfo(path).isFile();
        throw DatabaseException(
            QStringLiteral("Cannot open %1: %2 (SQLite code %3)").arg(path, message).arg(rc).toStdString(), code,
            systemError,
            unreadable ? DatabaseException::FileProblem::Unreadable : DatabaseException::FileProblem::None);
    }
    return std::unique_ptr<SqliteSession>(new SqliteSession(db));
}

std::unique_ptr<SqliteSession> SqliteSession::openToRead(const QString& path) {
    // Immutable: SQLite then neither rolls back a journal beside the file nor
    // locks it, so nothing beside it is made or changed.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw DatabaseException(
            QStringLiteral("Cannot read %1: %2 (SQLite code %3)").arg(path, message).arg(rc).toStdString(), rc, 0);
    }
    // A file cut short says in its header that it has more pages than it
    // holds, and SQLite refuses all of it; with the schema "writable" it takes
    // the pages there are, so the rows before the cut can still be read. The
    // connection is read-only and the file immutable: nothing can be written.
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    return std::unique_ptr<SqliteSession>(new SqliteSession(db));
}

SqliteSession::~SqliteSession() { sqlite3_close(m_db); }

SqliteStatement SqliteSession::prepare(const QString& sql) { return SqliteStatement(m_db, sql); }

void SqliteSession::execute(const QString& sql) {
    SqliteStatement statement = prepare(sql);
    while (statement.step()) {
    }
}

std::int64_t SqliteSession::lastInsertRowid() const { return sqlite3_last_insert_rowid(m_db); }

int SqliteSession::changes() const { return sqlite3_changes(m_db); }

void SqliteSession::rollback() noexcept {
    // A failed COMMIT or statement may already have ended the transaction.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}
