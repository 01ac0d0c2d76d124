// The pantry: merge and clamp rules, the one-time purge, the load, changes made
// before the load, and failures of the database.

#include "state/pantrycontroller.h"

#include "dbfixture.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Runs the pantry controller against a fixture database and checks what it shows, what its list
// model holds and what is stored. Items are flattened to text lines, so one expected list can be
// compared with memory and, once sorted, with the table. Tests that need stock seed it before the
// controller is built, since the controller starts loading on its own; most then wait for
// isLoaded() before acting. Changes are written as short action strings that run() turns into
// controller calls. The remaining tests cover changes made during the load, teardown, and a
// database that cannot be read or refuses writes.
PantryItem item(const QString& slug, int count, const QString& unit = QStringLiteral("pcs"),
                std::optional<QString> needed = std::nullopt, const QString& name = {}, int days = 5) {
    // The initializers follow the field order of PantryItem, with count first and the slug after
    // the name. An empty name falls back to the slug, so item("basil", 1) is described as
    // "basil:1:pcs:basil:5:-".
    return PantryItem{count, unit, name.isEmpty() ? slug : name, slug, days, std::move(needed)};
}

// Fields come out as slug, count, unit, name, days left and needed amount, with "-" standing for
// no amount. One arg() call takes all six values and fills the markers in a single pass, so a
// marker inside a value is not replaced again.
QString describe(const PantryItem& i) {
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(i.slug, QString::number(i.count), i.unit, i.name, QString::number(i.daysLeft),
             i.neededQty.value_or(QStringLiteral("-")));
}

// Keeps the order of the list, so comparing the result with an expected list checks the order of
// items as well as their fields.
QStringList describe(const QList<PantryItem>& items) {
    QStringList lines;
    for (const PantryItem& i : items)
        lines.append(describe(i));
    return lines;
}

QStringList storedRows(AppDatabase& database) {
    QStringList lines;
    for (const DbPantryItem& row : awaitTask(database.allPantryItems()))
        lines.append(
            describe(PantryItem{int(row.count), row.unit, row.name, row.slug, int(row.daysLeft), row.neededQty}));
    // Sorted because the tests do not rely on the order the table returns; callers sort their
    // expected lines the same way before comparing.
    lines.sort();
    return lines;
}

// Stored rows; `recorded`: the purge is recorded as this version records it (a
// later start), else the store is one an earlier version made (no record).
void seed(DbFixture& f, const QList<PantryItem>& items, bool recorded = true) {
    for (const PantryItem& i : items) {
        PantryItemsCompanion row;
        row.slug = i.slug;
        row.name = i.name;
        row.unit = i.unit;
        row.count = i.count;
        row.daysLeft = i.daysLeft;
        row.neededQty = i.neededQty;
        // Awaited one by one, so all rows are in the table before a controller is built. For the
        // same reason seed() has to run before the worker is held.
        awaitTask(f.database->upsertPantryItem(row));
    }
    // Recorded after the rows are written. The tests that seed this way go on to load those rows,
    // so recording the purge must leave them in place.
    if (recorded)
        awaitTask(f.database->purgeOnce(AppDatabase::PurgedTable::PantryItems));
}

// "add|slug|count|unit|needed|name", "update|slug|count|unit|name|days", "count|slug|n",
// "needed|slug|text or -", "remove|slug".
void run(PantryController& pantry, const QString& action) {
    // Empty parts are kept by the split, so positions stay fixed. Only "add" may leave out
    // trailing parts: "add|basil|1" means unit pcs, no needed amount and the slug as the name. The
    // other actions index their parts directly and need all of them.
    const QStringList p = action.split(QLatin1Char('|'));
    const auto needed = [](const QString& text) {
        return text == QLatin1String("-") ? std::nullopt : std::optional<QString>(text);
    };
    if (p[0] == QLatin1String("add"))
        pantry.add(item(p[1], p[2].toInt(), p.value(3, "pcs"), needed(p.value(4, "-")), p.value(5)));
    else if (p[0] == QLatin1String("update"))
        pantry.update(item(p[1], p[2].toInt(), p[3], std::nullopt, p[4], p[5].toInt()));
    else if (p[0] == QLatin1String("count"))
        pantry.setCount(p[1], p[2].toInt());
    else if (p[0] == QLatin1String("needed"))
        pantry.setNeededQty(p[1], needed(p[2]));
    else if (p[0] == QLatin1String("remove"))
        pantry.remove(p[1]);
    else
        QFAIL(qPrintable(action));
}

} // namespace

// Each test builds its own fixture, so no stock carries over. The fixture is declared before the
// controller, which therefore goes first at the end of a test, while its database still exists.
class TestPantryController : public QObject {
    Q_OBJECT

private slots:
    // Shutting down while the first load is still under way: the load must not
    // reach the database once the controller and the database are gone.
    void teardownDuringFirstLoad() {
        DbFixture f;
        LogCapture log;
        // Held by pointer so that the test can end the controller before the database, in the
        // order a shutdown would.
        auto controller = std::make_unique<PantryController>(*f.database);
        controller.reset();
        f.database.reset(); // finishes the queued purge, which resumes the load
        // Lets work already posted to the event loop run, so a load that did resume gets its
        // chance to log before the check below.
        QVERIFY(drainPostedEvents());
        // The load ended where it resumed: no log line.
        QVERIFY(log.lines().isEmpty());
    }

    // Each row starts from tomato (3 at home) and flour (0 at home, 500 g needed). A count of 0
    // marks a grocery item. The last column is the number of itemsChanged signals for all actions
    // together.
    void rules_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("notifications");
        const QString tomato = QStringLiteral("tomato:3:pcs:tomato:5:-");
        const QString flour = QStringLiteral("flour:0:g:flour:5:500 g");
        // 3 + 2 gives 5, while the unit kg and the name Tomatoes from the added item are ignored.
        QTest::newRow("adding a present slug raises its count, keeps the rest")
            << QStringList{"add|tomato|2|kg|-|Tomatoes"} << QStringList{"tomato:5:pcs:tomato:5:-", flour} << 1;
        QTest::newRow("adding a new slug appends it")
            << QStringList{"add|basil|1"} << QStringList{tomato, flour, "basil:1:pcs:basil:5:-"} << 1;
        // The needed 2 kg is not taken over, because tomato is at home with a count of 3.
        QTest::newRow("a grocery item for a home slug leaves it, still notifies")
            << QStringList{"add|tomato|0|pcs|2 kg"} << QStringList{tomato, flour} << 1;
        // 0 + 2 gives 2. The unit stays g although the action defaults to pcs, and the needed 500
        // g stays too.
        QTest::newRow("a home item for a grocery slug moves it home")
            << QStringList{"add|flour|2"} << QStringList{tomato, "flour:2:g:flour:5:500 g"} << 1;
        // Asked for again while on the list (by the plan wizard or the Add
        // sheet): the needed amount grows, the stored name, unit and days stay.
        QTest::newRow("a grocery item for a grocery slug adds its amount")
            << QStringList{"add|flour|0|kg|250 g|Plain flour"} << QStringList{tomato, "flour:0:g:flour:5:750 g"} << 1;
        // The first add finds no matching unit and gives "500 g + 2 cups"; the second adds 1 cup
        // to the 2 cups, so cup and cups have to count as one unit.
        QTest::newRow("another unit is joined, then added into")
            << QStringList{"add|flour|0|g|2 cups", "add|flour|0|g|1 cup"}
            << QStringList{tomato, "flour:0:g:flour:5:500 g + 3 cups"} << 2;
        QTest::newRow("a grocery item without an amount keeps the stored one")
            << QStringList{"add|flour|0|g|-"} << QStringList{tomato, flour} << 1;
        // Setting the count to 0 first turns tomato into a grocery item; only then does the add
        // store its amount, 2. Each step notifies.
        QTest::newRow("an amount for a grocery item that had none")
            << QStringList{"count|tomato|0", "add|tomato|0|pcs|2"} << QStringList{"tomato:0:pcs:tomato:5:2", flour}
            << 2;
        QTest::newRow("setCount below 0 stores 0 and keeps the item")
            << QStringList{"count|tomato|-1"} << QStringList{"tomato:0:pcs:tomato:5:-", flour} << 1;
        QTest::newRow("setCount to the present count does nothing")
            << QStringList{"count|tomato|3"} << QStringList{tomato, flour} << 0;
        QTest::newRow("setCount of an absent slug does nothing")
            << QStringList{"count|basil|3"} << QStringList{tomato, flour} << 0;
        // Passing no amount does not clear the stored 500 g, yet listeners are still told once.
        QTest::newRow("setNeededQty with none keeps the quantity and notifies")
            << QStringList{"needed|flour|-"} << QStringList{tomato, flour} << 1;
        // The amount is replaced here, not summed as it is by add: 500 g becomes 1 kg.
        QTest::newRow("setNeededQty sets the quantity")
            << QStringList{"needed|flour|1 kg"} << QStringList{tomato, "flour:0:g:flour:5:1 kg"} << 1;
        QTest::newRow("update replaces every field")
            << QStringList{"update|tomato|7|kg|Roma|2"} << QStringList{"tomato:7:kg:Roma:2:-", flour} << 1;
        QTest::newRow("update of an absent slug does nothing")
            << QStringList{"update|basil|1|pcs|Basil|3"} << QStringList{tomato, flour} << 0;
        // The capital T makes this a different slug, so the stored tomato stays.
        QTest::newRow("remove of an absent slug does nothing")
            << QStringList{"remove|Tomato"} << QStringList{tomato, flour} << 0;
        QTest::newRow("remove deletes the item") << QStringList{"remove|tomato"} << QStringList{flour} << 1;
    }

    void rules() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, items);
        QFETCH(int, notifications);
        DbFixture f;
        seed(f, {item("tomato", 3), item("flour", 0, "g", QStringLiteral("500 g"))});
        PantryController pantry(*f.database);
        // Attached before the load ends, so the model signals of the load are checked along with
        // those of the actions.
        QAbstractItemModelTester tester(pantry.itemModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(waitUntil([&] { return pantry.isLoaded(); }));
        // Created only after the load, so the count covers the actions alone.
        QSignalSpy changed(&pantry, &PantryController::itemsChanged);
        for (const QString& action : actions)
            run(pantry, action);
        QCOMPARE(describe(pantry.items()), items);
        QCOMPARE(pantry.itemModel()->rows(), pantry.items());
        QCOMPARE(changed.count(), notifications);
        QStringList sorted = items;
        sorted.sort();
        // The controller's writes are not awaited. This read is issued after them and has to see
        // their result, so it also checks that changes reach the table in order.
        QCOMPARE(storedRows(*f.database), sorted);
    }

    void bySlugComparesExactly() {
        DbFixture f;
        seed(f, {item("tomato", 3)});
        PantryController pantry(*f.database);
        QVERIFY(waitUntil([&] { return pantry.isLoaded(); }));
        QVERIFY(pantry.bySlug(QStringLiteral("tomato")));
        // Slugs are matched with case, and an absent slug gives a result that tests false.
        QVERIFY(!pantry.bySlug(QStringLiteral("Tomato")));
        const QList<PantryItem> before = pantry.items();
        pantry.remove(QStringLiteral("tomato"));
        QCOMPARE(before.size(), 1); // a copy
    }

    // A new installation's table is empty: its purge is recorded, once, and
    // what is added afterwards stays.
    void aNewStoreRecordsItsPurgeOnce() {
        DbFixture f;
        {
            // The inner scope ends the first controller before the second one starts on the same
            // database, which stands for closing and reopening the app.
            PantryController pantry(*f.database);
            QSignalSpy changed(&pantry, &PantryController::loadedChanged);
            QVERIFY(waitUntil([&] { return pantry.isLoaded(); }));
            QCOMPARE(changed.count(), 1);
            QVERIFY(pantry.items().isEmpty());
            QVERIFY(awaitTask(f.database->hasPurged(AppDatabase::PurgedTable::PantryItems)));
            // Written after the purge was recorded. If the second start purged again, basil would
            // be missing below.
            pantry.add(item("basil", 1));
        }
        PantryController second(*f.database);
        QVERIFY(waitUntil([&] { return second.isLoaded(); }));
        QCOMPARE(describe(second.items()), QStringList{"basil:1:pcs:basil:5:-"});
    }

    // Rows in a table whose purge is not recorded were written after an
    // earlier version's purge (noted only in its preferences): the first start
    // records the purge and keeps them, with a log line, and so does every
    // start after it.
    void rowsWithoutARecordAreKept() {
        DbFixture f;
        seed(f, {item("tomato", 3), item("flour", 0, "g", QStringLiteral("500 g"))}, /*recorded*/ false);
        const QStringList stored = storedRows(*f.database);
        // Captures both starts, so the single line expected at the end also shows that the second
        // start logs nothing.
        LogCapture log;
        for (int start = 0; start < 2; ++start) {
            PantryController pantry(*f.database);
            QVERIFY(waitUntil([&] { return pantry.isLoaded(); }));
            QCOMPARE(pantry.items().size(), 2);
            QCOMPARE(storedRows(*f.database), stored);
        }
        QVERIFY(awaitTask(f.database->hasPurged(AppDatabase::PurgedTable::PantryItems)));
        QCOMPARE(log.lines(), QStringList{"PantryController: the one-time purge is recorded now; the 2 stored rows "
                                          "were written after an earlier one and are kept"});
    }

    void changesBeforeTheLoadAreKept_data() {
        QTest::addColumn<bool>("stored");   // tomato:3 in the table
        QTest::addColumn<bool>("recorded"); // its purge recorded
        QTest::addColumn<QStringList>("items");
        // Loaded stock plus the early add, counted once.
        const QStringList added{"tomato:5:pcs:tomato:5:-", "basil:1:pcs:basil:5:-"};
        // 3 stored + 2 added early gives 5. Applying the early add twice would give 7.
        QTest::newRow("later start") << true << true << added;
        QTest::newRow("a store made before") << true << false << added;
        // The purge is recorded first; the early changes are written after it.
        QTest::newRow("first start") << false << false
                                     << QStringList{"tomato:2:pcs:tomato:5:-", "basil:1:pcs:basil:5:-"};
    }

    void changesBeforeTheLoadAreKept() {
        QFETCH(bool, stored);
        QFETCH(bool, recorded);
        QFETCH(QStringList, items);
        DbFixture f;
        seed(f, stored ? QList<PantryItem>{item("tomato", 3)} : QList<PantryItem>{}, recorded);
        // Holds back the database work, so the load cannot finish before the two adds. It is taken
        // after seed(), which waits for the database and could not finish while it is held.
        const auto hold = f.holdWorker();
        PantryController pantry(*f.database);
        QAbstractItemModelTester tester(pantry.itemModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        pantry.add(item("tomato", 2));
        pantry.add(item("basil", 1));
        QCOMPARE(pantry.items().size(), 2); // shown at once
        QVERIFY(!pantry.isLoaded());
        hold->release();
        QVERIFY(waitUntil([&] { return pantry.isLoaded(); }));
        // Loaded rows come first and the early basil follows, although both adds were shown before
        // the load.
        QCOMPARE(describe(pantry.items()), items);
        QCOMPARE(pantry.itemModel()->rows(), pantry.items());
        QStringList sorted = items;
        sorted.sort();
        QCOMPARE(storedRows(*f.database), sorted);
    }

    void aBrokenDatabaseLeavesAnEmptyPantry() {
        DbFixture f;
        f.spoilFile();
        // Announced before the controller exists, because the message comes during its load. QTest
        // also fails the test if an announced message never arrives.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^PantryController: hydrate failed \\(.+\\)$"));
        PantryController pantry(*f.database);
        QSignalSpy changed(&pantry, &PantryController::loadedChanged);
        // A failed load still ends as loaded, with one signal, so whatever waits for it is not
        // left waiting.
        QVERIFY(waitUntil([&] { return pantry.isLoaded(); }));
        QCOMPARE(changed.count(), 1);
        QVERIFY(pantry.items().isEmpty());
    }

    void aFailedWriteIsLoggedAndKeptInMemory() {
        DbFixture f;
        seed(f, {item("tomato", 3)});
        PantryController pantry(*f.database);
        QVERIFY(waitUntil([&] { return pantry.isLoaded(); }));
        // Refused only after seeding and loading, so the failures come from the two changes below.
        f.refuseWrites(QStringLiteral("pantry_items"));
        LogCapture log;
        pantry.setCount(QStringLiteral("tomato"), 1);
        pantry.remove(QStringLiteral("tomato"));
        // One failure is expected for each change, the new count and the removal. Neither is
        // undone in memory, so the list ends up empty.
        QVERIFY(waitUntil(
            [&] { return log.lines().filter(QStringLiteral("PantryController: persist failed (")).size() == 2; }));
        QVERIFY(pantry.items().isEmpty());
    }
};

// Supplies main() with a core application and no GUI, which is enough for signals, models and the
// event loop. The moc include is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestPantryController)
#include "tst_pantrycontroller.moc"
