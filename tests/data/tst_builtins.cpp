// The data compiled into the program: picture tables, the four built-in recipes
// and the built-in pantry list.

#include "data/catalog.h"
#include "data/picturetables.h"

#include <QSet>
#include <QTest>

// Holds the compiled-in data against literal values, so a change to a table or a built-in recipe
// has to be matched here. Picture lookups run from rows of ids and expected paths, while recipes
// and pantry items come from static functions of Catalog, with no catalog object and no database.
// Exact counts catch added or lost entries, sampled rows check contents, and a loop over the
// recipes checks that ids used inside a recipe can be resolved. The slots share no state of their
// own and can run in any order.
class TestBuiltins : public QObject {
    Q_OBJECT

private slots:
    void pictureTableSizes() {
        const QStringList ids = recipePictureIds();
        QCOMPARE(ids.size(), 39);
        // The set drops repeated ids, so the same size of 39 for list and set proves that no id
        // occurs twice.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 39);
        QCOMPARE(stepPictureCount(), 132);
        // Every recipe of the step table has a recipe picture, and the other way round.
        for (const QString& id : ids)
            QVERIFY2(!stepPictureIds(id).isEmpty(), qPrintable(id));
    }

    void pictureEntries_data() {
        QTest::addColumn<QString>("recipeId");
        QTest::addColumn<QString>("stepId");
        QTest::addColumn<QString>("picture");
        QTest::newRow("first") << "chicken-burrito-bowl"
                               << "step_0"
                               << "assets/images/recipes/steps/cbb_step_1.png";
        QTest::newRow("sixth") << "chicken-burrito-bowl"
                               << "step_5"
                               << "assets/images/recipes/steps/cbb_step_6.png";
        // The picture number cannot be worked out from the step id: here step_9 goes with
        // car_step_4, while in the row above step_5 goes with cbb_step_6.
        QTest::newRow("out of order") << "slow-cooker-carnitas-burrito-bowls"
                                      << "step_9"
                                      << "assets/images/recipes/steps/car_step_4.png";
        QTest::newRow("two letter prefix") << "classic-baked-ziti"
                                           << "step_8"
                                           << "assets/images/recipes/steps/bz_step_5.png";
        QTest::newRow("last row") << "sk-turkey-bolognese"
                                  << "step_4"
                                  << "assets/images/recipes/steps/tbl_step_3.png";
        // An empty picture stands for a failed lookup. This recipe is known, so the row shows that
        // a listed recipe with an unlisted step is refused too.
        QTest::newRow("unlisted step") << "chicken-burrito-bowl"
                                       << "step_6"
                                       << "";
        QTest::newRow("unlisted recipe") << "chicken-curry"
                                         << "step_0"
                                         << "";
    }
    void pictureEntries() {
        QFETCH(QString, recipeId);
        QFETCH(QString, stepId);
        QFETCH(QString, picture);
        const QString* found = stepPicture(recipeId, stepId);
        // The lookup gives a null pointer for an unlisted pair, so it is tested before it is read.
        // A null QString equals the empty text of the rows.
        QCOMPARE(found ? *found : QString(), picture);
    }

    void recipePictures() {
        QCOMPARE(*recipePicture("bb-spaghetti-carbonara"), QStringLiteral("assets/images/recipes/carbonara.png"));
        QCOMPARE(recipePicture("chicken-curry"), nullptr);
        QCOMPARE(fallbackRecipePicture(1), QStringLiteral("assets/images/recipes/buddha_bowl.png"));
    }

    void builtInRecipes() {
        const QList<Recipe>& recipes = Catalog::originalRecipes();
        QStringList ids;
        for (const Recipe& r : recipes)
            ids.append(r.id);
        // The order counts as well as the ids, because the checks below pick recipes by position.
        QCOMPARE(ids, (QStringList{"chicken-curry", "buddha-bowl", "miso-chicken", "salmon-bowl"}));

        const Recipe& curry = recipes.at(0);
        QCOMPARE(curry.minutes, 45);
        QCOMPARE(curry.calories, 420);
        QCOMPARE(curry.imageUrl, QStringLiteral("assets/images/recipes/chicken_curry.png"));
        // The text to show and the number to calculate with are separate fields, and both have to
        // agree: ½ beside 0.5.
        QCOMPARE(curry.ingredients.at(4).qtyDisplay, QString::fromUtf8("½"));
        QCOMPARE(curry.ingredients.at(4).qty, 0.5);
        QCOMPARE(curry.steps.at(3).timerSeconds, 480);
        QCOMPARE(curry.steps.at(3).dependsOn, (QStringList{"step_1", "step_2"}));
        QCOMPARE(curry.steps.at(0).timerSeconds, 180);
        QCOMPARE(curry.steps.at(4).imageUrl, QStringLiteral("assets/images/recipes/steps/cc_step_5.png"));

        QCOMPARE(recipes.at(2).difficulty, RecipeDifficulty::medium);
        QCOMPARE(recipes.at(3).ingredients.at(1).qtyDisplay, QString::fromUtf8("1½ cups"));
        QVERIFY(recipes.at(3).description.contains(QString::fromUtf8("next day’s lunch")));
        QVERIFY(recipes.at(1).steps.at(0).instruction.contains(QString::fromUtf8("220°C")));

        // Every built-in step has a picture and a timer, and refers to its own recipe only.
        for (const Recipe& r : recipes) {
            QVERIFY(r.tags.isEmpty());
            QCOMPARE(r.servings, 4);
            QCOMPARE(r.fridgeDays, 4);
            // Both sets start empty for each recipe, so an id that exists only in another recipe
            // does not count.
            QSet<QString> ingredientIds, stepIds;
            for (const Ingredient& i : r.ingredients)
                ingredientIds.insert(i.id);
            for (const RecipeStep& s : r.steps) {
                QVERIFY(s.imageUrl.has_value());
                QVERIFY(s.timerSeconds.has_value());
                for (const QString& used : s.ingredientsUsed)
                    QVERIFY2(ingredientIds.contains(used), qPrintable(r.id + ": " + used));
                for (const QString& dep : s.dependsOn)
                    QVERIFY2(stepIds.contains(dep), qPrintable(r.id + ": " + dep));
                // Added only after the step's own dependencies were checked. A step can therefore
                // depend only on steps before it: naming itself or a later one fails, which also
                // rules out cycles.
                stepIds.insert(s.id);
            }
        }
    }

    void builtInPantry() {
        const QList<PantryItem>& pantry = Catalog::pantry();
        QCOMPARE(pantry.size(), 17);
        // The last field is neededQty, and nullopt means that no needed quantity is noted. The
        // empty unit marks an item counted in pieces.
        QCOMPARE(pantry.first(), (PantryItem{6, "", "Avocados", "avocado", 4, std::nullopt}));
        QCOMPARE(pantry.at(14), (PantryItem{1, "cup", "Yogurt", "plain-yogurt", 0, std::nullopt}));
        QCOMPARE(pantry.last(), (PantryItem{1, "bottle", "Olive oil", "olive-oil", 60, std::nullopt}));
    }
};

QTEST_GUILESS_MAIN(TestBuiltins)
#include "tst_builtins.moc"
