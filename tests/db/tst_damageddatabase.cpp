// A database file the app cannot use as it is, met at start: a damaged one
// (random bytes, cut in half, a zeroed header, tables of another shape) is
// set aside with its bytes and what can still be read of it is carried over to
// a new file that the start goes on with; one a newer version made, or one
// that cannot be read (itself or through a link), is left as it is. Each time
// the user is told what happened, once, and a change made afterwards is
// stored, or fails naming the same cause. And the first start's purges do
// not run again on the new file.

#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "state/pantrycontroller.h"
#include "state/prepcontroller.h"
#include "state/saveproblems.h"

#include "awaittask.h"
#include "logcapture.h"
#include "testsupport.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void executeSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    char* error = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("test SQL failed: %s", error ? error : sqlite3_errmsg(db));
    sqlite3_close(db);
}

// While it lives, this thread and the threads it starts (the database's
// worker) are held to files' rights as any user but root is: a test run as
// root loses the two capabilities that read past them, and gets them back.
class HeldToFileRights {
public:
    HeldToFileRights() {
        if (::getuid() != 0)
            return;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            qFatal("capget failed");
        __user_cap_data_struct held[2] = {m_saved[0], m_saved[1]};
        held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (::syscall(SYS_capset, &m_header, held) != 0)
            qFatal("capset failed");
        m_held = true;
    }
    ~HeldToFileRights() {
        if (m_held)
            (void)::syscall(SYS_capset, &m_header, m_saved);
    }
    HeldToFileRights(const HeldToFileRights&) = delete;
    HeldToFileRights& operator=(const HeldToFileRights&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_held = false;
};

PantryItemsCompanion pantryRecord(const QString& slug) {
    return {slug, QStringLiteral("Item ") + slug, QStringLiteral("pcs"), 2, 5, std::nullopt, std::nullopt};
}

struct Stored {
    qsizetype pantryItems = 0;
    qsizetype savedRecipes = 0;
    qsizetype preps = 0;
    qsizetype importedRecipes = 0;
    friend bool operator==(const Stored&, const Stored&) = default;
};

Stored storedIn(AppDatabase& db) {
    return {awaitTask(db.allPantryItems()).size(), awaitTask(db.allSavedRecipes()).size(),
            awaitTask(db.allPreps()).size(), awaitTask(db.allImportedRecipes()).size()};
}

// A store in use: 12 pantry items, 2 saved recipes, 1 prep and 1 imported
// recipe, the purges recorded; the built-in recipes, written last, fill the
// second half of the file, and the imported one comes after them.
void fillStore(AppDatabase& db) {
    awaitTask(db.purgeOnce(AppDatabase::PurgedTable::PantryItems));
    awaitTask(db.purgeOnce(AppDatabase::PurgedTable::Preps));
    for (int i = 0; i < 12; ++i)
        awaitTask(db.upsertPantryItem(pantryRecord(QStringLiteral("item-%1").arg(i))));
    awaitTask(db.insertSaved(QStringLiteral("curry")));
    awaitTask(db.insertSaved(QStringLiteral("soup")));
    awaitTask(db.upsertPrep({QStringLiteral("curry"), 6, 4, 3, std::nullopt}));
    QList<RecipesCompanion> bundled;
    for (int i = 0; i < 40; ++i)
        bundled << RecipesCompanion::insert(
            QStringLiteral("b%1").arg(i), QStringLiteral("{\"steps\":\"%1\"}").arg(QString(2000, QChar(u'a' + i % 26))),
            QStringLiteral("bundled"));
    awaitTask(db.seedBundledRecipes(bundled));
    awaitTask(db.upsertImportedRecipe(QStringLiteral("mine"), QStringLiteral("{\"id\":\"mine\"}")));
}

// The set-aside files beside the database.
QStringList keptAside(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("larderly.db.unreadable*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

struct Store {
    TempAppDirectories dirs;
    QTemporaryDir outside;
    std::unique_ptr<AppDatabase> db;

    Store() {
        QVERIFY(QDir().mkpath(dirs.documentsPath()));
        open();
    }
    [[nodiscard]] QString path() const { return QDir(dirs.documentsPath()).filePath("larderly.db"); }
    void open() { db = std::make_unique<AppDatabase>(openConnection(dirs)); }
};

// The file whose bytes must be kept (the link's target for a link), and its bytes.
struct Damaged {
    QString path;
    QByteArray bytes;
};

// Makes the store's file what the row names.
Damaged damage(Store& store, const QString& how) {
    const QString path = store.path();
    QByteArray bytes = fileBytes(path);
    if (how.startsWith(u"random bytes")) {
        QRandomGenerator random(67);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
    } else if (how == u"cut in half") {
        bytes = bytes.left(bytes.size() / 2);
    } else if (how == u"zeroed header") {
        bytes = QByteArray(100, '\0') + bytes.mid(100);
    } else if (how == u"wrong table shape") {
        // A column more in the pantry (its rows still fit), one fewer in the preps (theirs do not).
        executeSql(path, "ALTER TABLE pantry_items ADD COLUMN note TEXT; "
                         "CREATE TABLE p (recipe_id TEXT NOT NULL, total_portions INTEGER NOT NULL, remaining "
                         "INTEGER NOT NULL, PRIMARY KEY (recipe_id)); "
                         "INSERT INTO p SELECT recipe_id, total_portions, remaining FROM preps; "
                         "DROP TABLE preps; ALTER TABLE p RENAME TO preps;");
        return {path, fileBytes(path)};
    } else if (how == u"a newer version") {
        executeSql(path, "PRAGMA user_version = 2");
        return {path, fileBytes(path)};
    } else if (how == u"an unreadable file") {
        ::chmod(QFile::encodeName(path).constData(), 0);
        return {path, bytes};
    } else if (how == u"a link to an unreadable file") {
        const QString target = store.outside.filePath("elsewhere.db");
        QFile::rename(path, target);
        ::chmod(QFile::encodeName(target).constData(), 0);
        QFile::link(target, path);
        return {target, bytes};
    }
    writeBytes(path, bytes);
    if (how.endsWith(u"in a folder that cannot be written"))
        ::chmod(QFile::encodeName(store.dirs.documentsPath()).constData(), 0500);
    return {path, bytes};
}

// Its bytes now, readable again (and its folder writable).
QByteArray bytesNow(const Damaged& damaged) {
    ::chmod(QFile::encodeName(QFileInfo(damaged.path).absolutePath()).constData(), 0700);
    ::chmod(QFile::encodeName(damaged.path).constData(), 0600);
    return fileBytes(damaged.path);
}

const QString recoveredAll =
    QStringLiteral("Your saved data could not be read. It was kept as larderly.db.unreadable; nothing in it could be "
                   "recovered.");
const QString newerNotice = QStringLiteral("Your saved data was made by a newer version of Larderly. This version "
                                           "can't read it, and changes won't be saved.");
const QString notSetAsideNotice = QStringLiteral("Your saved data can't be read, and it could not be set aside. "
                                                 "Changes won't be saved.");
const QString unreadableNotice = QStringLiteral("Your saved data can't be read: the app isn't allowed to open its "
                                                "file. Changes won't be saved.");

} // namespace

class TestDamagedDatabase : public QObject {
    Q_OBJECT

private slots:
    void aDamagedFileIsSetAsideAndTheStartGoesOn_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("keptAs");       // empty: nothing set aside, the file left as it was
        QTest::addColumn<QList<int>>("recovered"); // pantry items, saved, preps, imported recipes
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("changeFails"); // the bar's message for a change; empty: stored
        QTest::addColumn<int>("earlier");         // files set aside by earlier starts

        QTest::newRow("random bytes") << "random bytes"
                                      << "larderly.db.unreadable" << QList<int>{0, 0, 0, 0} << recoveredAll << "" << 0;
        QTest::newRow("cut in half")
            << "cut in half"
            << "larderly.db.unreadable" << QList<int>{12, 2, 1, 0}
            << "Your saved data could not be read. It was kept as larderly.db.unreadable; 12 pantry items, 2 saved "
               "recipes and 1 prep were recovered."
            << "" << 0;
        QTest::newRow("zeroed header") << "zeroed header"
                                       << "larderly.db.unreadable" << QList<int>{0, 0, 0, 0} << recoveredAll << "" << 0;
        QTest::newRow("wrong table shape")
            << "wrong table shape"
            << "larderly.db.unreadable" << QList<int>{12, 2, 0, 1}
            << "Your saved data could not be read. It was kept as larderly.db.unreadable; 12 pantry items, 2 saved "
               "recipes and 1 imported recipe were recovered."
            << "" << 0;
        QTest::newRow("a newer version") << "a newer version"
                                         << "" << QList<int>{} << newerNotice
                                         << "Couldn't save your changes: a newer version of Larderly made your saved "
                                            "data"
                                         << 0;
        QTest::newRow("an unreadable file") << "an unreadable file"
                                            << "" << QList<int>{} << unreadableNotice
                                            << "Couldn't save your changes: your saved data can't be read" << 0;
        QTest::newRow("a link to an unreadable file")
            << "a link to an unreadable file"
            << "" << QList<int>{} << unreadableNotice << "Couldn't save your changes: your saved data can't be read"
            << 0;

        // With nowhere to make a new file, the damaged one stays where it is.
        QTest::newRow("random bytes in a folder that cannot be written")
            << "random bytes in a folder that cannot be written"
            << "" << QList<int>{} << notSetAsideNotice << "Couldn't save your changes: your saved data can't be read"
            << 0;
        // The three newest set aside are kept, as the preferences' are.
        QTest::newRow("random bytes, three set aside before")
            << "random bytes"
            << "larderly.db.unreadable.4" << QList<int>{0, 0, 0, 0}
            << "Your saved data could not be read. It was kept as larderly.db.unreadable.4; nothing in it could be "
               "recovered."
            << "" << 3;
    }
    void aDamagedFileIsSetAsideAndTheStartGoesOn() {
        QFETCH(QString, how);
        QFETCH(QString, keptAs);
        QFETCH(QList<int>, recovered);
        QFETCH(QString, notice);
        QFETCH(QString, changeFails);
        QFETCH(int, earlier);
        Store store;
        fillStore(*store.db);
        store.db.reset();
        const Damaged damaged = damage(store, how);
        QVERIFY(!damaged.bytes.isEmpty());
        const bool link = QFileInfo(store.path()).isSymLink();
        QStringList asides{keptAs};
        for (int n = 1; n <= earlier; ++n) {
            const QString name =
                n == 1 ? QStringLiteral("larderly.db.unreadable") : QStringLiteral("larderly.db.unreadable.%1").arg(n);
            QVERIFY(writeBytes(QDir(store.dirs.documentsPath()).filePath(name), "earlier"));
            if (n > earlier + 1 - 3)
                asides.prepend(name);
        }
        std::sort(asides.begin(), asides.end());

        // A start: what the user is told, what the new file holds, and a change.
        const auto start = [&](const QString& told) {
            const HeldToFileRights rights;
            store.open();
            QCOMPARE(SaveProblems::noticeFor(awaitTask(store.db->openingReport())), told);
            if (!changeFails.isEmpty()) {
                try {
                    awaitTask(store.db->upsertPantryItem(pantryRecord(QStringLiteral("new"))));
                    QFAIL("the change was stored");
                } catch (const DatabaseException& error) {
                    QCOMPARE(SaveProblems::messageFor(error.saveFailure()), changeFails);
                }
            }
            store.db.reset();
        };
        start(notice);
        if (changeFails.isEmpty()) {
            store.open();
            const Stored carried{recovered[0], recovered[1], recovered[2], recovered[3]};
            QCOMPARE(storedIn(*store.db), carried);
            QVERIFY(awaitTask(store.db->hasPurged(AppDatabase::PurgedTable::PantryItems)));
            QVERIFY(awaitTask(store.db->hasPurged(AppDatabase::PurgedTable::Preps)));
            awaitTask(store.db->upsertPantryItem(pantryRecord(QStringLiteral("new"))));
            store.db.reset();
        }

        // Set aside with its bytes, beside a new file; or left as it was.
        const QString folder = store.dirs.documentsPath();
        if (keptAs.isEmpty()) {
            QCOMPARE(keptAside(folder), QStringList());
            QCOMPARE(QFileInfo(store.path()).isSymLink(), link);
        } else {
            // Nothing else left beside them: no journal, no half-made file.
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{"larderly.db"} + asides);
            QCOMPARE(fileBytes(QDir(folder).filePath(keptAs)), damaged.bytes);
            QVERIFY(QFileInfo(store.path()).isFile());
        }

        // The next start tells nothing more when it was mended, and the change is there.
        start(changeFails.isEmpty() ? QString() : notice);
        if (changeFails.isEmpty()) {
            store.open();
            const QList<DbPantryItem> items = awaitTask(store.db->allPantryItems());
            QCOMPARE(items.size(), recovered[0] + 1);
            QVERIFY(std::any_of(items.begin(), items.end(), [](const auto& item) { return item.slug == "new"; }));
            QCOMPARE(keptAside(folder), asides);
        } else {
            QCOMPARE(bytesNow(damaged), damaged.bytes);
        }
    }

    // The installation is not new: the pantry and the preps come back as they
    // were carried over, and no one-time purge runs on them.
    void theFirstStartPurgesDoNotRunOnTheNewFile() {
        Store store;
        fillStore(*store.db);
        store.db.reset();
        damage(store, QStringLiteral("cut in half"));
        store.open();
        LogCapture log;
        PantryController pantry(*store.db);
        PrepController preps(*store.db);
        QVERIFY(waitUntil([&] { return pantry.isLoaded() && preps.isLoaded(); }));
        QCOMPARE(pantry.items().size(), 12);
        QCOMPARE(preps.preps().size(), 1);
        QCOMPARE(log.startingWith(QStringLiteral("PantryController: the one-time purge")), QStringList());
        QCOMPARE(log.startingWith(QStringLiteral("PrepController: the one-time purge")), QStringList());
        store.db->finishQueuedWork();
        drainPostedEvents();
    }
};

QTEST_GUILESS_MAIN(TestDamagedDatabase)
#include "tst_damageddatabase.moc"
