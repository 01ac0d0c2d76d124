// The one numbering of recipe steps every step list shows: "01" upwards, the
// first step at the left and then alternating sides, numbers and sides going on
// from where a continued list starts, the picture only when the step has one
// (a bundled one only when it ships).

#include "widgets/recipesteprow.h"

#include <QTest>

namespace {

RecipeStep step(const QString& instruction, std::optional<QString> imageUrl = std::nullopt) {
    RecipeStep s;
    s.instruction = instruction;
    s.imageUrl = std::move(imageUrl);
    return s;
}

QList<RecipeStep> plainSteps(int count) {
    QList<RecipeStep> steps;
    for (int i = 0; i < count; ++i)
        steps.append(step(QStringLiteral("step %1").arg(i)));
    return steps;
}

// "L 01" / "R 02" per row.
QStringList shape(const QList<RecipeStepRow>& rows) {
    QStringList out;
    for (const RecipeStepRow& row : rows)
        out.append((row.fromLeft ? QStringLiteral("L ") : QStringLiteral("R ")) + row.number);
    return out;
}

} // namespace

class TestRecipeStepRows : public QObject {
    Q_OBJECT

private slots:
    void numbersAndSides_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstIndex");
        QTest::addColumn<QStringList>("shape");
        QTest::newRow("none") << 0 << 0 << QStringList{};
        QTest::newRow("one step, at the left") << 1 << 0 << QStringList{"L 01"};
        QTest::newRow("ten steps reach two digits")
            << 10 << 0 << QStringList{"L 01", "R 02", "L 03", "R 04", "L 05", "R 06", "L 07", "R 08", "L 09", "R 10"};
        QTest::newRow("continued after three steps") << 3 << 3 << QStringList{"R 04", "L 05", "R 06"};
        QTest::newRow("three digits when there are that many") << 1 << 122 << QStringList{"L 123"};
    }
    void numbersAndSides() {
        QFETCH(int, count);
        QFETCH(int, firstIndex);
        QFETCH(QStringList, shape);
        const QList<RecipeStepRow> rows = recipeStepRows(plainSteps(count), firstIndex);
        QCOMPARE(::shape(rows), shape);
        QSet<QString> keys;
        for (const RecipeStepRow& row : rows)
            keys.insert(row.key);
        QCOMPARE(keys.size(), rows.size()); // the keys tell the rows apart
    }

    void carriesTextAndPicture_data() {
        QTest::addColumn<RecipeStep>("step");
        QTest::addColumn<QString>("imageUrl");
        QTest::newRow("with a bundled picture")
            << step("Chop", QStringLiteral("assets/images/recipes/chicken_curry.png"))
            << "assets/images/recipes/chicken_curry.png";
        // Steps name pictures the app does not ship: no tile stands in for them.
        QTest::newRow("a bundled picture that is not shipped is none")
            << step("Chop", QStringLiteral("assets/images/recipes/steps/cc_step_1.png")) << "";
        QTest::newRow("a file of the documents folder")
            << step("Chop", QStringLiteral("/home/u/.local/share/larderly/imported_images/a.jpg"))
            << "/home/u/.local/share/larderly/imported_images/a.jpg";
        QTest::newRow("a web address") << step("Chop", QStringLiteral("https://images.example.com/step.jpg"))
                                       << "https://images.example.com/step.jpg";
        QTest::newRow("without one") << step("Chop") << "";
        QTest::newRow("an empty picture is none") << step("Chop", QString()) << "";
    }
    void carriesTextAndPicture() {
        QFETCH(RecipeStep, step);
        QFETCH(QString, imageUrl);
        const QList<RecipeStepRow> rows = recipeStepRows({step});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).instruction, QStringLiteral("Chop"));
        QCOMPARE(rows.at(0).imageUrl, imageUrl);
    }

    void numberAlone() {
        QCOMPARE(recipeStepNumber(0), QStringLiteral("01"));
        QCOMPARE(recipeStepNumber(9), QStringLiteral("10"));
        QCOMPARE(recipeStepNumber(122), QStringLiteral("123"));
    }
};

QTEST_APPLESS_MAIN(TestRecipeStepRows)
#include "tst_recipesteprows.moc"
