// The share sheet's view model without a window: its format tiles and their
// selection, the busy state and label a share sets, the file names it offers,
// and the card of a recipe the catalog lacks.

#include "screens/share/sharesheetrules.h"
#include "screens/share/sharesheetviewmodel.h"

#include "../state/dbfixture.h"
#include "data/catalog.h"
#include "recordinghaptics.h"
#include "viewmodelinputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// The view model is declared last, so it is destroyed before the recipes and haptics it points to.
struct Rig {
    DbFixture db;
    FakeAssetBundle assets;
    Catalog catalog{*db.database, assets};
    RecipeCatalog recipes{catalog};
    RecordingHaptics haptics;
    HapticFeedback feedback{haptics};
    ShareSheetViewModel vm;

    // The soup is added whatever id is asked for, so another id tests a recipe missing from a
    // catalog that is not empty. The inputs are set before start().
    explicit Rig(const QString& recipeId = "soup") {
        Recipe soup;
        soup.id = "soup";
        soup.name = "Tomato soup";
        soup.minutes = 25;
        soup.calories = 310;
        catalog.addImported(soup);
        vm.setRecipes(&recipes);
        setInput(&vm, "haptics", &feedback);
        vm.setRecipeId(recipeId);
        vm.start();
    }

    // Reads the flags from the tiles themselves, so it also catches an old tile left selected
    // beside the new one.
    [[nodiscard]] QList<int> selectedRows() {
        QList<int> rows;
        for (int i = 0; i < vm.formats()->count(); ++i)
            if (vm.formats()->rows().at(i).selected)
                rows.append(i);
        return rows;
    }
};

} // namespace

// Most tests build their own Rig, so a selection or a busy sheet does not reach the next one.
class TestShareSheetViewModel : public QObject {
    Q_OBJECT

private slots:
    void formats_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<ShareFormatOption>("expected");
        // The ratio is width over height, 270 / 480 = 0.5625. The last field is true because a new
        // sheet starts with the story selected.
        QTest::newRow("story") << 0
                               << ShareFormatOption{ShareFormats::Story, 270, 480, 0.5625, "9:16", "Stories", true};
        QTest::newRow("square") << 1 << ShareFormatOption{ShareFormats::Square, 360, 360, 1, "1:1", "Feed", false};
        QTest::newRow("landscape") << 2
                                   << ShareFormatOption{
                                          ShareFormats::Landscape, 480, 270, 480.0 / 270, "16:9", "Wide", false};
    }
    void formats() {
        QFETCH(int, row);
        QFETCH(ShareFormatOption, expected);
        Rig rig;
        // Compared in every row, so a format added to the count without a tile, or the reverse, is
        // noticed.
        QCOMPARE(rig.vm.formats()->count(), ShareFormats::count);
        QCOMPARE(rig.vm.formats()->rows().at(row), expected);
    }

    // A tap selects (with a click, also on the selected tile); the tiles follow in place.
    void selection() {
        Rig rig;
        // Checks the model's signals and indexes at every change and reports a breach as a test
        // failure.
        QAbstractItemModelTester tester(rig.vm.formats(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&rig.vm, &ShareSheetViewModel::selectedFormatChanged);
        QSignalSpy inserted(rig.vm.formats(), &QAbstractItemModel::rowsInserted);
        QCOMPARE(rig.vm.selectedFormat(), ShareFormats::Story);
        rig.vm.selectFormat(ShareFormats::Landscape);
        QCOMPARE(rig.vm.selectedFormat(), ShareFormats::Landscape);
        // Row 2 is the landscape tile; the story in row 0 has to be cleared in the same step.
        QCOMPARE(rig.selectedRows(), QList<int>{2});
        rig.vm.selectFormat(ShareFormats::Landscape);
        // The second tap selects what is already selected: it clicks again but must not signal a
        // change.
        QCOMPARE(changed.count(), 1);
        // Rebuilding the tiles would insert rows; none inserted means the existing ones were
        // updated.
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(rig.haptics.events(), (QStringList{"selection", "selection"}));
    }

    // A share makes the sheet busy at once; further taps wait for it. Without a
    // window to draw beside there is nothing to capture and nobody to tell.
    void shareIsBusyUntilDone() {
        // No events are processed in this test, so the sheet is seen in the state that share()
        // leaves on returning.
        Rig rig;
        QSignalSpy busy(&rig.vm, &ShareSheetViewModel::busyChanged);
        QCOMPARE(rig.vm.buttonLabel(), QStringLiteral("Share"));
        rig.vm.share(nullptr);
        QVERIFY(rig.vm.busy());
        QCOMPARE(rig.vm.buttonLabel(), QStringLiteral("Preparing…"));
        rig.vm.share(nullptr);
        // The second share is turned away while busy, hence one change and, below, one haptic.
        QCOMPARE(busy.count(), 1);
        QCOMPARE(rig.haptics.events(), QStringList{"medium"});
        // A format tapped meanwhile is selected all the same.
        rig.vm.selectFormat(ShareFormats::Square);
        QCOMPARE(rig.vm.selectedFormat(), ShareFormats::Square);
    }

    void suggestedFileName_data() {
        QTest::addColumn<QString>("recipeId");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("story") << "chicken-curry" << int(ShareFormats::Story) << "chicken-curry-story.png";
        // The id is put in lower case, its space becomes a hyphen and the exclamation mark is
        // dropped; the format's name follows.
        QTest::newRow("an id made a slug") << "Pad Thai!" << int(ShareFormats::Landscape) << "pad-thai-landscape.png";
    }
    void suggestedFileName() {
        QFETCH(QString, recipeId);
        QFETCH(int, format);
        QFETCH(QString, name);
        // The data column holds an int, so the format is cast back here.
        QCOMPARE(ShareSheetRules::suggestedFileName(recipeId, ShareFormats::Format(format)), name);
    }

    void cardFollowsTheRecipe() {
        Rig rig;
        QCOMPARE(rig.vm.card().name, QStringLiteral("Tomato soup"));
        QCOMPARE(rig.vm.card().caloriesText, QStringLiteral("310 cal"));
        QCOMPARE(rig.vm.subject(), QStringLiteral("Tomato soup"));
        // Attached after the Rig has set its inputs, so it counts only the change of recipe below.
        QSignalSpy inputs(&rig.vm, &ShareSheetViewModel::inputsChanged);
        rig.vm.setRecipeId("gone");
        QCOMPARE(inputs.count(), 1);
        // A missing recipe gives an empty card, not the previous recipe's; the tiles stay, since
        // they do not depend on the recipe.
        QCOMPARE(rig.vm.card(), ShareCardContent{});
        QCOMPARE(rig.vm.subject(), QString());
        QCOMPARE(rig.vm.formats()->count(), ShareFormats::count);
    }
};

// Supplies main(). The class with Q_OBJECT is defined in this source file, so its moc output is
// included after it.
QTEST_MAIN(TestShareSheetViewModel)
#include "tst_sharesheetviewmodel.moc"
