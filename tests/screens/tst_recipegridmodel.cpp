// The Recipes tab's grid moves in place: removed and inserted runs, however
// many, and changed stars; all under QAbstractItemModelTester.

#include "screens/recipes/recipegridmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {
Recipe named(const QString& id) {
    Recipe r;
    r.id = id;
    r.name = id;
    return r;
}
} // namespace

class TestRecipeGridModel : public QObject {
    Q_OBJECT

private slots:
    void gridRowsAndStars();
    void gridMovesManyRunsInPlace();
};

void TestRecipeGridModel::gridRowsAndStars() {
    RecipeGridModel grid;
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.setCatalog({named("a"), named("b"), named("c"), named("d")});
    grid.setRows({0, 1, 2, 3});
    QSignalSpy resets(&grid, &QAbstractItemModel::modelReset);
    grid.setRows({1, 3});
    QCOMPARE(grid.rows(), (QList<int>{1, 3}));
    QCOMPARE(grid.recipeIdAt(1), QStringLiteral("d"));
    QCOMPARE(resets.count(), 0);
    QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
    grid.setSaved({"d", "a"}); // "a" is not shown: only the row of "d" changes
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(grid.data(grid.index(1), RecipeGridModel::SavedRole).toBool(), true);
    QCOMPARE(grid.data(grid.index(0), RecipeGridModel::SavedRole).toBool(), false);
}

// A keystroke that hides every other card: hundreds of runs, still no reset, so
// the view keeps the cards that stay (a persistent index follows its row).
void TestRecipeGridModel::gridMovesManyRunsInPlace() {
    RecipeGridModel grid;
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<Recipe> recipes;
    QList<int> all;
    QList<int> everyOther;
    for (int i = 0; i < 400; ++i) {
        recipes.append(named(QString::number(i)));
        all.append(i);
        if (i % 2 == 0)
            everyOther.append(i);
    }
    grid.setCatalog(recipes);
    grid.setRows(all);
    QSignalSpy resets(&grid, &QAbstractItemModel::modelReset);
    const QPersistentModelIndex kept = grid.index(398);
    grid.setRows(everyOther); // 200 separate runs removed
    QCOMPARE(grid.rows(), everyOther);
    QCOMPARE(kept.row(), 199);
    QCOMPARE(kept.data(RecipeGridModel::RecipeIdRole).toString(), QStringLiteral("398"));
    grid.setRows(all); // and inserted again
    QCOMPARE(grid.rows(), all);
    QCOMPARE(kept.row(), 398);
    QCOMPARE(resets.count(), 0);
}

QTEST_APPLESS_MAIN(TestRecipeGridModel)
#include "tst_recipegridmodel.moc"
