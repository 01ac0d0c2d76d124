// A record list follows its owner's list row by row: after every sync the rows
// equal the list, and views hear removes, moves and inserts (rows that go
// together in one step) and changes (naming only the roles whose values
// differ); only a change of many scattered runs in a long list is a reset.

#include "data/cartentry.h"
#include "utils/recordlistmodel.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

// "a:1,b:2": entries by recipe id and portions.
QList<CartEntry> entries(const QString& text) {
    // Text with no parts, as the empty state "" is, gives an empty list. Each part needs its
    // colon, since p[1] is read without a check.
    QList<CartEntry> list;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList p = part.split(u':');
        list.append(CartEntry{p[0], p[1].toInt()});
    }
    return list;
}

// "3" for one row, "3-5" for a run.
QString rows(int first, int last) {
    // Both ends count, as in the model's row signals, so rows 1, 2 and 3 come out as "1-3".
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

// `count` entries "k0:0" to "k<count-1>:0".
QList<CartEntry> numbered(int count) {
    QList<CartEntry> list;
    for (int i = 0; i < count; ++i)
        list.append(CartEntry{QStringLiteral("k%1").arg(i), 0});
    return list;
}

// The inverse of entries(), read through the model's roles as a view would read it. A model
// holding a with 1 and b with 2 gives "a:1,b:2", and an empty one gives "", so the result compares
// directly with a state's text.
QString describe(const QAbstractItemModel& model, int idRole, int portionsRole) {
    QStringList parts;
    for (int row = 0; row < model.rowCount(); ++row)
        parts.append(model.index(row, 0).data(idRole).toString() + u':' +
                     QString::number(model.index(row, 0).data(portionsRole).toInt()));
    return parts.join(u',');
}

} // namespace

class TestRecordListModel : public QObject {
    Q_OBJECT

private slots:
    void sync_data() {
        QTest::addColumn<QStringList>("states"); // the first is the start, each next one synced in turn
        QTest::addColumn<QStringList>("heard");  // after the start; "*" when any way to the end will do
        QTest::newRow("append to an empty list")
            << QStringList{"", "a:1", "a:1,b:2"} << QStringList{"insert 0", "insert 1"};
        QTest::newRow("a changed value names its role only")
            << QStringList{"a:1,b:2", "a:1,b:3"} << QStringList{"change 1 mealPreps"};
        QTest::newRow("an equal list says nothing") << QStringList{"a:1,b:2", "a:1,b:2"} << QStringList{};
        QTest::newRow("remove from the middle") << QStringList{"a:1,b:2,c:3", "a:1,c:3"} << QStringList{"remove 1"};
        QTest::newRow("insert in the middle") << QStringList{"a:1,c:3", "a:1,b:2,c:3"} << QStringList{"insert 1"};
        QTest::newRow("the last row moves first")
            << QStringList{"a:1,b:2,c:3", "c:3,a:1,b:2"} << QStringList{"move 2>0"};
        // The change names the row's place after the move: b goes from 1 to 0 first, then row 0
        // gets its 5.
        QTest::newRow("a moved row that changed is moved, then changed")
            << QStringList{"a:1,b:2", "b:5,a:1"} << QStringList{"move 1>0", "change 0 mealPreps"};
        QTest::newRow("everything replaced") << QStringList{"a:1,b:2", "c:1"} << QStringList{"remove 0-1", "insert 0"};
        QTest::newRow("emptied") << QStringList{"a:1,b:2", ""} << QStringList{"remove 0-1"};
        // Each number counts rows as the steps before left them: without a, c stands at row 1 and
        // changes there, and d then goes in at row 2.
        QTest::newRow("remove, change and insert at once")
            << QStringList{"a:1,b:2,c:3", "b:2,c:4,d:1"} << QStringList{"remove 0", "change 1 mealPreps", "insert 2"};
        // Which of two equal keys stays is left open here; the rows after each sync are still
        // compared.
        QTest::newRow("repeated keys still end equal")
            << QStringList{"a:1,a:2,b:1", "a:3", "a:3,a:3,a:1"} << QStringList{"*"};
        QTest::newRow("both ends changed, a row inserted between")
            << QStringList{"a:1,b:2,c:3", "a:5,b:2,x:1,c:6"}
            << QStringList{"change 0 mealPreps", "insert 2", "change 3 mealPreps"};
        // The first x row is kept and takes the 3; the second, still at row 2, is then removed.
        QTest::newRow("a repeated key between the ends loses its extra row")
            << QStringList{"a:1,x:1,x:2,b:1", "a:1,x:3,b:1"} << QStringList{"change 1 mealPreps", "remove 2"};
        // Row 3 is taken up each time: a,b,c,d becomes d,a,b,c, then d,c,a,b, then d,c,b,a.
        QTest::newRow("reversed") << QStringList{"a:1,b:2,c:3,d:4", "d:4,c:3,b:2,a:1"}
                                  << QStringList{"move 3>0", "move 3>1", "move 3>2"};
        // Removes run from the back, so taking f from row 5 leaves b, c and d at 1-3.
        QTest::newRow("rows removed together go in one step")
            << QStringList{"a:1,b:2,c:3,d:4,e:5,f:6", "a:1,e:5"} << QStringList{"remove 5", "remove 1-3"};
        // Inserts run from the front, so each number is already the row's final place: with b and
        // c in, e belongs at 4.
        QTest::newRow("rows inserted together go in one step")
            << QStringList{"a:1,d:4", "a:1,b:2,c:3,d:4,e:5"} << QStringList{"insert 1-2", "insert 4"};
        QTest::newRow("rows moved together go in one step")
            << QStringList{"a:1,b:2,c:3,d:4,e:5,f:6", "d:4,e:5,a:1,b:2,c:3,f:6"} << QStringList{"move 3-4>0"};
        QTest::newRow("a moved run that changed is moved, then changed row by row")
            << QStringList{"a:1,b:2,c:3,d:4", "c:5,d:6,a:1,b:2"}
            << QStringList{"move 2-3>0", "change 0 mealPreps", "change 1 mealPreps"};
    }

    void sync() {
        QFETCH(QStringList, states);
        QFETCH(QStringList, heard);
        // The recipe id alone says which row is which, so an entry with other portions is the same
        // row changed, not a remove and an insert.
        RecordListModel<CartEntry> model([](const CartEntry& entry) { return entry.recipeId; });
        // Listens to the model's signals and fails the test when they don't fit its rows. Declared
        // after the model, so it goes before the model does.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int idRole = model.roleOf("recipeId");
        const int portionsRole = model.roleOf("mealPreps");
        // roleOf() gives -1 for a name it doesn't know; stopping here keeps describe() from
        // reading roles that don't exist.
        QVERIFY(idRole >= 0 && portionsRole >= 0);
        // Filled before the log is connected, so the start state's inserts aren't in it.
        model.sync(entries(states.first()));

        QStringList log;
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) { log.append("insert " + rows(first, last)); });
        connect(&model, &QAbstractItemModel::rowsRemoved, this,
                [&](const QModelIndex&, int first, int last) { log.append("remove " + rows(first, last)); });
        connect(&model, &QAbstractItemModel::rowsMoved, this,
                [&](const QModelIndex&, int from, int last, const QModelIndex&, int to) {
                    log.append(QStringLiteral("move %1>%2").arg(rows(from, last)).arg(to));
                });
        // One entry per signal with its first row, so the expected lists want a signal of its own
        // for each changed row.
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& from, const QModelIndex&, const QList<int>& roles) {
                    QStringList names;
                    // The "record" role holds the whole entry and so differs whenever a field
                    // does; it is left out to keep the expected texts to the fields.
                    for (int role : roles)
                        if (role != model.roleOf("record"))
                            names.append(QString::fromUtf8(model.roleNames().value(role)));
                    log.append(QStringLiteral("change %1 %2").arg(from.row()).arg(names.join(u',')));
                });
        // Kept apart from the log, so that a reset fails the "*" rows too, whose log isn't
        // compared.
        bool reset = false;
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { reset = true; });

        // The log runs on over all the syncs: "append to an empty list" hears one insert from each
        // of its two.
        for (const QString& state : states.mid(1)) {
            model.sync(entries(state));
            QCOMPARE(describe(model, idRole, portionsRole), state);
            QCOMPARE(model.rows(), entries(state));
            QCOMPARE(model.count(), entries(state).size());
        }
        QVERIFY(!reset);
        if (heard != QStringList{"*"})
            QCOMPARE(log, heard);
    }

    // Lists of every shape one after the other, repeated keys included: the
    // rows always end equal to the list, through changes a view can follow.
    void randomListsEndEqual() {
        RecordListModel<CartEntry> model([](const CartEntry& entry) { return entry.recipeId; });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A fixed seed gives the same lists on every run, so a failing round can be repeated.
        QRandomGenerator random(44);
        QList<CartEntry> list;
        for (int round = 0; round < 400; ++round) {
            // Every 50th round starts from an empty list, so the model also drops nearly all its
            // rows at once and grows again.
            QList<CartEntry> next = round % 50 == 0 ? QList<CartEntry>{} : list;
            // The upper bound is exclusive: one to three edits a round.
            for (int edits = random.bounded(1, 4); edits > 0; --edits) {
                // May equal the size, which is an append for insert; the other edits need an
                // existing row and do nothing there. This also keeps the bound above zero for an
                // empty list.
                const int at = int(random.bounded(next.size() + 1));
                switch (random.bounded(4)) {
                case 0: // a new row, or one more of a key (a key of the 12, so they repeat)
                    next.insert(at,
                                CartEntry{QString(QChar(char16_t(u'a' + random.bounded(12)))), int(random.bounded(5))});
                    break;
                case 1:
                    if (at < next.size())
                        next.removeAt(at);
                    break;
                case 2:
                    if (at < next.size())
                        next.move(at, int(random.bounded(next.size())));
                    break;
                default:
                    if (at < next.size())
                        next[at].mealPreps = int(random.bounded(5));
                }
            }
            model.sync(next);
            QCOMPARE(model.rows(), next);
            QCOMPARE(model.count(), next.size());
            list = next;
        }
    }

    // A long list: a few runs changed are told by rows, many scattered ones
    // (each a step that shifts the rows after it) as one reset.
    void longListsResetOnlyForScatteredChanges_data() {
        QTest::addColumn<QList<CartEntry>>("target");
        QTest::addColumn<bool>("reset");
        const QList<CartEntry> base = numbered(2000);
        QList<CartEntry> reversed = base;
        std::reverse(reversed.begin(), reversed.end());
        // Leaves 1000 rows, with 1000 separate single-row removes between them.
        QList<CartEntry> everyOther;
        for (qsizetype i = 0; i < base.size(); i += 2)
            everyOther.append(base.at(i));
        QList<CartEntry> fewRuns = base;
        // Three steps in all: k100 to k149 go as one run, k1550 (now at row 1500) moves to row 3,
        // and one row is inserted. The new value further down is a change, which isn't counted as
        // a step.
        fewRuns.remove(100, 50);
        fewRuns.move(1500, 3);
        fewRuns.insert(700, CartEntry{QStringLiteral("new"), 1});
        fewRuns[1200].mealPreps = 4;
        QTest::newRow("reversed") << reversed << true;
        QTest::newRow("every other row removed") << everyOther << true;
        QTest::newRow("a few runs") << fewRuns << false;
    }
    void longListsResetOnlyForScatteredChanges() {
        QFETCH(QList<CartEntry>, target);
        QFETCH(bool, reset);
        RecordListModel<CartEntry> model([](const CartEntry& entry) { return entry.recipeId; });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.sync(numbered(2000));
        // Made after the first fill, so only the sync to the target counts.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        int steps = 0;
        // Takes no arguments, so it fits all three signals; Qt drops those a slot doesn't take.
        const auto step = [&steps] { ++steps; };
        connect(&model, &QAbstractItemModel::rowsInserted, this, step);
        connect(&model, &QAbstractItemModel::rowsRemoved, this, step);
        connect(&model, &QAbstractItemModel::rowsMoved, this, step);
        model.sync(target);
        QCOMPARE(model.rows(), target);
        QCOMPARE(resets.count(), reset ? 1 : 0);
        // A reset stands in for the row signals, so none may come with it.
        QCOMPARE(steps, reset ? 0 : 3);
    }

    void recordRoleHoldsTheWholeValue() {
        RecordListModel<CartEntry> model([](const CartEntry& entry) { return entry.recipeId; });
        model.sync({CartEntry{QStringLiteral("a"), 2}});
        const QVariant record = model.index(0).data(model.roleOf("record"));
        // The extra parentheses keep the macro from splitting the braced entry at its comma.
        QCOMPARE(record.value<CartEntry>(), (CartEntry{QStringLiteral("a"), 2}));
        QCOMPARE(model.roleNames().value(model.roleOf("mealPreps")), QByteArray("mealPreps"));
        QCOMPARE(model.roleOf("noSuchField"), -1);
        QCOMPARE(model.get(0).value<CartEntry>(), (CartEntry{QStringLiteral("a"), 2}));
        // One past the last row and a negative row both give an invalid QVariant.
        QVERIFY(!model.get(1).isValid());
        QVERIFY(!model.get(-1).isValid());
    }
};

// Runs with a QCoreApplication, as the model and its signals need no window.
QTEST_GUILESS_MAIN(TestRecordListModel)
#include "tst_recordlistmodel.moc"
