// The Recipes tab's view model over the real catalog and saved set: which
// filter pills are selected after a run of taps (and that the row changes in
// place), what is shown and counted, saved only following the saved set, the
// search as typed, taps that reach no pill, and the count told after each tap.

#include "screens/recipes/recipesviewmodel.h"

#include "../state/dbfixture.h"
#include "data/catalog.h"
#include "recordinghaptics.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Three recipes no built-in one shares a word with: the search "qzx" shows
// exactly these, so each case below starts from a known three.
Recipe recipe(const QString& id, const QString& name, const QStringList& tags) {
    Recipe r;
    r.id = id;
    r.name = name;
    r.tags = tags;
    return r;
}

struct Rig {
    DbFixture db;
    FakeAssetBundle assets;
    Catalog catalog{*db.database, assets};
    RecipeCatalog recipes{catalog};
    SavedController saved{*db.database};
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
    Announcer announcer;
    RecipesViewModel vm;

    Rig() {
        catalog.addImported(recipe("qzx-tacos", "Qzx bean tacos", {"vegan", "dinner"}));
        catalog.addImported(recipe("qzx-oats", "Qzx oat bowl", {"vegan", "breakfast"}));
        catalog.addImported(recipe("qzx-pancakes", "Qzx pancakes", {"vegetarian", "breakfast"}));
        QVERIFY(waitUntil([this] { return saved.isLoaded(); }));
        vm.setRecipes(&recipes);
        vm.setSaved(&saved);
        setInput(&vm, "haptics", &feedback);
        setInput(&vm, "announcer", &announcer);
        vm.start();
        vm.setSearchText("qzx");
    }

    [[nodiscard]] int pillIndex(const QString& key) {
        const QList<FilterPill>& pills = vm.pills()->rows();
        for (int i = 0; i < pills.size(); ++i)
            if (pills.at(i).key == key)
                return i;
        return -1;
    }
    void tap(const QString& key) {
        const int index = pillIndex(key);
        QVERIFY2(index >= 0, qPrintable(key));
        vm.tapPill(index);
    }
    [[nodiscard]] QStringList selectedPills() {
        QStringList keys;
        for (const FilterPill& pill : vm.pills()->rows())
            if (pill.selected)
                keys.append(pill.key);
        return keys;
    }
};

} // namespace

class TestRecipesViewModel : public QObject {
    Q_OBJECT

private slots:
    void pillTaps_data() {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("countText");
        QTest::newRow("nothing tapped: All") << QStringList{} << QStringList{"all"} << "3 recipes";
        QTest::newRow("a tag") << QStringList{"vegan"} << QStringList{"vegan"} << "2 recipes";
        QTest::newRow("tags combine with AND")
            << QStringList{"vegan", "breakfast"} << QStringList{"breakfast", "vegan"} << "1 recipe";
        QTest::newRow("the last tag off brings All back")
            << QStringList{"vegan", "vegan"} << QStringList{"all"} << "3 recipes";
        QTest::newRow("All clears tags and saved")
            << QStringList{"vegan", "saved", "all"} << QStringList{"all"} << "3 recipes";
        QTest::newRow("All again stays All") << QStringList{"all"} << QStringList{"all"} << "3 recipes";
        QTest::newRow("saved with a tag, nothing saved")
            << QStringList{"saved", "dinner"} << QStringList{"saved", "dinner"} << "0 recipes";
        QTest::newRow("saved twice is off") << QStringList{"saved", "saved"} << QStringList{"all"} << "3 recipes";
    }
    void pillTaps() {
        QFETCH(QStringList, taps);
        QFETCH(QStringList, selected);
        QFETCH(QString, countText);
        Rig rig;
        QAbstractItemModelTester tester(rig.vm.pills(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int pillCount = rig.vm.pills()->count();
        QSignalSpy inserted(rig.vm.pills(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(rig.vm.pills(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(rig.vm.pills(), &QAbstractItemModel::modelReset);
        for (const QString& key : taps)
            rig.tap(key);
        QCOMPARE(rig.selectedPills(), selected);
        QCOMPARE(rig.vm.filterIsDefault(), selected == QStringList{"all"});
        QCOMPARE(rig.vm.countText(), countText);
        QCOMPARE(rig.haptics.events(), QStringList(taps.size(), "selection"));
        // The grid changed out of the focus: each tap tells what it leaves.
        QCOMPARE(rig.announcer.count(), taps.size());
        if (!taps.isEmpty())
            QCOMPARE(rig.announcer.text(), countText);
        // The row stays: its pills change their selection in place.
        QCOMPARE(rig.vm.pills()->count(), pillCount);
        QCOMPARE(inserted.count() + removed.count() + reset.count(), 0);
    }

    void rowStartsWithAllAndSaved() {
        Rig rig;
        const QList<FilterPill>& pills = rig.vm.pills()->rows();
        QVERIFY(pills.size() > 2);
        QCOMPARE(pills.at(0), (FilterPill{"all", "All", 0, true}));
        QCOMPARE(pills.at(1), (FilterPill{"saved", "Saved", 0xF01D4, false}));
        QCOMPARE(pills.at(rig.pillIndex("middle-eastern")).label, QStringLiteral("Middle Eastern"));
    }

    // Saved only follows the saved set while it is on.
    void savedOnlyFollowsTheSavedSet() {
        Rig rig;
        rig.tap("saved");
        QCOMPARE(rig.vm.shownCount(), 0);
        QSignalSpy shown(&rig.vm, &RecipesViewModel::shownChanged);
        rig.saved.toggle("qzx-oats");
        QVERIFY(waitUntil([&] { return rig.vm.shownCount() == 1; }));
        QCOMPARE(rig.vm.countText(), QStringLiteral("1 recipe"));
        QCOMPARE(shown.count(), 1);
        rig.tap("vegan"); // the saved one is vegan
        QCOMPARE(rig.vm.shownCount(), 1);
        rig.saved.toggle("qzx-oats");
        QVERIFY(waitUntil([&] { return rig.vm.shownCount() == 0; }));
    }

    // A recipe added while the tab is alive (an import) shows at once, in the
    // grid, the search and under "Saved", without rebuilding the cards on show.
    void followsTheCatalog_data() {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::newRow("grid") << QStringList{} << "qzx" << false
                              << QStringList{"qzx-tacos", "qzx-oats", "qzx-pancakes", "qzx-chili"};
        QTest::newRow("search for it") << QStringList{} << "qzx chi" << false << QStringList{"qzx-chili"};
        QTest::newRow("saved only, saved before it came")
            << QStringList{"saved"} << "qzx" << true << QStringList{"qzx-chili"};
        QTest::newRow("a tag it lacks") << QStringList{"breakfast"} << "qzx" << false
                                        << QStringList{"qzx-oats", "qzx-pancakes"};
    }
    void followsTheCatalog() {
        QFETCH(QStringList, taps);
        QFETCH(QString, search);
        QFETCH(bool, saved);
        QFETCH(QStringList, shownAfter);
        Rig rig;
        if (saved) {
            rig.saved.toggle("qzx-chili");
            QVERIFY(waitUntil([&] { return rig.saved.isSaved("qzx-chili"); }));
        }
        for (const QString& key : taps)
            rig.tap(key);
        rig.vm.setSearchText(search);
        QAbstractItemModelTester tester(rig.vm.grid(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(rig.vm.grid(), &QAbstractItemModel::modelReset);
        rig.recipes.addImported(recipe("qzx-chili", "Qzx chili", {"dinner"}));
        QStringList shown;
        for (int row = 0; row < rig.vm.grid()->rowCount(); ++row)
            shown.append(rig.vm.grid()->recipeIdAt(row));
        QCOMPARE(shown, shownAfter);
        QCOMPARE(rig.vm.shownCount(), int(shownAfter.size()));
        QCOMPARE(reset.count(), 0);
    }

    // Lower-cased, not trimmed; a search alone keeps the default filter.
    void searchAsTyped_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("shown");
        QTest::newRow("capitals") << "QZX PAN" << 1;
        QTest::newRow("trailing blank kept") << "qzx pancakes " << 0;
        QTest::newRow("in the middle") << "oat" << 1;
    }
    void searchAsTyped() {
        QFETCH(QString, search);
        QFETCH(int, shown);
        Rig rig;
        rig.vm.setSearchText(search);
        QCOMPARE(rig.vm.searchText(), search);
        QCOMPARE(rig.vm.shownCount(), shown);
        QVERIFY(rig.vm.filterIsDefault());
    }

    // "Clear filters" keeps the search; a tap that reaches no pill does nothing.
    void clearFiltersAndStrayTaps() {
        Rig rig;
        rig.tap("vegan");
        rig.vm.clearFilters();
        QCOMPARE(rig.selectedPills(), QStringList{"all"});
        QCOMPARE(rig.vm.searchText(), QStringLiteral("qzx"));
        QCOMPARE(rig.vm.shownCount(), 3);
        QSignalSpy filter(&rig.vm, &RecipesViewModel::filterChanged);
        rig.vm.tapPill(-1);
        rig.vm.tapPill(rig.vm.pills()->count());
        QCOMPARE(filter.count(), 0);
        QCOMPARE(rig.haptics.events(), (QStringList{"selection", "selection"}));
        QCOMPARE(rig.announcer.count(), 2);
        QCOMPARE(rig.announcer.text(), QStringLiteral("3 recipes"));
    }
};

QTEST_MAIN(TestRecipesViewModel)
#include "tst_recipesviewmodel.moc"
