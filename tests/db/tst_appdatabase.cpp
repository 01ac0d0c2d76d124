// The app database over a real file in a temporary documents directory: schema
// and version handling checked through SQLite itself, the fourteen operations,
// issue order of writes nobody awaits, validation and transaction rollback; a
// link in the file's place that cannot be followed set aside.

#include "awaittask.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "logcapture.h"
#include "testsupport.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <set>

// Readable failures for the row records.
char* toString(const DbPantryItem& r) {
    // The quotes around neededQty keep an empty text ("") apart from an absent one (none) in a
    // failure message.
    return QTest::toString(QStringLiteral("{%1, %2, %3, %4, %5, %6}")
                               .arg(r.slug, r.name, r.unit)
                               .arg(r.count)
                               .arg(r.daysLeft)
                               .arg(r.neededQty ? u'"' + *r.neededQty + u'"' : QStringLiteral("none")));
}
char* toString(const DbRecipe& r) {
    // All three texts go into one arg() call, because chained calls would take a %2 inside the
    // JSON for the next placeholder.
    return QTest::toString(QStringLiteral("{%1, %2, %3}").arg(r.id, r.jsonBlob, r.source));
}
char* toString(const DbPrep& r) {
    return QTest::toString(
        QStringLiteral("{%1, %2, %3, %4}").arg(r.recipeId).arg(r.totalPortions).arg(r.remaining).arg(r.daysLeft));
}
char* toString(const DbSavedRecipe& r) { return QTest::toString(r.recipeId); }

namespace {
// The database file read and written through SQLite directly, to see what the
// layer under test stored (or left alone). Values come back as text, NULL as "<null>".
class RawFile {
public:
    // Without create the file must already exist: SQLite then refuses to open a missing one and
    // the run aborts, so a wrong path cannot pass for an empty database. Tests that lay down a
    // file before the app opens it pass true.
    explicit RawFile(const QString& path, bool create = false) {
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(path));
    }
    // Most callers use a temporary RawFile, which closes at the end of its statement and so holds
    // no lock while the layer under test goes on writing.
    ~RawFile() { sqlite3_close(m_db); }
    RawFile(const RawFile&) = delete;
    RawFile& operator=(const RawFile&) = delete;

    QList<QStringList> rows(const QString& sql) const {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            qFatal("bad test SQL %s: %s", qPrintable(sql), sqlite3_errmsg(m_db));
        QList<QStringList> result;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // SQLite turns integers into text here, which is why tests compare counts and
                // versions with strings such as "1". The pointer is null for NULL and lives only
                // until the next step, so the text is copied at once.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                row << (text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
            }
            result << row;
        }
        // Needed before the connection closes: sqlite3_close refuses to close while a statement is
        // still open.
        sqlite3_finalize(st);
        return result;
    }
    // QList::value gives a default for a missing index, so a query without rows yields an empty
    // string instead of a crash, the same as a stored empty text.
    QString value(const QString& sql) const { return rows(sql).value(0).value(0); }
    QStringList column(const QString& sql) const {
        QStringList values;
        for (const QStringList& row : rows(sql))
            values << row.value(0);
        return values;
    }
    // Takes several statements separated by semicolons, unlike rows(), which prepares only the
    // first.
    void execute(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK)
            qFatal("test SQL failed: %s", error);
    }

private:
    sqlite3* m_db = nullptr;
};

PantryItemsCompanion pantryRecord(const DbPantryItem& r) {
    // neededQty is an optional inside an optional. Passing the row's own optional fills the outer
    // one, so a row without a value asks for NULL to be written, not for the column to be left
    // alone.
    return {r.slug, r.name, r.unit, r.count, r.daysLeft, r.neededQty, std::nullopt};
}
PrepsCompanion prepRecord(const DbPrep& r) {
    return {r.recipeId, r.totalPortions, r.remaining, r.daysLeft, std::nullopt};
}

// The two samples cover both states of the nullable column: flour has no needed quantity, eggs has
// one.
const DbPantryItem flour{"flour", "Flour", "g", 500, 90, std::nullopt};
const DbPantryItem eggs{"eggs", "Eggs", "pcs", 6, 14, QStringLiteral("12")};
const DbPrep chili{"chili", 6, 4, 3};

// A database over a fresh temporary documents directory.
struct Fixture {
    // The order of these members matters: dirs must exist when openConnection uses it, and since
    // members are destroyed in reverse, the database closes before its temporary directory goes
    // away.
    TempAppDirectories dirs;
    std::unique_ptr<AppDatabase> db = std::make_unique<AppDatabase>(openConnection(dirs));

    // Must be the name openConnection gives the file, because the tests inspect and prepare it
    // behind the layer's back.
    [[nodiscard]] QString path() const { return QDir(dirs.documentsPath()).filePath("larderly.db"); }
    // Closes the connection (after every queued job) and opens a new one on the same file.
    void reopen() {
        // Reset first: a plain assignment would build the new handle while the old one still
        // existed, as the right-hand side is evaluated before the old object is destroyed.
        db.reset();
        db = std::make_unique<AppDatabase>(openConnection(dirs));
    }
    // RawFile cannot be copied; returning it by value works because the object is built directly
    // in the caller's place.
    [[nodiscard]] RawFile raw() const { return RawFile(path()); }
};

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller that
// relies on the bytes checks that there are some.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
} // namespace

class TestAppDatabase : public QObject {
    Q_OBJECT

private slots:
    // One row for each table, each over a fresh database. A column reads as name, type, not-null
    // flag and position in the primary key, so "slug TEXT 1 1" is a required text that forms the
    // key.
    void firstOpenCreatesSchema_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns"); // name type notnull pk
        QTest::newRow("pantry_items") << "pantry_items" << QStringList{"slug TEXT 1 1",         "name TEXT 1 0",
                                                                       "unit TEXT 1 0",         "count INTEGER 1 0",
                                                                       "days_left INTEGER 1 0", "needed_qty TEXT 0 0"};
        QTest::newRow("recipes") << "recipes" << QStringList{"id TEXT 1 1", "json_blob TEXT 1 0", "source TEXT 1 0"};
        QTest::newRow("saved_recipes") << "saved_recipes" << QStringList{"recipe_id TEXT 1 1"};
        QTest::newRow("preps") << "preps"
                               << QStringList{"recipe_id TEXT 1 1", "total_portions INTEGER 1 0",
                                              "remaining INTEGER 1 0", "days_left INTEGER 1 0"};
    }
    void firstOpenCreatesSchema() {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        Fixture f;
        // Opening is put off until the first operation. Other tests rely on this: they build a
        // Fixture first and then place a file or a link at its path.
        QVERIFY2(!QFile::exists(f.path()), "making the handle must not touch the file");
        // Even a read is enough to open the file and create the schema.
        QCOMPARE(awaitTask(f.db->allSavedRecipes()), QList<DbSavedRecipe>());
        f.db.reset();

        const RawFile raw = f.raw();
        // The layer keeps its schema version in SQLite's user_version, which is 0 in a file nobody
        // has set it in.
        QCOMPARE(raw.value("PRAGMA user_version"), QStringLiteral("1"));
        // Ordering by rowid lists the tables as they were created, so the order is checked too.
        // The purges table is not among them: it appears only with the first recorded purge.
        QCOMPARE(raw.column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
                 (QStringList{"pantry_items", "recipes", "saved_recipes", "preps"}));
        QStringList actual;
        for (const QStringList& c : raw.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
            // cid name type notnull dflt_value pk
            QCOMPARE(c[4], QStringLiteral("<null>")); // no default values
            // Picks name, type, notnull and pk to match the form of the expected strings; for slug
            // this gives "slug TEXT 1 1".
            actual << QStringList{c[1], c[2], c[3], c[5]}.join(' ');
        }
        QCOMPARE(actual, columns);
        // Only the primary key's own index; no foreign keys.
        QCOMPARE(raw.column(QStringLiteral("SELECT origin FROM pragma_index_list('%1')").arg(table)),
                 QStringList{"pk"});
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM pragma_foreign_key_list('%1')").arg(table)),
                 QStringLiteral("0"));
        // SQLite makes the sqlite_autoindex entries itself for the text primary keys, so they are
        // left out; whatever remains would have been created by the app.
        QCOMPARE(raw.value("SELECT count(*) FROM sqlite_master WHERE type IN ('index', 'trigger', 'view') "
                           "AND name NOT LIKE 'sqlite_autoindex_%'"),
                 QStringLiteral("0"));
    }

    // The file (and so its journal, which takes the file's mode) and the folder
    // it lies in are the user's alone, also when the usual umask would open them
    // to others; a file an earlier version left open is narrowed when opened.
    void theFileAndItsFolderAreTheOwnersAlone_data() {
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("a new file") << false;
        QTest::newRow("a file made open to others") << true;
    }
    void theFileAndItsFolderAreTheOwnersAlone() {
        QFETCH(bool, earlierFile);
        // The mask belongs to the whole process, so it applies on whichever thread the file is
        // made. It is set before the first operation, because the file does not exist until then,
        // and put back once the file is there.
        const mode_t previous = ::umask(022);
        Fixture f;
        if (earlierFile) {
            // Made under mask 022, the file is readable by others, and the next check confirms
            // that starting point. Version 0 marks it as a database without a schema, so the app
            // still creates its tables in it.
            RawFile(f.path(), true).execute("PRAGMA user_version = 0");
            QVERIFY(QFile::permissions(f.path()) & QFile::ReadOther);
        }
        awaitTask(f.db->upsertPantryItem(pantryRecord(flour)));
        ::umask(previous);
        QVERIFY(ownerOnly(f.path()));
        QVERIFY(ownerOnly(f.dirs.documentsPath()));
        // Narrowing the mode must not cost the user access: the row written above still reads
        // back.
        QCOMPARE(awaitTask(f.db->allPantryItems()), QList<DbPantryItem>{flour});
    }

    // A link where the file goes that SQLite cannot follow to a file of this
    // user's (a loop, another user's file) would fail every start: it is set
    // aside, the log says so, and a new database is made. What it led to is
    // left as it was.
    void aLinkThatCannotBeFollowedIsSetAside_data() {
        QTest::addColumn<bool>("loop");
        QTest::newRow("a loop of links") << true;
        QTest::newRow("a link to another user's file") << false;
    }
    void aLinkThatCannotBeFollowedIsSetAside() {
        QFETCH(bool, loop);
        Fixture f;
        QTemporaryDir outside;
        QString theirs;
        if (loop) {
            // QFile::link takes the target first and the link's name second. Here other.db points
            // at larderly.db and larderly.db back at other.db, so following either never ends.
            const QString other = QDir(f.dirs.documentsPath()).filePath("other.db");
            QVERIFY(QFile::link(f.path(), other));
            QVERIFY(QFile::link(other, f.path()));
        } else {
            // One this test may give away; else one of the system's.
            theirs = outside.filePath("theirs.db");
            QFile file(theirs);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("theirs") == 6);
            file.close();
            // Giving a file away takes root, so chown is tried only then. For an ordinary user, or
            // if it fails, the link leads to a system file that belongs to root.
            if (::getuid() != 0 || ::chown(QFile::encodeName(theirs).constData(), 65534, 65534) != 0)
                theirs = QStringLiteral("/etc/passwd");
            QVERIFY(QFile::link(theirs, f.path()));
        }
        // In the loop case there is no target: the path is empty, the bytes are empty and the
        // comparison at the end is skipped.
        const QByteArray before = fileBytes(theirs);
        // Must start before the first operation, since the link is only met, and the message only
        // logged, when the file is opened.
        LogCapture log;
        awaitTask(f.db->upsertPantryItem(pantryRecord(flour)));
        QCOMPARE(awaitTask(f.db->allPantryItems()), QList<DbPantryItem>{flour});
        QVERIFY(!QFileInfo(f.path()).isSymLink());
        // What carries the new name must still be a link: the link itself was renamed, neither
        // followed nor copied.
        QVERIFY(QFileInfo(f.path() + QStringLiteral(".unreadable")).isSymLink());
        QVERIFY2(log.contains(
                     QStringLiteral("[database] %1 is a link to no file of this user's; set aside as %1.unreadable, "
                                    "a new database made")
                         .arg(f.path())),
                 qPrintable(log.lines().join(u'\n')));
        if (!loop)
            QCOMPARE(fileBytes(theirs), before);
    }

    // Reads on a store with no rows answer with false or an empty list, not with an error.
    void newFileHasNothingStored() {
        Fixture f;
        QCOMPARE(awaitTask(f.db->hasBundledRecipes()), false);
        QCOMPARE(awaitTask(f.db->allImportedRecipes()), QList<DbRecipe>());
        QCOMPARE(awaitTask(f.db->allPantryItems()), QList<DbPantryItem>());
        QCOMPARE(awaitTask(f.db->allSavedRecipes()), QList<DbSavedRecipe>());
        QCOMPARE(awaitTask(f.db->allPreps()), QList<DbPrep>());
    }

    // Writes at least one row to each of the four tables, then reads them back through a second
    // connection, so the values must come from the file and not from memory.
    void secondOpenReadsRowsBack() {
        Fixture f;
        awaitTask(f.db->upsertPantryItem(pantryRecord(flour)));
        awaitTask(f.db->upsertPantryItem(pantryRecord(eggs)));
        awaitTask(f.db->insertSaved("chili"));
        awaitTask(f.db->upsertPrep(prepRecord(chili)));
        awaitTask(f.db->seedBundledRecipes({RecipesCompanion::insert("b1", "{}", "bundled")}));
        awaitTask(f.db->upsertImportedRecipe("mine", R"({"id":"mine"})"));
        f.reopen();

        auto pantry = awaitTask(f.db->allPantryItems());
        // allPantryItems is not held to any order here, so the rows are sorted by slug before the
        // comparison.
        std::sort(pantry.begin(), pantry.end(), [](auto& a, auto& b) { return a.slug < b.slug; });
        QCOMPARE(pantry, (QList<DbPantryItem>{eggs, flour}));
        QCOMPARE(awaitTask(f.db->allSavedRecipes()), QList<DbSavedRecipe>{{"chili"}});
        QCOMPARE(awaitTask(f.db->allPreps()), QList<DbPrep>{chili});
        // The built-in row b1 must not show up here: this read returns imported rows only, and
        // hasBundledRecipes answers for the others.
        QCOMPARE(awaitTask(f.db->allImportedRecipes()), (QList<DbRecipe>{{"mine", R"({"id":"mine"})", "imported"}}));
        QCOMPARE(awaitTask(f.db->hasBundledRecipes()), true);
    }

    // At version 1 opening creates nothing: the schema's own count of its
    // changes stays. (A version 1 file without the app's tables is not the
    // app's: tst_damageddatabase.)
    void versionOneRunsNoDdl() {
        Fixture f;
        QCOMPARE(awaitTask(f.db->allPantryItems()), QList<DbPantryItem>());
        // Closed before SQLite is asked, so nothing the first connection does can fall between the
        // two readings of the counter.
        f.db.reset();
        const QString before = f.raw().value("PRAGMA schema_version");
        f.reopen();
        QCOMPARE(awaitTask(f.db->allPantryItems()), QList<DbPantryItem>());
        f.db.reset();
        QCOMPARE(f.raw().value("PRAGMA schema_version"), before);
    }

    void unknownVersionIsRefusedAndLeftUntouched() {
        Fixture f;
        // The handle has not opened anything yet, so the folder may not be there, and SQLite can
        // create a file but not the folder it lies in.
        QDir().mkpath(f.dirs.documentsPath());
        // This connection is a temporary and closes at the end of the statement, so the app meets
        // a file at rest, and the bytes read next are its final ones.
        RawFile(f.path(), true)
            .execute("CREATE TABLE pantry_items (slug TEXT); INSERT INTO pantry_items VALUES ('x'); "
                     "PRAGMA user_version = 2");
        const QByteArray before = fileBytes(f.path());
        QVERIFY(!before.isEmpty());

        AppDatabase& db = *f.db;
        // Every operation runs against the same handle, so the refusal must hold for each call and
        // not only for the one that first tries to open the file.
        const std::vector<std::pair<const char*, std::function<void()>>> operations = {
            {"allPantryItems", [&] { awaitTask(db.allPantryItems()); }},
            {"upsertPantryItem", [&] { awaitTask(db.upsertPantryItem(pantryRecord(flour))); }},
            {"deletePantryItem", [&] { awaitTask(db.deletePantryItem("x")); }},
            {"seedPantryItems", [&] { awaitTask(db.seedPantryItems()); }},
            {"insertSaved", [&] { awaitTask(db.insertSaved("x")); }},
            {"deleteSaved", [&] { awaitTask(db.deleteSaved("x")); }},
            {"allSavedRecipes", [&] { awaitTask(db.allSavedRecipes()); }},
            {"upsertPrep", [&] { awaitTask(db.upsertPrep(prepRecord(chili))); }},
            {"allPreps", [&] { awaitTask(db.allPreps()); }},
            {"seedPreps", [&] { awaitTask(db.seedPreps()); }},
            {"upsertImportedRecipe", [&] { awaitTask(db.upsertImportedRecipe("x", "{}")); }},
            {"allImportedRecipes", [&] { awaitTask(db.allImportedRecipes()); }},
            {"hasBundledRecipes", [&] { awaitTask(db.hasBundledRecipes()); }},
            {"seedBundledRecipes",
             [&] { awaitTask(db.seedBundledRecipes({RecipesCompanion::insert("b", "{}", "bundled")})); }},
        };
        for (const auto& [name, operation] : operations) {
            try {
                operation();
                // The fourteen operations share one test run, so the message has to name the one
                // that got through.
                QFAIL(qPrintable(QStringLiteral("%1 succeeded on a version 2 file").arg(name)));
            } catch (const DatabaseException& error) {
                // The text is checked because the prepared pantry_items has only a slug column:
                // some operations would fail on it anyway, and that failure must not pass for a
                // refusal of the version.
                QVERIFY2(QString::fromUtf8(error.what()).contains("version 2"), error.what());
            }
        }
        // Closing lets all queued work finish before the bytes are compared, so a late write would
        // still be caught.
        f.db.reset();
        QCOMPARE(fileBytes(f.path()), before);
        QVERIFY(!QFile::exists(f.path() + "-journal"));
    }

    void neededQtyRoundTrips_data() {
        // Seven combinations of what was stored and what is sent. Absent, null and empty text are
        // three different requests: leave the column alone, write NULL, write "".
        QTest::addColumn<bool>("stored");    // a value was stored before (text "3 kg")
        QTest::addColumn<int>("slot");       // 0 absent, 1 present null, 2 present text
        QTest::addColumn<QString>("text");   // for slot 2
        QTest::addColumn<QString>("column"); // needed_qty as SQLite holds it afterwards
        QTest::newRow("new, null") << false << 1 << ""
                                   << "<null>";
        QTest::newRow("new, absent") << false << 0 << ""
                                     << "<null>";
        QTest::newRow("new, text") << false << 2 << "2 cups"
                                   << "2 cups";
        QTest::newRow("new, empty text is not null") << false << 2 << ""
                                                     << "";
        QTest::newRow("stored, null overwrites") << true << 1 << ""
                                                 << "<null>";
        // The one case where the old value survives: an upsert over a stored row changes only the
        // columns that are present in the record.
        QTest::newRow("stored, absent keeps") << true << 0 << ""
                                              << "3 kg";
        QTest::newRow("stored, text replaces") << true << 2 << "1 kg"
                                               << "1 kg";
    }
    void neededQtyRoundTrips() {
        QFETCH(bool, stored);
        QFETCH(int, slot);
        QFETCH(QString, text);
        QFETCH(QString, column);
        Fixture f;
        if (stored) {
            DbPantryItem before = flour;
            before.neededQty = QStringLiteral("3 kg");
            awaitTask(f.db->upsertPantryItem(pantryRecord(before)));
        }
        PantryItemsCompanion record = pantryRecord(flour);
        // reset() empties the outer optional, so the column is left out. Assigning a
        // std::optional<QString> fills the outer one, with an empty inner for slot 1, which means
        // NULL. Assigning a bare std::nullopt would give slot 0 again.
        if (slot == 0)
            record.neededQty.reset();
        else
            record.neededQty = slot == 1 ? std::optional<QString>() : std::optional<QString>(text);
        awaitTask(f.db->upsertPantryItem(record));

        const QList<DbPantryItem> rows = awaitTask(f.db->allPantryItems());
        QCOMPARE(rows.size(), 1);
        // "<null>" is the mark RawFile gives for NULL, so it stands for "no value" on the typed
        // side.
        QCOMPARE(rows[0].neededQty.has_value(), column != "<null>");
        if (rows[0].neededQty)
            QCOMPARE(*rows[0].neededQty, column);
        // Checked in SQLite as well, so that writing and reading cannot hide a shared mistake,
        // such as storing NULL as an empty text.
        QCOMPARE(f.raw().value("SELECT needed_qty FROM pantry_items"), column);
    }

    void upsertOfStoredKeyReplacesTheRow() {
        Fixture f;
        awaitTask(f.db->upsertPantryItem(pantryRecord(eggs)));
        awaitTask(f.db->upsertPrep(prepRecord(chili)));
        awaitTask(f.db->insertSaved("chili"));
        // Remembered because a delete followed by an insert would give the row a new rowid. An
        // unchanged one shows that the row was updated.
        const QString pantryRowid = f.raw().value("SELECT rowid FROM pantry_items");

        // Every column but the key differs from the stored row, and the needed quantity goes from
        // 12 to none, so a column missing from the update would show.
        const DbPantryItem newEggs{"eggs", "Free-range eggs", "dozen", 2, 7, std::nullopt};
        const DbPrep newChili{"chili", 8, 8, 5};
        awaitTask(f.db->upsertPantryItem(pantryRecord(newEggs)));
        awaitTask(f.db->upsertPrep(prepRecord(newChili)));
        // Saving an id that is already saved is no error and adds no second row.
        awaitTask(f.db->insertSaved("chili"));

        QCOMPARE(awaitTask(f.db->allPantryItems()), QList<DbPantryItem>{newEggs});
        QCOMPARE(awaitTask(f.db->allPreps()), QList<DbPrep>{newChili});
        QCOMPARE(awaitTask(f.db->allSavedRecipes()), QList<DbSavedRecipe>{{"chili"}});
        QCOMPARE(f.raw().value("SELECT rowid FROM pantry_items"), pantryRowid); // updated in place
    }

    void deleteByKey() {
        Fixture f;
        awaitTask(f.db->upsertPantryItem(pantryRecord(flour)));
        awaitTask(f.db->upsertPantryItem(pantryRecord(eggs)));
        awaitTask(f.db->insertSaved("a"));
        // The result is the number of rows removed: an unknown key gives 0 and is not an error.
        QCOMPARE(awaitTask(f.db->deletePantryItem("nope")), 0);
        QCOMPARE(awaitTask(f.db->deleteSaved("nope")), 0);
        QCOMPARE(awaitTask(f.db->deletePantryItem("flour")), 1);
        QCOMPARE(awaitTask(f.db->deleteSaved("a")), 1);
        QCOMPARE(awaitTask(f.db->allPantryItems()), QList<DbPantryItem>{eggs});
        QCOMPARE(awaitTask(f.db->allSavedRecipes()), QList<DbSavedRecipe>());
        // Keys are passed as they are: no trimming or case folding.
        awaitTask(f.db->insertSaved("Chili "));
        // The stored key has a capital and a trailing space, so this matches nothing and returns
        // 0.
        QCOMPARE(awaitTask(f.db->deleteSaved("chili")), 0);
    }

    void unawaitedWritesRunInIssueOrder_data() {
        QTest::addColumn<bool>("deleteLast");
        QTest::newRow("upsert then delete leaves no row") << true;
        QTest::newRow("delete then upsert leaves the row") << false;
    }
    void unawaitedWritesRunInIssueOrder() {
        QFETCH(bool, deleteLast);
        // The tasks below are dropped without being awaited, so a write must be queued by the call
        // itself. The read at the end is queued behind them and therefore sees their combined
        // result.
        Fixture f;
        if (deleteLast) {
            (void)f.db->upsertPantryItem(pantryRecord(flour));
            (void)f.db->deletePantryItem("flour");
        } else {
            (void)f.db->deletePantryItem("flour");
            (void)f.db->upsertPantryItem(pantryRecord(flour));
        }
        QCOMPARE(awaitTask(f.db->allPantryItems()).size(), deleteLast ? 0 : 1);
    }

    void manyInterleavedUnawaitedWrites() {
        Fixture f;
        // These two containers are a model changed in step with each call; at the end the database
        // must match them exactly.
        std::map<QString, DbPantryItem> pantry; // what the database must hold at the end
        std::set<QString> saved;
        for (int i = 0; i < 90; ++i) {
            // Thirteen slugs against a delete on every fifth turn make each slug both written and
            // deleted. For example, item-4 is deleted at i = 4 and written again at i = 17 with
            // count 17, 8 days left and needed quantity "17".
            const QString slug = QStringLiteral("item-%1").arg(i % 13);
            if (i % 5 == 4) {
                (void)f.db->deletePantryItem(slug);
                pantry.erase(slug);
            } else {
                const DbPantryItem item{slug,  QStringLiteral("Item %1").arg(i),
                                        "g",   i,
                                        i % 9, i % 2 ? std::optional<QString>(QString::number(i)) : std::nullopt};
                (void)f.db->upsertPantryItem(pantryRecord(item));
                pantry[slug] = item;
            }
            const QString id = QStringLiteral("r%1").arg(i % 7);
            // The model decides the call, so each id is switched in turn: r0 is inserted at i = 0,
            // deleted at i = 7 and inserted again at i = 14.
            if (saved.contains(id)) {
                (void)f.db->deleteSaved(id);
                saved.erase(id);
            } else {
                (void)f.db->insertSaved(id);
                saved.insert(id);
            }
            // Empties the table in the middle of the queue. Item-6, written earlier in this same
            // turn, goes too, and only writes from i = 46 on can survive. A purge run out of order
            // would remove later rows or leave earlier ones.
            if (i == 45) {
                (void)f.db->seedPantryItems();
                pantry.clear();
            }
        }
        // A copy of the built-in recipes issued last is seen whole by the next read.
        (void)f.db->seedBundledRecipes({RecipesCompanion::insert("b1", "{}", "bundled")});
        // The first wait in the test: 182 writes have been issued by now, two for each of the 90
        // turns, the purge and the copy.
        QVERIFY(awaitTask(f.db->hasBundledRecipes()));

        auto rows = awaitTask(f.db->allPantryItems());
        // The map below iterates in the same QString order, so after sorting the two lists can be
        // compared item by item.
        std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.slug < b.slug; });
        QList<DbPantryItem> expected;
        for (const auto& [slug, item] : pantry)
            expected << item;
        QCOMPARE(rows, expected);
        QStringList savedIds;
        for (const DbSavedRecipe& row : awaitTask(f.db->allSavedRecipes()))
            savedIds << row.recipeId;
        savedIds.sort();
        QCOMPARE(savedIds, QStringList(saved.begin(), saved.end()));
    }

    void missingRequiredSlotIsRefusedBeforeSql_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        // One row for each required slot. neededQty is not among them, since leaving it out is
        // allowed.
        for (const char* field : {"slug", "name", "unit", "count", "daysLeft"})
            QTest::addRow("pantry %s", field) << "pantry_items" << field;
        for (const char* field : {"recipeId", "totalPortions", "remaining", "daysLeft"})
            QTest::addRow("prep %s", field) << "preps" << field;
        for (const char* field : {"id", "jsonBlob", "source"})
            QTest::addRow("bundled recipe %s", field) << "recipes" << field;
    }
    void missingRequiredSlotIsRefusedBeforeSql() {
        QFETCH(QString, table);
        QFETCH(QString, field);
        Fixture f;
        std::function<void()> operation;
        AppDatabase& db = *f.db;
        if (table == "pantry_items") {
            // Starts from a complete record and empties only the slot named by the row, so the
            // refusal can have no other cause.
            PantryItemsCompanion r = pantryRecord(eggs);
            if (field == "slug")
                r.slug.reset();
            if (field == "name")
                r.name.reset();
            if (field == "unit")
                r.unit.reset();
            if (field == "count")
                r.count.reset();
            if (field == "daysLeft")
                r.daysLeft.reset();
            // The record is captured by value because it goes out of scope before the operation is
            // called below; the database outlives the call and is taken by reference.
            operation = [&db, r] { awaitTask(db.upsertPantryItem(r)); };
        } else if (table == "preps") {
            PrepsCompanion r = prepRecord(chili);
            if (field == "recipeId")
                r.recipeId.reset();
            if (field == "totalPortions")
                r.totalPortions.reset();
            if (field == "remaining")
                r.remaining.reset();
            if (field == "daysLeft")
                r.daysLeft.reset();
            operation = [&db, r] { awaitTask(db.upsertPrep(r)); };
        } else {
            RecipesCompanion r = RecipesCompanion::insert("b2", "{}", "bundled");
            if (field == "id")
                r.id.reset();
            if (field == "jsonBlob")
                r.jsonBlob.reset();
            if (field == "source")
                r.source.reset();
            // The valid first row must not go in either.
            operation = [&db, r] {
                awaitTask(db.seedBundledRecipes({RecipesCompanion::insert("b1", "{}", "bundled"), r}));
            };
        }
        try {
            operation();
            QFAIL("the record was accepted");
        } catch (const InvalidDataException& error) {
            // The message must name the slot as the record spells it, such as daysLeft, not as the
            // column does.
            QVERIFY2(QString::fromUtf8(error.what()).contains(field), error.what());
        }
        // Refused before any SQL: the file was not even opened.
        QVERIFY(!QFile::exists(f.path()));
        // The refusal leaves the handle usable: this read opens the file for the first time and
        // creates the schema, and the count after it shows that no part of the record was kept.
        QCOMPARE(awaitTask(f.db->hasBundledRecipes()), false);
        QCOMPARE(f.raw().value(QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringLiteral("0"));
    }

    void purgesEmptyTheirTable_data() {
        // The purges here are seedPantryItems and seedPreps, which empty their table and insert
        // nothing. Each is run on a table with rows and on one without, where it must simply
        // succeed.
        QTest::addColumn<bool>("pantry"); // else preps
        QTest::addColumn<bool>("filled");
        QTest::newRow("pantry, empty") << true << false;
        QTest::newRow("pantry, filled") << true << true;
        QTest::newRow("preps, empty") << false << false;
        QTest::newRow("preps, filled") << false << true;
    }
    void purgesEmptyTheirTable() {
        QFETCH(bool, pantry);
        QFETCH(bool, filled);
        Fixture f;
        // Either the purged table is filled or both are empty; the other table keeps its rows.
        if (filled) {
            for (const DbPantryItem& item : {flour, eggs})
                awaitTask(f.db->upsertPantryItem(pantryRecord(item)));
            for (const DbPrep& prep : {chili, DbPrep{"soup", 4, 4, 4}})
                awaitTask(f.db->upsertPrep(prepRecord(prep)));
        }
        if (pantry)
            awaitTask(f.db->seedPantryItems());
        else
            awaitTask(f.db->seedPreps());
        // Two rows went into each table when filled. The purged one must drop to 0 and the other
        // must stay at this number.
        const qsizetype kept = filled ? 2 : 0;
        QCOMPARE(awaitTask(f.db->allPantryItems()).size(), pantry ? 0 : kept);
        QCOMPARE(awaitTask(f.db->allPreps()).size(), pantry ? kept : 0);
    }

    // The record of a one-time purge is written with it, in the database, and a
    // recorded purge never runs again; asking writes nothing. A table is never
    // emptied for want of a record: rows there were written after an earlier
    // version's purge, and are kept.
    void oneTimePurgesAreRecordedWithTheRows_data() {
        QTest::addColumn<bool>("pantry"); // else preps
        QTest::addColumn<bool>("filled"); // rows an earlier version wrote, no record
        QTest::newRow("pantry, new store") << true << false;
        QTest::newRow("pantry, a store made before") << true << true;
        QTest::newRow("preps, new store") << false << false;
        QTest::newRow("preps, a store made before") << false << true;
    }
    void oneTimePurgesAreRecordedWithTheRows() {
        QFETCH(bool, pantry);
        QFETCH(bool, filled);
        Fixture f;
        // The table under test and the other one, so each run also shows that a record for one
        // says nothing about the other.
        const auto table = pantry ? AppDatabase::PurgedTable::PantryItems : AppDatabase::PurgedTable::Preps;
        const auto other = pantry ? AppDatabase::PurgedTable::Preps : AppDatabase::PurgedTable::PantryItems;
        const auto fill = [&](const DbPantryItem& item, const DbPrep& prep) {
            awaitTask(f.db->upsertPantryItem(pantryRecord(item)));
            awaitTask(f.db->upsertPrep(prepRecord(prep)));
        };
        const auto counts = [&] {
            return QList<qsizetype>{awaitTask(f.db->allPantryItems()).size(), awaitTask(f.db->allPreps()).size()};
        };
        // The number of rows each table holds before the purge is asked for: one if an earlier
        // version wrote some, else none.
        const qsizetype stored = filled ? 1 : 0;
        if (filled)
            fill(flour, chili);
        // Asking must not create the purges table, which the next line looks for directly in the
        // schema.
        QCOMPARE(awaitTask(f.db->hasPurged(table)), false);
        QCOMPARE(f.raw().value("SELECT count(*) FROM sqlite_master WHERE name = 'purges'"), QStringLiteral("0"));

        // Returns the number of rows it found and kept, not of rows removed: 1 for the filled
        // store, whose counts stay at 1, and 0 for a new one.
        QCOMPARE(awaitTask(f.db->purgeOnce(table)), std::int64_t(stored));
        QCOMPARE(counts(), (QList<qsizetype>{stored, stored}));
        QCOMPARE(awaitTask(f.db->hasPurged(table)), true);
        QCOMPARE(awaitTask(f.db->hasPurged(other)), false);

        // Rows written after the record must outlive both a restart and a second request. The
        // reopening proves that the record is read from the file.
        fill(eggs, DbPrep{"soup", 4, 4, 4});
        f.reopen();
        QCOMPARE(awaitTask(f.db->purgeOnce(table)), std::int64_t(0)); // recorded: nothing happens
        // Each table has gained just the row written above: 2 rows where the store was filled
        // before, otherwise 1.
        QCOMPARE(counts(), (QList<qsizetype>{stored + 1, stored + 1}));
        // A single record after two requests, under the table's name in SQLite, and none for the
        // other table.
        QCOMPARE(f.raw().column("SELECT table_name FROM purges"),
                 QStringList{pantry ? QStringLiteral("pantry_items") : QStringLiteral("preps")});
    }

    void seedBundledReplacesBundledRowsOnly() {
        Fixture f;
        awaitTask(f.db->upsertImportedRecipe("mine", "{}"));
        QCOMPARE(awaitTask(f.db->hasBundledRecipes()), false); // imported rows do not count
        // The old row has an id that the next list does not contain, so it can only disappear if
        // the built-in rows are cleared first.
        awaitTask(f.db->seedBundledRecipes({RecipesCompanion::insert("old", "{}", "bundled")}));
        // The ids are out of alphabetical order on purpose: the check at the end can then tell
        // list order from sorted order.
        awaitTask(f.db->seedBundledRecipes({RecipesCompanion::insert("c", "{\"n\":1}", "bundled"),
                                            RecipesCompanion::insert("a", "{\"n\":2}", "bundled"),
                                            RecipesCompanion::insert("b", "{\"n\":3}", "bundled")}));
        QCOMPARE(awaitTask(f.db->hasBundledRecipes()), true);
        QCOMPARE(awaitTask(f.db->allImportedRecipes()), (QList<DbRecipe>{{"mine", "{}", "imported"}}));
        // Inserted in list order, the old built-in row gone.
        QCOMPARE(f.raw().column("SELECT id FROM recipes WHERE source = 'bundled' ORDER BY rowid"),
                 (QStringList{"c", "a", "b"}));
    }

    void seedBundledRollsBackOnConflict_data() {
        QTest::addColumn<QStringList>("ids");
        // The clash comes at the third row, after the old built-in rows were removed and two new
        // ones inserted, so there is real work to undo.
        QTest::newRow("same id twice") << QStringList{"n1", "n2", "n1"};
        // Imported rows are not cleared before the copy, so an id in use there still blocks a
        // built-in one.
        QTest::newRow("id stored as imported") << QStringList{"n1", "mine"};
        // The stored b1 is no obstacle, as it is removed first; it is the second b1 in the list
        // that clashes.
        QTest::newRow("id of a built-in row twice") << QStringList{"b1", "b1"};
    }
    void seedBundledRollsBackOnConflict() {
        QFETCH(QStringList, ids);
        Fixture f;
        awaitTask(f.db->seedBundledRecipes({RecipesCompanion::insert("b1", "{\"v\":1}", "bundled"),
                                            RecipesCompanion::insert("b2", "{\"v\":2}", "bundled")}));
        awaitTask(f.db->upsertImportedRecipe("mine", "{}"));
        // Includes the rowid, so rows deleted and inserted again with the same content could still
        // be told from rows that a rollback restored.
        const QString everything = "SELECT rowid, id, json_blob, source FROM recipes ORDER BY rowid";
        const QList<QStringList> before = f.raw().rows(everything);

        QList<RecipesCompanion> rows;
        for (const QString& id : ids)
            rows << RecipesCompanion::insert(id, "{\"new\":true}", "bundled");
        try {
            awaitTask(f.db->seedBundledRecipes(rows));
            QFAIL("the copy succeeded");
        } catch (const DatabaseException& error) {
            // The text shows that the copy failed on the key itself and not for some unrelated
            // reason.
            QVERIFY2(QString::fromUtf8(error.what()).contains("UNIQUE constraint failed: recipes.id"), error.what());
        }
        // All or nothing: b1 and b2 are back with their old JSON, the imported row is untouched
        // and no new row remains.
        QCOMPARE(f.raw().rows(everything), before);
        // The connection is free again afterwards.
        QCOMPARE(awaitTask(f.db->hasBundledRecipes()), true);
    }

    void importedUpsertTakesOverBuiltInRow() {
        Fixture f;
        // Two built-in rows, of which only a is imported over; b shows that the others are left
        // alone.
        awaitTask(f.db->seedBundledRecipes(
            {RecipesCompanion::insert("a", "{\"old\":1}", "bundled"), RecipesCompanion::insert("b", "{}", "bundled")}));
        // An import wins over a built-in recipe with the same id instead of failing, whereas a
        // built-in copy that meets an imported id is rolled back.
        awaitTask(f.db->upsertImportedRecipe("a", "{\"new\":1}"));
        QCOMPARE(awaitTask(f.db->allImportedRecipes()), (QList<DbRecipe>{{"a", "{\"new\":1}", "imported"}}));
        // There is still one row for a, now with source imported, so it no longer counts as
        // built-in and a later copy of the built-in recipes will not clear it.
        QCOMPARE(f.raw().rows("SELECT id, source FROM recipes ORDER BY id"),
                 (QList<QStringList>{{"a", "imported"}, {"b", "bundled"}}));
    }
};

QTEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_appdatabase.moc"
