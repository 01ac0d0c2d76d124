// What the pantry holds for the meal suggestions and the suggested recipe,
// the ranking of recipes by coverage, the percentages and colours, and the
// steps of the search.

#include "data/pantrymatch.h"
#include "screens/suggest/mealsuggestviewmodel.h"
#include "screens/suggest/pantryholdings.h"

#include <QTest>

#include <numeric>

namespace {
// With no slug given, the slug is the name in lower case, so "Chicken" gets "chicken". A count of
// 0 makes a grocery-list item, one that is still to buy.
PantryItem item(const QString& name, int count = 1, const QString& slug = {}) {
    PantryItem i;
    i.name = name;
    i.count = count;
    i.slug = slug.isEmpty() ? name.toLower() : slug;
    return i;
}

Recipe recipeWith(const QString& id, const QStringList& ingredients) {
    Recipe r;
    r.id = id;
    r.name = id;
    for (const QString& name : ingredients) {
        Ingredient i;
        i.name = name;
        r.ingredients.append(i);
    }
    return r;
}
} // namespace

class TestMealSuggestions : public QObject {
    Q_OBJECT

private slots:
    // "byName" looks at item names alone, while "owned" also accepts an item whose slug fits the
    // ingredient. The two columns differ just where the slug decides.
    void holdings_data() {
        QTest::addColumn<QList<PantryItem>>("items");
        QTest::addColumn<QString>("ingredient");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<bool>("owned");
        using L = QList<PantryItem>;
        // Names match without regard to case when either one contains the other, which this row
        // and the next check in both directions.
        QTest::newRow("item name in the ingredient") << L{item("Chicken")} << "chicken breast" << true << true;
        QTest::newRow("ingredient in the item name") << L{item("chicken breast")} << "Chicken" << true << true;
        QTest::newRow("blanks around the names") << L{item(" Chicken ")} << "Chicken " << true << true;
        QTest::newRow("olive oil owns oil") << L{item("Olive oil")} << "Oil" << true << true;
        QTest::newRow("oil owns olive oil") << L{item("Oil")} << "Olive oil" << true << true;
        QTest::newRow("unrelated") << L{item("Rice")} << "Chicken" << false << false;
        QTest::newRow("grocery-list item is still to buy") << L{item("Chickpeas", 0)} << "Chickpeas" << false << false;
        // Trimmed, this name is empty, and an empty string is contained in every string, so
        // without a guard the item would match any ingredient.
        QTest::newRow("blank item name matches nothing") << L{item("  ", 2, "x")} << "Chicken" << false << false;
        QTest::newRow("blank ingredient matches nothing") << L{item("Chicken")} << " " << false << false;
        // The names share nothing; "Red onion" is owned because its slug form, "red-onion", equals
        // the slug of the item.
        QTest::newRow("slug of the ingredient name")
            << L{item("Shallots", 1, "red-onion")} << "Red onion" << false << true;
        QTest::newRow("slug of a grocery-list item")
            << L{item("Shallots", 0, "red-onion")} << "Red onion" << false << false;
    }
    void holdings() {
        QFETCH(QList<PantryItem>, items);
        QFETCH(QString, ingredient);
        const PantryMatch pantry(items);
        // QTEST compares with the column of that name in the current data row.
        QTEST(pantry.holdsByName(ingredient), "byName");
        QTEST(pantry.holdsByNameOrSlug(ingredient), "owned");
    }

    void coverage_data() {
        QTest::addColumn<QStringList>("ingredients");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QColor>("colour");
        const QColor green(0xFF30D158), orange(0xFFFF9F0A), grey(0xFF636366);
        // Rice is held and "Beans" is found in "Black beans"; 2 / 3 is 66.7 percent, rounded to
        // 67.
        QTest::newRow("2 of 3") << QStringList{"Rice", "Beans", "Saffron"} << "67" << orange;
        // "Oil" is found through "Olive oil" and "Salt" through "Sea salt". Only saffron, quail
        // and truffle are missing, and 70 is already green.
        QTest::newRow("7 of 10") << QStringList{"Rice", "Beans",  "Onion",   "Garlic", "Oil",
                                                "Salt", "Pepper", "Saffron", "Quail",  "Truffle"}
                                 << "70" << green;
        QTest::newRow("1 of 3") << QStringList{"Rice", "Saffron", "Truffle"} << "33" << grey;
        QTest::newRow("1 of 2") << QStringList{"Rice", "Saffron"} << "50" << orange;
        // With no ingredients the share would be 0 / 0, so the expected result is a plain 0.
        QTest::newRow("no ingredients") << QStringList{} << "0" << grey;
    }
    void coverage() {
        QFETCH(QStringList, ingredients);
        const PantryHoldings pantry({item("Rice"), item("Black beans"), item("Onion"), item("Garlic"),
                                     item("Olive oil"), item("Sea salt"), item("Pepper")});
        const int percent = coveragePercent(pantry.coverage(recipeWith("r", ingredients)));
        QTEST(QString::number(percent), "percent");
        QTEST(coverageColor(percent), "colour");
    }

    // These shares are sums of powers of two, so a double holds them exactly and the rounding is
    // tested without noise: 0.125 is exactly 12.5 percent and has to give 13, not the even 12.
    void percentRoundsHalvesUp_data() {
        QTest::addColumn<double>("coverage");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("12.5 up") << 0.125 << 13 << QColor(0xFF636366);
        QTest::newRow("39.06") << 0.390625 << 39 << QColor(0xFF636366);
        // The colour follows the rounded percentage. 39.84 is below 40, but it is shown as 40 and
        // so gets the orange of 40, where 39 is still grey.
        QTest::newRow("39.84 up to 40") << 0.3984375 << 40 << QColor(0xFFFF9F0A);
        QTest::newRow("69.92 up to 70") << 0.69921875 << 70 << QColor(0xFF30D158);
        QTest::newRow("all") << 1.0 << 100 << QColor(0xFF30D158);
    }
    void percentRoundsHalvesUp() {
        QFETCH(double, coverage);
        QFETCH(int, percent);
        QCOMPARE(coveragePercent(coverage), percent);
        QTEST(coverageColor(percent), "colour");
    }

    // Best first; recipes of equal coverage stay in catalog order.
    void rankingKeepsCatalogOrderForEqualCoverage() {
        const QList<Recipe> recipes{
            recipeWith("a", {"Saffron"}), recipeWith("b", {"Rice", "Saffron"}),  recipeWith("c", {}),
            recipeWith("d", {"Rice"}),    recipeWith("e", {"Beans", "Truffle"}), recipeWith("f", {"Rice", "Beans"})};
        // The shares are a 0, b 1/2, c 0, d 1, e 1/2 and f 1. Sorted from the highest, with ties
        // in catalog order, that gives d, f, b, e, a, c.
        const QList<SuggestionMatch> ranked = rankByCoverage(recipes, {item("Rice"), item("Beans")});
        QStringList order;
        // A match holds the position of its recipe in the list passed in, not the recipe itself.
        for (const SuggestionMatch& m : ranked)
            order.append(recipes.at(m.index).id);
        QCOMPARE(order, (QStringList{"d", "f", "b", "e", "a", "c"}));
        QCOMPARE(ranked.first().coverage, 1.0);
    }

    void emptyPantryListsEveryRecipeAtZero() {
        const QList<Recipe> recipes{recipeWith("a", {"Rice"}), recipeWith("b", {})};
        // Nothing is filtered out: recipes without any coverage are still listed, in catalog
        // order.
        const QList<SuggestionMatch> ranked = rankByCoverage(recipes, {});
        QCOMPARE(ranked, (QList<SuggestionMatch>{{0, 0.0}, {1, 0.0}}));
    }

    // "ticks" is the number of steps already taken, "cursor" the current card and "delay" the wait
    // in milliseconds that goes with the step.
    void searchSteps_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("recipes");
        QTest::addColumn<bool>("finish");
        QTest::addColumn<int>("nextCursor");
        QTest::addColumn<int>("delay");
        // With no recipes the search has to finish before it works out the next card, which would
        // be a remainder by 0.
        QTest::newRow("empty catalog ends at once") << 0 << 0 << 0 << true << 0 << 0;
        QTest::newRow("first step") << 0 << 0 << 5 << false << 1 << 60;
        // (4 + 1) mod 5 is 0, so the cursor goes back to the first card. The delay is the one
        // listed for tick 4.
        QTest::newRow("wraps around") << 4 << 4 << 5 << false << 0 << 70;
        QTest::newRow("last step") << 17 << 2 << 5 << false << 3 << 750;
        // 18 ticks use up all 18 delays, so the search finishes, and the cursor stays on card 3
        // instead of moving on.
        QTest::newRow("after 18 steps") << 18 << 3 << 5 << true << 3 << 0;
        QTest::newRow("one recipe") << 3 << 0 << 1 << false << 0 << 65;
    }
    void searchSteps() {
        QFETCH(int, ticks);
        QFETCH(int, cursor);
        QFETCH(int, recipes);
        QFETCH(bool, finish);
        QFETCH(int, nextCursor);
        QFETCH(int, delay);
        const SearchStep expected = finish ? SearchStep{true, nextCursor, 0} : SearchStep{false, nextCursor, delay};
        QCOMPARE(searchStep(ticks, cursor, recipes, MealSuggestViewModel::defaultTickDelays), expected);
    }

    // The whole search: 18 steps, 3,575 ms of waits, the last card 18 mod n.
    void searchWalksEighteenSteps() {
        const QList<int>& delays = MealSuggestViewModel::defaultTickDelays;
        QCOMPARE(delays.size(), 18);
        QCOMPARE(std::accumulate(delays.cbegin(), delays.cend(), 0), 3575);
        // Each call gets the cursor of the step before it, beginning with that of a default
        // SearchStep. Steps that finish are not counted, so ticks ends at 18 and the cursor at 18
        // mod 7, which is 4.
        SearchStep step;
        int ticks = 0;
        while (!(step = searchStep(ticks, step.cursor, 7, delays)).finish)
            ++ticks;
        QCOMPARE(ticks, 18);
        QCOMPARE(step.cursor, 18 % 7);
    }
};

// QColor needs no GUI application, so a core application is enough for the colour checks.
QTEST_GUILESS_MAIN(TestMealSuggestions)
#include "tst_mealsuggestions.moc"
