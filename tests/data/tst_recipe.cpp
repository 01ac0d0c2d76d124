// The recipe readers: defaults, JSON type checks (also of keys that are not kept),
// number rules, difficulty words, the step timer, quantity text and the pictures
// that asset recipes take from the picture tables.

#include "data/recipe.h"

#include <QTest>

#include <functional>

using namespace strictjson;

// Feeds small JSON documents to the asset and imported recipe readers and compares either the
// resulting values or the key named by the JsonError they throw. Much of it is table driven: a
// slot ending in _data fills rows, and Qt Test runs the slot of the same name once per row, where
// QFETCH and QTEST look columns up by name and type. The slots share no mutable state, so their
// order does not matter. The optionals and the difficulty are registered as metatypes because Qt
// Test stores column values by metatype, and the macro has to stand at global scope.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(RecipeDifficulty)

namespace {

// Tells wrongTypes which reader has to fail on a row. It travels through the table as an int, so
// it needs no metatype of its own.
enum class Reader { Asset, Imported, Both };

// The index is the recipe's position in the asset. It affects the picture of a recipe whose id is
// not in the picture table, so tests that do not look at that picture leave it at 0.
Recipe readAsset(const QString& document, int index = 0) {
    return Recipe::fromJson(parse(document.toStdString()), index);
}
Recipe readImported(const QString& document) { return Recipe::fromImported(parse(document.toStdString())); }

// The key a failing read names, or "" when it did not fail.
QString failingKey(const std::function<void()>& read) {
    // Parsing happens inside the callback too, so a JsonError from either parsing or reading is
    // caught. Exceptions of other types pass through and fail the running test.
    try {
        read();
    } catch (const JsonError& e) {
        return QString::fromStdString(e.key());
    }
    // An empty result means success. A row that expects a key therefore also fails when the reader
    // accepts the bad document.
    return {};
}

const QString steps = QStringLiteral("assets/images/recipes/steps/");

} // namespace

class TestRecipe : public QObject {
    Q_OBJECT

private slots:
    // Pins the defaults, and that both readers agree on them. The 35 minutes are a sum of two
    // defaults, 15 to prepare and 20 to cook, as the "only prep" row of numbers_data shows.
    void onlyIdAndName() {
        const QString doc = QStringLiteral(R"({"id":"r","name":"R"})");
        for (const Recipe& r : {readAsset(doc), readImported(doc)}) {
            QCOMPARE(r.id, QStringLiteral("r"));
            QCOMPARE(r.name, QStringLiteral("R"));
            QCOMPARE(r.tagline, QString());
            QCOMPARE(r.description, QString());
            QCOMPARE(r.minutes, 35);
            QCOMPARE(r.difficulty, RecipeDifficulty::easy);
            // Nutrition values have no default number: an absent key stays unset, so it can be
            // told apart from a real 0.
            QCOMPARE(r.calories, std::nullopt);
            QCOMPARE(r.proteinG, std::nullopt);
            QCOMPARE(r.carbsG, std::nullopt);
            QCOMPARE(r.fatG, std::nullopt);
            QCOMPARE(r.servings, 4);
            QCOMPARE(r.fridgeDays, 4);
            QVERIFY(r.tags.isEmpty());
            QVERIFY(r.ingredients.isEmpty());
            QVERIFY(r.steps.isEmpty());
        }
        // Compared for the imported reader alone, because the asset reader gives a recipe without
        // a table entry a fallback picture.
        QCOMPARE(readImported(doc).imageUrl, std::nullopt);
    }

    // Sets every key the test knows, to show where each one lands. The keys freezable, freezerDays
    // and sourceUrl are present in valid form but have no counterpart in the expected recipe.
    void fullRecipe() {
        const Recipe r = readImported(QStringLiteral(R"({
            "id":"soup","name":"Soup","tagline":"t","description":"d","imageUrl":"/photos/soup.jpg",
            "prepMinutes":5,"cookMinutes":40,"difficulty":"medium","calories":300,"proteinG":20.9,
            "carbsG":30,"fatG":null,"servings":2,"fridgeDays":3,"tags":["vegan","dinner"],
            "freezable":true,"freezerDays":90,"sourceUrl":"example.org/soup",
            "ingredients":[{"id":"leek","name":"Leek","note":"sliced","qty":1.5,"qtyDisplay":"1½","unit":"whole"}],
            "steps":[{"id":"step_0","instruction":"Boil.","imageUrl":"a.png","duration_active_seconds":60,
                      "duration_passive_seconds":600,"equipment":["pot"],"ingredients_used":["leek"],
                      "depends_on":[]}]})"));
        Recipe expected;
        expected.id = "soup";
        expected.name = "Soup";
        expected.tagline = "t";
        expected.description = "d";
        expected.imageUrl = "/photos/soup.jpg";
        // The two times are stored as one total: 5 to prepare plus 40 to cook.
        expected.minutes = 45;
        expected.difficulty = RecipeDifficulty::medium;
        expected.calories = 300;
        // 20.9 loses its fraction rather than being rounded to 21. The fatG key is null in the
        // document, so the expected recipe leaves that field unset.
        expected.proteinG = 20;
        expected.carbsG = 30;
        expected.servings = 2;
        expected.fridgeDays = 3;
        expected.tags = QStringList{"vegan", "dinner"};
        // Positional initialisation, in the order display text, name, note, id, quantity, unit.
        // Most of these are strings, so reordering the struct's fields could still compile and put
        // values in the wrong place.
        expected.ingredients = {Ingredient{QStringLiteral("1½"), "Leek", "sliced", "leek", 1.5, "whole"}};
        RecipeStep step;
        step.instruction = "Boil.";
        step.imageUrl = "a.png";
        step.id = "step_0";
        step.activeSeconds = 60;
        step.passiveSeconds = 600;
        step.equipment = QStringList{"pot"};
        step.ingredientsUsed = QStringList{"leek"};
        // Derived, not read from a key: the passive 600 seconds are taken over the active 60, and
        // the two are not added.
        step.timerSeconds = 600;
        expected.steps = {step};
        // Compares whole recipes, so fields left alone above, such as the step's dependsOn, must
        // still hold their defaults.
        QCOMPARE(r, expected);
    }

    // Every key is type-checked, including those that are read and dropped.
    void wrongTypes_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("key");
        // Adds one extra member to an otherwise valid recipe, so the named key is the sole reason
        // for the failure. The extra text must not be empty, since a comma already stands before
        // it.
        const auto row = [](const char* name, const char* extra, Reader reader, const char* key) {
            QTest::newRow(name) << QStringLiteral(R"({"id":"r","name":"R",%1})").arg(QLatin1String(extra))
                                << int(reader) << QString::fromLatin1(key);
        };
        QTest::newRow("missing id") << QStringLiteral(R"({"name":"R"})") << int(Reader::Both) << "id";
        QTest::newRow("null name") << QStringLiteral(R"({"id":"r","name":null})") << int(Reader::Both) << "name";
        QTest::newRow("numeric id") << QStringLiteral(R"({"id":7,"name":"R"})") << int(Reader::Both) << "id";
        // There is no key to blame when the document itself has the wrong type, so the error
        // carries the word "recipe" instead.
        QTest::newRow("not an object") << QStringLiteral(R"(["r"])") << int(Reader::Both) << "recipe";
        // Minutes must be written as integers: 10.0 fails although its value is whole. Servings
        // are more lenient and accept 4.0, see numbers_data.
        row("prepMinutes 10.0", R"("prepMinutes":10.0)", Reader::Both, "prepMinutes");
        row("cookMinutes string", R"("cookMinutes":"20")", Reader::Both, "cookMinutes");
        row("tagline number", R"("tagline":1)", Reader::Both, "tagline");
        row("difficulty number", R"("difficulty":2)", Reader::Both, "difficulty");
        row("calories string", R"("calories":"500")", Reader::Both, "calories");
        row("servings bool", R"("servings":true)", Reader::Both, "servings");
        // 1e12 does not fit into a 32-bit int. It has to fail instead of wrapping around or being
        // clamped.
        row("fridgeDays huge", R"("fridgeDays":1e12)", Reader::Both, "fridgeDays");
        // A bad element is reported under the key of its list, without its position. The same
        // holds for ingredients, steps and equipment below.
        row("tags element", R"("tags":["a",1])", Reader::Both, "tags");
        row("tags object", R"("tags":{})", Reader::Both, "tags");
        row("freezable string", R"("freezable":"yes")", Reader::Both, "freezable");
        row("freezerDays string", R"("freezerDays":"90")", Reader::Both, "freezerDays");
        row("sourceUrl number", R"("sourceUrl":5)", Reader::Both, "sourceUrl");
        row("ingredient not object", R"("ingredients":["2 eggs"])", Reader::Both, "ingredients");
        // Inside an ingredient or step object the error names the inner key, here qty, and not the
        // enclosing list.
        row("ingredient qty string", R"("ingredients":[{"qty":"2"}])", Reader::Both, "qty");
        row("ingredient qtyDisplay number", R"("ingredients":[{"qtyDisplay":2}])", Reader::Both, "qtyDisplay");
        row("ingredient note", R"("ingredients":[{"note":false}])", Reader::Both, "note");
        row("step not object", R"("steps":["Boil."])", Reader::Both, "steps");
        // Step durations are not cut like calories: 1.5 seconds is an error, not 1.
        row("step active fraction", R"("steps":[{"duration_active_seconds":1.5}])", Reader::Both,
            "duration_active_seconds");
        row("step passive string", R"("steps":[{"duration_passive_seconds":"60"}])", Reader::Both,
            "duration_passive_seconds");
        row("step equipment element", R"("steps":[{"equipment":[1]}])", Reader::Both, "equipment");
        row("step depends_on string", R"("steps":[{"depends_on":"step_0"}])", Reader::Both, "depends_on");
        row("step id number", R"("steps":[{"id":0}])", Reader::Both, "id");
        // The asset reader fails here as well because recipe "r" has no picture table entry for
        // the step. With an entry the key would not be looked at, as stepPictures_data shows.
        row("step imageUrl number", R"("steps":[{"id":"step_0","imageUrl":5}])", Reader::Both, "imageUrl");
        row("imported imageUrl number", R"("imageUrl":5)", Reader::Imported, "imageUrl");
    }
    void wrongTypes() {
        QFETCH(QString, document);
        QFETCH(int, reader);
        QFETCH(QString, key);
        // Both differs from Imported and from Asset, so such a row passes through both conditions
        // and checks the two readers one after the other.
        if (reader != int(Reader::Imported))
            QCOMPARE(failingKey([&] { (void)readAsset(document); }), key);
        if (reader != int(Reader::Asset))
            QCOMPARE(failingKey([&] { (void)readImported(document); }), key);
    }

    // The asset reader never looks at a recipe-level picture, whatever its type.
    void assetIgnoresRecipeImageUrl() {
        const Recipe r = readAsset(QStringLiteral(R"({"id":"x","name":"X","imageUrl":5})"));
        // The id "x" is not in the picture table and the index is 0, so the first fallback picture
        // is used.
        QCOMPARE(r.imageUrl, QStringLiteral("assets/images/recipes/chicken_curry.png"));
    }

    void numbers_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("servings");
        QTest::addColumn<std::optional<int>>("calories");
        QTest::addColumn<int>("fridgeDays");
        QTest::addColumn<int>("minutes");
        // A float is accepted for servings as long as it is whole, unlike prepMinutes.
        QTest::newRow("whole float servings") << R"("servings":4.0)" << 4 << std::optional<int>() << 4 << 35;
        QTest::newRow("calories cut") << R"("calories":512.7)" << 4 << std::optional<int>(512) << 4 << 35;
        // Cutting goes toward zero, not down: -2.9 gives -2 where rounding down would give -3, and
        // -0.5 gives 0 instead of -1. Negative values are not refused.
        QTest::newRow("negative cut toward zero")
            << R"("calories":-2.9,"fridgeDays":-0.5)" << 4 << std::optional<int>(-2) << 0 << 35;
        QTest::newRow("fridge days cut") << R"("fridgeDays":3.9)" << 4 << std::optional<int>() << 3 << 35;
        // An explicit 0 counts as given and does not bring back the default: 0 to prepare plus the
        // default 20 to cook is 20.
        QTest::newRow("only prep") << R"("prepMinutes":0)" << 4 << std::optional<int>() << 4 << 20;
        QTest::newRow("prep and cook") << R"("prepMinutes":10,"cookMinutes":25)" << 4 << std::optional<int>() << 4
                                       << 35;
        // An optional key set to null behaves as if it were absent, so the cooking time falls back
        // to 20 and the sum is 35 again.
        QTest::newRow("null uses default")
            << R"("servings":null,"cookMinutes":null)" << 4 << std::optional<int>() << 4 << 35;
    }
    void numbers() {
        QFETCH(QString, extra);
        const Recipe r = readImported(QStringLiteral(R"({"id":"r","name":"R",%1})").arg(extra));
        QTEST(r.servings, "servings");
        QTEST(r.calories, "calories");
        QTEST(r.fridgeDays, "fridgeDays");
        QTEST(r.minutes, "minutes");
    }

    // Here each extra brings its own leading comma, which lets the "absent" row pass an empty text
    // and still form valid JSON.
    void difficulty_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<RecipeDifficulty>("difficulty");
        QTest::newRow("hard") << R"(,"difficulty":"hard")" << RecipeDifficulty::hard;
        QTest::newRow("medium") << R"(,"difficulty":"medium")" << RecipeDifficulty::medium;
        QTest::newRow("easy") << R"(,"difficulty":"easy")" << RecipeDifficulty::easy;
        // Matching is case-sensitive. A word that does not match exactly becomes easy without an
        // error, while a difficulty that is not a string fails, see wrongTypes_data.
        QTest::newRow("capital Hard") << R"(,"difficulty":"Hard")" << RecipeDifficulty::easy;
        QTest::newRow("capital Medium") << R"(,"difficulty":"Medium")" << RecipeDifficulty::easy;
        QTest::newRow("other word") << R"(,"difficulty":"expert")" << RecipeDifficulty::easy;
        QTest::newRow("empty") << R"(,"difficulty":"")" << RecipeDifficulty::easy;
        QTest::newRow("absent") << "" << RecipeDifficulty::easy;
    }
    void difficulty() {
        QFETCH(QString, extra);
        QTEST(readImported(QStringLiteral(R"({"id":"r","name":"R"%1})").arg(extra)).difficulty, "difficulty");
    }

    void stepTimer_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<std::optional<int>>("timer");
        // A positive passive time is used alone: 480, not 120 and not the sum 600.
        QTest::newRow("passive wins") << R"({"duration_active_seconds":120,"duration_passive_seconds":480})"
                                      << std::optional<int>(480);
        QTest::newRow("active only") << R"({"duration_active_seconds":60})" << std::optional<int>(60);
        // Zero means no timer, so the result is unset and not a timer of 0 seconds.
        QTest::newRow("no time") << R"({"duration_active_seconds":0,"duration_passive_seconds":0})"
                                 << std::optional<int>();
        QTest::newRow("absent times") << R"({})" << std::optional<int>();
        // A passive time of -5 is readable but not positive, so the choice moves on to the active
        // 30.
        QTest::newRow("negative passive")
            << R"({"duration_active_seconds":30,"duration_passive_seconds":-5})" << std::optional<int>(30);
    }
    void stepTimer() {
        QFETCH(QString, step);
        QTEST(RecipeStep::fromJson(parse(step.toStdString())).timerSeconds, "timer");
    }

    // Not one step key is required, not even the id: an empty object reads as a
    // default-constructed step.
    void stepDefaults() {
        const RecipeStep step = RecipeStep::fromJson(parse("{}"));
        QCOMPARE(step, RecipeStep{});
    }

    void quantityText_data() {
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("qty");
        QTest::newRow("fraction without display") << R"({"qty":0.5})"
                                                  << "0.5" << 0.5;
        // The text made from a number has no needless decimals: "2", not "2.0".
        QTest::newRow("integer without display") << R"({"qty":2})"
                                                 << "2" << 2.0;
        QTest::newRow("display wins") << R"({"qty":1,"qtyDisplay":"1 cup"})"
                                      << "1 cup" << 1.0;
        // A null display counts as absent, so the text is made from the quantity.
        QTest::newRow("null display") << R"({"qty":3,"qtyDisplay":null})"
                                      << "3" << 3.0;
        // Without a quantity the number is 0.0 but the text stays empty, so it does not read "0".
        QTest::newRow("neither") << R"({"name":"Salt"})"
                                 << "" << 0.0;
    }
    void quantityText() {
        QFETCH(QString, ingredient);
        const Ingredient i = Ingredient::fromJson(parse(ingredient.toStdString()));
        QTEST(i.qtyDisplay, "display");
        QTEST(i.qty, "qty");
    }

    void assetRecipePicture_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("picture");
        // The table goes before the index: with index 5 the fallback would have been
        // buddha_bowl.png.
        QTest::newRow("table entry") << "chicken-burrito-bowl" << 5 << "assets/images/recipes/hp_chicken_burrito.png";
        QTest::newRow("last table entry")
            << "bb-moroccan-lentil-stew" << 0 << "assets/images/recipes/moroccan_lentil_stew.png";
        QTest::newRow("fallback 0") << "unknown" << 0 << "assets/images/recipes/chicken_curry.png";
        // Four fallback pictures are used in turn by index modulo 4: 5 gives 1, 6 gives 2 and 43
        // gives 3. Their order therefore matters as much as their names.
        QTest::newRow("fallback 5 mod 4") << "unknown" << 5 << "assets/images/recipes/buddha_bowl.png";
        QTest::newRow("fallback 6") << "unknown" << 6 << "assets/images/recipes/miso_chicken.png";
        QTest::newRow("fallback 43") << "unknown" << 43 << "assets/images/recipes/salmon_bowl.png";
    }
    void assetRecipePicture() {
        QFETCH(QString, id);
        QFETCH(int, index);
        QFETCH(QString, picture);
        const Recipe r = readAsset(QStringLiteral(R"({"id":"%1","name":"R"})").arg(id), index);
        QCOMPARE(r.imageUrl, std::optional<QString>(picture));
    }

    void stepPictures_data() {
        QTest::addColumn<QString>("recipeId");
        QTest::addColumn<QString>("step");
        QTest::addColumn<std::optional<QString>>("assetPicture");
        QTest::addColumn<std::optional<QString>>("importedPicture");
        using P = std::optional<QString>;
        // Step ids count from 0 and the picture files from 1, so step_0 shows cbb_step_1.png. The
        // imported reader does not use the table and keeps the step's own picture.
        QTest::newRow("table replaces own")
            << "chicken-burrito-bowl"
            << R"({"id":"step_0","imageUrl":"own.png"})" << P(steps + "cbb_step_1.png") << P("own.png");
        // When the table supplies the picture, the asset reader does not check the type of the
        // step's own imageUrl. The imported reader does and fails, so the last column is not
        // compared for this row.
        QTest::newRow("table replaces wrong type")
            << "chicken-burrito-bowl"
            << R"({"id":"step_5","imageUrl":5})" << P(steps + "cbb_step_6.png") << P();
        // The file number cannot be computed from the step id: step_12 shows car_step_3.png. The
        // pairs have to come from the table.
        QTest::newRow("listed out of order") << "slow-cooker-carnitas-burrito-bowls"
                                             << R"({"id":"step_12"})" << P(steps + "car_step_3.png") << P();
        QTest::newRow("step not in table keeps own")
            << "chicken-burrito-bowl"
            << R"({"id":"step_9","imageUrl":"own.png"})" << P("own.png") << P("own.png");
        // A table entry is found by step id, so a step without one keeps its own picture even in a
        // listed recipe.
        QTest::newRow("step without id") << "chicken-burrito-bowl"
                                         << R"({"imageUrl":"own.png"})" << P("own.png") << P("own.png");
        QTest::newRow("recipe not in table") << "unknown"
                                             << R"({"id":"step_0"})" << P() << P();
    }
    void stepPictures() {
        QFETCH(QString, recipeId);
        QFETCH(QString, step);
        QFETCH(std::optional<QString>, assetPicture);
        QFETCH(std::optional<QString>, importedPicture);
        // Both values go in through one arg call, so a percent sign followed by a digit in the
        // first would not be taken as a place marker for the second.
        const QString doc = QStringLiteral(R"({"id":"%1","name":"R","steps":[%2]})").arg(recipeId, step);
        QCOMPARE(readAsset(doc).steps.at(0).imageUrl, assetPicture);
        // Recognises the wrong-type row by its exact text. A row written with a space after the
        // colon would take the other branch, where the reader's exception would end the test.
        if (step.contains(QLatin1String("\"imageUrl\":5")))
            QCOMPARE(failingKey([&] { (void)readImported(doc); }), QStringLiteral("imageUrl"));
        else
            QCOMPARE(readImported(doc).steps.at(0).imageUrl, importedPicture);
    }

    // Names and values must map both ways without loss. An unknown or differently capitalised
    // strategy name gives no value, unlike a difficulty word, which falls back to easy.
    void strategyNames() {
        QCOMPARE(cookStrategyName(CookStrategy::classic), QStringLiteral("classic"));
        QCOMPARE(cookStrategyName(CookStrategy::optimized), QStringLiteral("optimized"));
        QCOMPARE(cookStrategyFromName("optimized"), std::optional(CookStrategy::optimized));
        QCOMPARE(cookStrategyFromName("classic"), std::optional(CookStrategy::classic));
        QCOMPARE(cookStrategyFromName("Optimized"), std::nullopt);
        QCOMPARE(difficultyName(RecipeDifficulty::hard), QStringLiteral("hard"));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecipe)
#include "tst_recipe.moc"
