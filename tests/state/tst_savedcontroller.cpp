// Saved recipes: the set mirrors the saved_recipes table write by write, loads it
// at start, keeps changes made before the load, and shrugs off a broken database.

#include "state/savedcontroller.h"

#include "dbfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reads the ids straight from the table, past the controller, so a test can tell what was stored
// from what is only in memory. They are sorted, so expected lists must be in alphabetical order.
QStringList storedIds(AppDatabase& database) {
    QStringList ids;
    for (const DbSavedRecipe& row : awaitTask(database.allSavedRecipes()))
        ids.append(row.recipeId);
    ids.sort();
    return ids;
}

// Waits for each insert, so the rows are in place before a controller is built. It must run before
// the worker is held, or the wait could not end.
void seed(AppDatabase& database, const QStringList& ids) {
    for (const QString& id : ids)
        awaitTask(database.insertSaved(id));
}

} // namespace

// Each test builds its own database fixture and controller, so no rows or signal counts carry over
// from one test or data row to the next.
class TestSavedController : public QObject {
    Q_OBJECT

private slots:
    void loadsTheTable() {
        DbFixture f;
        seed(*f.database, {"a", "b"});
        SavedController saved(*f.database);
        QSignalSpy changed(&saved, &SavedController::loadedChanged);
        // A fast worker can answer before the constructor returns; otherwise the
        // rows are not there until the load completes, with one notification.
        const bool loadedAtOnce = saved.isLoaded();
        if (!loadedAtOnce)
            QVERIFY(!saved.isSaved(QStringLiteral("a")));
        QVERIFY(waitUntil([&] { return saved.isLoaded(); }));
        // The spy is connected after the constructor, so a load that ended inside it leaves a
        // count of 0.
        QCOMPARE(changed.count(), loadedAtOnce ? 0 : 1);
        QCOMPARE(saved.ids(), (QStringList{"a", "b"}));
        QVERIFY(!saved.isSaved(QStringLiteral("c")));
    }

    void changes_data() {
        QTest::addColumn<QStringList>("actions"); // "toggle|id" or "add|id"
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("notifications");
        QTest::newRow("toggle twice returns to the start")
            << QStringList{"toggle|c", "toggle|c"} << QStringList{"a"} << 2;
        QTest::newRow("toggle unsaves a saved id") << QStringList{"toggle|a"} << QStringList{} << 1;
        QTest::newRow("add of a saved id does nothing") << QStringList{"add|a"} << QStringList{"a"} << 0;
        // The first add changes the set from a to a, c and notifies; the second finds c there and
        // stays silent, hence 1.
        QTest::newRow("add of a new id saves it") << QStringList{"add|c", "add|c"} << QStringList{"a", "c"} << 1;
    }

    void changes() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, ids);
        QFETCH(int, notifications);
        DbFixture f;
        seed(*f.database, {"a"});
        SavedController saved(*f.database);
        // Attached before the wait for the load, so the tester can also check the model changes
        // the load makes.
        QAbstractItemModelTester tester(saved.recipeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(waitUntil([&] { return saved.isLoaded(); }));
        // Created only once the load is done, so the count covers the actions alone.
        QSignalSpy changed(&saved, &SavedController::idsChanged);
        for (const QString& action : actions) {
            const QStringList parts = action.split(QLatin1Char('|'));
            if (parts[0] == QLatin1String("toggle"))
                saved.toggle(parts[1]);
            else
                saved.add(parts[1]);
        }
        QCOMPARE(saved.ids(), ids);
        QCOMPARE(saved.recipeModel()->rowCount(), ids.size());
        for (int row = 0; row < ids.size(); ++row)
            QCOMPARE(saved.recipeModel()->rows().at(row).recipeId, ids.at(row));
        QCOMPARE(changed.count(), notifications);
        // The same list is expected from memory and from the table, so a change that skipped its
        // write fails here.
        QCOMPARE(storedIds(*f.database), ids);
    }

    void changesBeforeTheLoadAreKept() {
        DbFixture f;
        seed(*f.database, {"a", "b"});
        // Taken after seeding and before the controller exists, so the load cannot finish until
        // the release below.
        const auto hold = f.holdWorker();
        SavedController saved(*f.database);
        // The user sees nothing saved yet: saving "a" again, saving "c", and
        // saving then unsaving "d" must neither lose nor double anything.
        saved.toggle(QStringLiteral("a"));
        saved.add(QStringLiteral("c"));
        saved.toggle(QStringLiteral("d"));
        saved.toggle(QStringLiteral("d"));
        QVERIFY(!saved.isLoaded());
        hold->release();
        QVERIFY(waitUntil([&] { return saved.isLoaded(); }));
        // The early toggle of "a" counts as a save because the set was still empty, so it merges
        // with the stored row instead of removing it; "b" comes from the table and "d" cancels
        // out.
        QCOMPARE(saved.ids(), (QStringList{"a", "b", "c"}));
        QCOMPARE(storedIds(*f.database), (QStringList{"a", "b", "c"}));
    }

    void aBrokenDatabaseLeavesNothingSavedQuietly() {
        DbFixture f;
        f.spoilFile();
        LogCapture log;
        SavedController saved(*f.database);
        QSignalSpy changed(&saved, &SavedController::loadedChanged);
        QVERIFY(waitUntil([&] { return saved.isLoaded(); }));
        QCOMPARE(changed.count(), 1);
        QVERIFY(saved.ids().isEmpty());
        QVERIFY(log.lines().filter(QStringLiteral("SavedController")).isEmpty());
    }

    void aFailedWriteIsLogged() {
        DbFixture f;
        SavedController saved(*f.database);
        QVERIFY(waitUntil([&] { return saved.isLoaded(); }));
        // Set after the load, so the toggle's write is what fails.
        f.refuseWrites(QStringLiteral("saved_recipes"));
        LogCapture log;
        saved.toggle(QStringLiteral("a"));
        QVERIFY(waitUntil(
            [&] { return !log.lines().filter(QStringLiteral("SavedController: persist failed (")).isEmpty(); }));
        // The failed write is not rolled back in memory: the id stays saved for this session.
        QVERIFY(saved.isSaved(QStringLiteral("a")));
    }
};

QTEST_GUILESS_MAIN(TestSavedController)
#include "tst_savedcontroller.moc"
