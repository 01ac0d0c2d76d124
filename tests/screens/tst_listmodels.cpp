// The view lists move in place: removed and inserted runs, changed rows,
// resets only when kept rows change order (or, for the recipe grid, when a
// change would be too many runs); all under QAbstractItemModelTester.

#include "screens/recipes/recipegridmodel.h"
#include "utils/maplistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {
// The text of each row is its key plus the suffix, so two calls with the same keys and no suffix
// give equal rows, and setting them again is no change.
QList<QVariantMap> rowsOf(const QStringList& keys, const QString& suffix = {}) {
    QList<QVariantMap> rows;
    for (const QString& k : keys)
        rows.append({{"key", k}, {"text", k + suffix}});
    return rows;
}
// Reads the keys back through data(), as a view would. The tests name "key" first among the
// model's fields, and Qt::UserRole + 1 is the role it is read by here.
QStringList keysOf(const MapListModel& model) {
    QStringList keys;
    for (int i = 0; i < model.rowCount(); ++i)
        keys.append(model.data(model.index(i), Qt::UserRole + 1).toString());
    return keys;
}
Recipe named(const QString& id) {
    Recipe r;
    r.id = id;
    r.name = id;
    return r;
}
} // namespace

class TestListModels : public QObject {
    Q_OBJECT

private slots:
    void mapRowsMoveInPlace_data();
    void mapRowsMoveInPlace();
    void changedRowsReportTheirData();
    void gridRowsAndStars();
    void gridResetsPastTheRunLimit();
};

// The counts are signals, one for each run of neighbouring rows, not numbers of rows: "to empty"
// loses three rows in one signal.
void TestListModels::mapRowsMoveInPlace_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("removed");  // rowsRemoved signals
    QTest::addColumn<int>("inserted"); // rowsInserted signals
    QTest::addColumn<bool>("reset");
    QTest::newRow("same") << QStringList{"a", "b"} << QStringList{"a", "b"} << 0 << 0 << false;
    QTest::newRow("from empty") << QStringList{} << QStringList{"a", "b", "c"} << 0 << 1 << false;
    QTest::newRow("to empty") << QStringList{"a", "b", "c"} << QStringList{} << 1 << 0 << false;
    // "c" stays and splits the rest into "a, b" and "d, e": four rows go, in two signals.
    QTest::newRow("two runs out") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"c"} << 2 << 0 << false;
    // Only "b" stays. "a" and "c" leave on either side of it, then "x" comes in before it and "y,
    // z" after it as one run.
    QTest::newRow("out and in") << QStringList{"a", "b", "c"} << QStringList{"x", "b", "y", "z"} << 2 << 2 << false;
    QTest::newRow("appended") << QStringList{"a"} << QStringList{"a", "b"} << 0 << 1 << false;
    // No key comes or goes, so there is nothing to remove or insert; only a reset can tell views
    // of the new order.
    QTest::newRow("reordered") << QStringList{"a", "b", "c"} << QStringList{"c", "a", "b"} << 0 << 0 << true;
}

void TestListModels::mapRowsMoveInPlace() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, removed);
    QFETCH(int, inserted);
    QFETCH(bool, reset);
    MapListModel model({"key", "text"}, "key");
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(rowsOf(before));
    // The spies are made after the first setRows(), so the signals of filling the model are not
    // counted.
    QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setRows(rowsOf(after));
    QCOMPARE(keysOf(model), after);
    QCOMPARE(removes.count(), removed);
    QCOMPARE(inserts.count(), inserted);
    QCOMPARE(resets.count() > 0, reset);
}

void TestListModels::changedRowsReportTheirData() {
    MapListModel model({"key", "text"}, "key");
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(rowsOf({"a", "b", "c"}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QList<QVariantMap> next = rowsOf({"a", "b", "c"});
    // The key stays "b", so the row counts as the same one with new text, and no row is removed or
    // inserted.
    next[1]["text"] = "B!";
    model.setRows(next);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(model.get(1).value("text").toString(), QStringLiteral("B!"));
}

void TestListModels::gridRowsAndStars() {
    RecipeGridModel grid;
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setCatalog({named("a"), named("b"), named("c"), named("d")});
    // The rows are positions in the catalog, so the catalog is set before them.
    grid.setRows({0, 1, 2, 3});
    QSignalSpy resets(&grid, &QAbstractItemModel::modelReset);
    grid.setRows({1, 3});
    QCOMPARE(grid.rows(), (QList<int>{1, 3}));
    // Row 1 shows catalog entry 3, which is "d".
    QCOMPARE(grid.recipeIdAt(1), QStringLiteral("d"));
    QCOMPARE(resets.count(), 0);
    QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
    grid.setSaved({"d", "a"}); // "a" is not shown: only the row of "d" changes
    QCOMPARE(changed.count(), 1);
    // The signal gives the row in the grid, 1, not the catalog position, 3.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(grid.data(grid.index(1), RecipeGridModel::SavedRole).toBool(), true);
    QCOMPARE(grid.data(grid.index(0), RecipeGridModel::SavedRole).toBool(), false);
}

void TestListModels::gridResetsPastTheRunLimit() {
    RecipeGridModel grid;
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<Recipe> recipes;
    QList<int> all;
    QList<int> everyOther;
    // Dropping the odd numbers from 0 to 399 leaves no two removed rows next to each other, so
    // each of the 200 is a run of its own.
    for (int i = 0; i < 400; ++i) {
        recipes.append(named(QString::number(i)));
        all.append(i);
        if (i % 2 == 0)
            everyOther.append(i);
    }
    grid.setCatalog(recipes);
    grid.setRows(all);
    QSignalSpy resets(&grid, &QAbstractItemModel::modelReset);
    grid.setRows(everyOther); // 200 separate runs
    QCOMPARE(resets.count(), 1);
    QCOMPARE(grid.rows(), everyOther);
}

// No application object is made, so a test added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestListModels)
#include "tst_listmodels.moc"
