// Preps: portions eaten and added, the order of active preps, the one-time
// purge, changes made before the load, and failures of the database.

#include "state/prepcontroller.h"

#include "dbfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

QString describe(const Prep& p) {
    return QStringLiteral("%1:%2/%3:%4").arg(p.recipeId).arg(p.remaining).arg(p.totalPortions).arg(p.daysLeft);
}

QStringList describe(const QList<Prep>& preps) {
    QStringList lines;
    for (const Prep& p : preps)
        lines.append(describe(p));
    return lines;
}

QStringList storedRows(AppDatabase& database) {
    QStringList lines;
    for (const DbPrep& row : awaitTask(database.allPreps()))
        lines.append(describe(Prep{row.recipeId, int(row.totalPortions), int(row.remaining), int(row.daysLeft)}));
    lines.sort();
    return lines;
}

// Preps as "id:remaining/total:days"; `recorded`: the purge is recorded as this
// version records it (a later start), else the store is one an earlier version
// made (no record).
void seed(DbFixture& f, const QStringList& preps, bool recorded = true) {
    for (const QString& text : preps) {
        const QStringList p = text.split(QRegularExpression("[:/]"));
        PrepsCompanion row;
        row.recipeId = p[0];
        row.remaining = p[1].toInt();
        row.totalPortions = p[2].toInt();
        row.daysLeft = p[3].toInt();
        awaitTask(f.database->upsertPrep(row));
    }
    if (recorded)
        awaitTask(f.database->purgeOnce(AppDatabase::PurgedTable::Preps));
}

} // namespace

class TestPrepController : public QObject {
    Q_OBJECT

private slots:
    // Shutting down while the first load is still under way: the load must not
    // reach the database once the controller and the database are gone.
    void teardownDuringFirstLoad() {
        DbFixture f;
        LogCapture log;
        auto controller = std::make_unique<PrepController>(*f.database);
        controller.reset();
        f.database.reset(); // finishes the queued purge, which resumes the load
        QVERIFY(drainPostedEvents());
        // The load ended where it resumed: no log line.
        QVERIFY(log.lines().isEmpty());
    }

    void eatAndAdd_data() {
        QTest::addColumn<QStringList>("actions"); // "eat|id" or "add|id"
        QTest::addColumn<QString>("prep");        // the curry prep afterwards
        QTest::addColumn<int>("notifications");
        QTest::newRow("eating the last portion keeps the prep at 0") << QStringList{"eat|curry"} << "curry:0/4:2" << 1;
        QTest::newRow("nothing left to eat changes nothing")
            << QStringList{"eat|curry", "eat|curry"} << "curry:0/4:2" << 1;
        QTest::newRow("adding below the total") << QStringList{"add|curry", "add|curry"} << "curry:3/4:2" << 2;
        QTest::newRow("adding to a full prep grows it")
            << QStringList{"add|curry", "add|curry", "add|curry", "add|curry"} << "curry:5/5:2" << 4;
        QTest::newRow("a recipe without a prep gets none") << QStringList{"eat|stew", "add|stew"} << "curry:1/4:2" << 0;
    }

    void eatAndAdd() {
        QFETCH(QStringList, actions);
        QFETCH(QString, prep);
        QFETCH(int, notifications);
        DbFixture f;
        seed(f, {"curry:1/4:2"});
        PrepController preps(*f.database);
        QAbstractItemModelTester tester(preps.prepModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(waitUntil([&] { return preps.isLoaded(); }));
        QSignalSpy changed(&preps, &PrepController::prepsChanged);
        for (const QString& action : actions) {
            const QStringList p = action.split(QLatin1Char('|'));
            if (p[0] == QLatin1String("eat"))
                preps.markEaten(p[1]);
            else
                preps.addPrep(p[1]);
        }
        QCOMPARE(describe(preps.preps()), QStringList{prep});
        QCOMPARE(preps.prepModel()->rows(), preps.preps());
        QCOMPARE(changed.count(), notifications);
        QCOMPARE(storedRows(*f.database), QStringList{prep});
    }

    void activeOrder() {
        DbFixture f;
        seed(f, {"a:2/4:3", "b:1/2:1", "c:0/3:0", "d:3/3:2", "e:1/1:1"});
        PrepController preps(*f.database);
        QVERIFY(waitUntil([&] { return preps.isLoaded(); }));
        QStringList active;
        for (const Prep& p : preps.active())
            active.append(p.recipeId);
        // b and e share 1 day left; their order is the table's.
        QCOMPARE(active.size(), 4);
        QVERIFY(active.mid(0, 2).contains("b") && active.mid(0, 2).contains("e"));
        QCOMPARE(active.mid(2), (QStringList{"d", "a"}));

        preps.markEaten(QStringLiteral("b"));
        QVERIFY(!preps.active().contains(*preps.byRecipeId(QStringLiteral("b"))));
        QCOMPARE(preps.preps().size(), 5);
    }

    // A new installation's table is empty: its purge is recorded, once. Rows
    // in a table whose purge is not recorded (a store an earlier version made)
    // were written after that version's purge: they are kept, with a log line.
    void theFirstStartRecordsThePurge_data() {
        QTest::addColumn<QStringList>("stored"); // by an earlier version, no purge recorded
        QTest::addColumn<QStringList>("log");
        QTest::newRow("a new store") << QStringList{} << QStringList{};
        QTest::newRow("a store made before")
            << QStringList{"curry:1/4:2", "stew:0/2:1"}
            << QStringList{"PrepController: the one-time purge is recorded now; the 2 stored rows were written "
                           "after an earlier one and are kept"};
    }
    void theFirstStartRecordsThePurge() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, log);
        DbFixture f;
        seed(f, stored, /*recorded*/ false);
        LogCapture lines;
        PrepController preps(*f.database);
        QSignalSpy changed(&preps, &PrepController::loadedChanged);
        QVERIFY(waitUntil([&] { return preps.isLoaded(); }));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(preps.preps().size(), stored.size());
        QVERIFY(awaitTask(f.database->hasPurged(AppDatabase::PurgedTable::Preps)));
        QCOMPARE(storedRows(*f.database), stored);
        QCOMPARE(lines.lines(), log);
    }

    void changesBeforeTheLoadAreKept() {
        DbFixture f;
        seed(f, {"curry:2/4:2"});
        const auto hold = f.holdWorker();
        PrepController preps(*f.database);
        preps.markEaten(QStringLiteral("curry")); // nothing shown yet, applied on the loaded prep
        QVERIFY(!preps.isLoaded());
        hold->release();
        QVERIFY(waitUntil([&] { return preps.isLoaded(); }));
        QCOMPARE(describe(preps.preps()), QStringList{"curry:1/4:2"});
        QCOMPARE(storedRows(*f.database), QStringList{"curry:1/4:2"});
    }

    void aBrokenDatabaseLeavesNoPrepsQuietly() {
        DbFixture f;
        f.spoilFile();
        LogCapture log;
        PrepController preps(*f.database);
        QSignalSpy changed(&preps, &PrepController::loadedChanged);
        QVERIFY(waitUntil([&] { return preps.isLoaded(); }));
        QCOMPARE(changed.count(), 1);
        QVERIFY(preps.preps().isEmpty());
        QVERIFY(log.lines().filter(QStringLiteral("PrepController")).isEmpty());
    }

    void aFailedWriteIsLogged() {
        DbFixture f;
        seed(f, {"curry:2/4:2"});
        PrepController preps(*f.database);
        QVERIFY(waitUntil([&] { return preps.isLoaded(); }));
        f.refuseWrites(QStringLiteral("preps"));
        LogCapture log;
        preps.markEaten(QStringLiteral("curry"));
        QVERIFY(waitUntil(
            [&] { return !log.lines().filter(QStringLiteral("PrepController: persist failed (")).isEmpty(); }));
        QCOMPARE(preps.byRecipeId(QStringLiteral("curry"))->remaining, 1);
    }
};

QTEST_GUILESS_MAIN(TestPrepController)
#include "tst_prepcontroller.moc"
