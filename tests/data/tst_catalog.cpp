// The recipe catalog over a real database in a temporary folder: the load order of
// built-in, asset and imported recipes, the one-time copy of the asset into the
// database, what a bad asset or a bad stored recipe does, and the lookups.

#include "awaittask.h"
#include "data/catalog.h"
#include "db/appdatabase.h"
#include "db/databaseconnection.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QTest>

#include <sqlite3.h>

using namespace strictjson;

namespace {

// One row as plain text. The defaulted equality compares all three fields, so whole tables can be
// compared before and after a second start.
struct StoredRow {
    QString id;
    QString source;
    QString json;
    friend bool operator==(const StoredRow&, const StoredRow&) = default;
};

// The `recipes` table as a second connection sees it, ordered by id.
QList<StoredRow> storedRows(const AppDirectories& dirs) {
    QList<StoredRow> rows;
    sqlite3* db = nullptr;
    const QByteArray path = (dirs.documentsPath() + QStringLiteral("/larderly.db")).toUtf8();
    // Opened read-only, so looking never creates the file. If the open or the query fails, the
    // list stays empty and the size checks of the callers show it.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT id, source, json_blob FROM recipes ORDER BY id", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // SQLite's text pointer is valid only until the next step or the finalize, so each
                // column is copied into a QString at once.
                const auto text = [&](int col) {
                    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)));
                };
                rows.append({text(0), text(1), text(2)});
            }
        }
        // Must come before the close, which refuses to work while a statement is still open. After
        // a failed prepare the pointer is null and this does nothing.
        sqlite3_finalize(stmt);
    }
    // Also reached after a failed open, because SQLite usually hands out a handle even then and it
    // has to be released.
    sqlite3_close(db);
    return rows;
}

// Keeps the order and any repeated ids, since the tests check both.
QStringList idsOf(const QList<Recipe>& recipes) {
    QStringList ids;
    for (const Recipe& r : recipes)
        ids.append(r.id);
    return ids;
}

// The expected start of every loaded list. Asset recipes follow it, then imported ones.
const QStringList builtInIds{"chicken-curry", "buddha-bowl", "miso-chicken", "salmon-bowl"};

// Builds compact asset bytes, one object for each id in the given order. Repeated ids are kept,
// which the conflict tests need. No picture is given, so the loaded recipe has to get one from its
// id or its position.
QByteArray asset(const QStringList& ids) {
    Json array = Json::array();
    for (const QString& id : ids)
        array.push_back(Json{{"id", id.toStdString()}, {"name", "Asset " + id.toStdString()}, {"servings", 2}});
    return dumpBytes(array);
}

// One app start over a folder: its own database handle, asset bundle and catalog.
struct Start {
    explicit Start(const AppDirectories& dirs, const QByteArray& assetBytes)
        : db(openConnection(dirs)), catalog(db, assets) {
        assets.put(QString::fromLatin1(Catalog::assetPath), assetBytes);
    }
    // Loads, then lets the background copy finish so that the folder can be reused.
    void load() {
        awaitTask(catalog.initRecipes());
        // A failed QVERIFY leaves only this helper, not the test that called it: the failure is
        // recorded and the caller runs on.
        QVERIFY(waitUntil([&] { return !catalog.isCopyingAsset(); }));
    }
    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the bundle and the database exist before the catalog receives them and are still
    // there when it goes.
    FakeAssetBundle assets;
    AppDatabase db;
    Catalog catalog;
};

} // namespace

// Each slot makes its own temporary folder, so no test meets rows of another. Where a test needs
// an earlier run, that run sits in an inner block, whose end closes its database handle before the
// folder is used again.
class TestCatalog : public QObject {
    Q_OBJECT

private slots:
    void firstAndSecondStart() {
        TempAppDirectories dirs;
        {
            Start start(dirs, asset({"chicken-burrito-bowl", "zz-soup"}));
            QCOMPARE(start.catalog.recipes(), Catalog::originalRecipes()); // before the load
            start.load();
            QCOMPARE(idsOf(start.catalog.recipes()), (builtInIds + QStringList{"chicken-burrito-bowl", "zz-soup"}));
            // Positions 0 to 3 are the built-in recipes, so 4 is the first asset recipe, whose id
            // has a picture of its own. The next one, zz-soup, has none and gets the fallback for
            // its position in the asset: it is element 1 there, not 5, and fallback 1 is
            // buddha_bowl.png.
            QCOMPARE(start.catalog.recipes().at(4).imageUrl,
                     std::optional<QString>("assets/images/recipes/hp_chicken_burrito.png"));
            QCOMPARE(start.catalog.recipes().at(5).imageUrl,
                     std::optional<QString>("assets/images/recipes/buddha_bowl.png"));
        }
        const QList<StoredRow> first = storedRows(dirs);
        QCOMPARE(first.size(), 2);
        QCOMPARE(first.at(0).id, QStringLiteral("chicken-burrito-bowl"));
        QCOMPARE(first.at(0).source, QStringLiteral("bundled"));
        QCOMPARE(first.at(1).json, QStringLiteral(R"({"id":"zz-soup","name":"Asset zz-soup","servings":2})"));

        // A changed asset is read, but the stored copy is not refreshed.
        Start second(dirs, asset({"a", "b", "c"}));
        second.load();
        QCOMPARE(idsOf(second.catalog.recipes()), (builtInIds + QStringList{"a", "b", "c"}));
        // The table still holds the two rows of the first start, though the list now shows a, b
        // and c: the list follows the asset, the copy is made once.
        QCOMPARE(storedRows(dirs), first);
    }

    void badImportedRowIsSkipped() {
        TempAppDirectories dirs;
        {
            AppDatabase db(openConnection(dirs));
            // The database stores the text as it is given. That is how the next two rows, one
            // without a name and one that is not JSON, can get in and are met only at the load.
            awaitTask(db.upsertImportedRecipe("imp-good", R"({"id":"imp-good","name":"Good","imageUrl":"/p.jpg"})"));
            awaitTask(db.upsertImportedRecipe("imp-noname", R"({"id":"imp-noname"})"));
            awaitTask(db.upsertImportedRecipe("imp-text", "not json"));
        }
        Start start(dirs, asset({"zz-soup"}));
        // Expected messages must be announced before the load that prints them, and the test fails
        // if one never comes. The second is matched by pattern, as the end of its text is the
        // parser's own wording.
        QTest::ignoreMessage(QtDebugMsg, "[catalog] skipping unreadable imported recipe imp-noname: "
                                         "JSON error at \"name\": required key is missing");
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(R"(^\[catalog\] skipping unreadable imported recipe imp-text: .+)"));
        start.load();
        QCOMPARE(idsOf(start.catalog.recipes()), (builtInIds + QStringList{"zz-soup", "imp-good"}));
        QCOMPARE(start.catalog.recipes().last().imageUrl, std::optional<QString>("/p.jpg"));
    }

    // A large asset is read on several threads: the order, the positions and the
    // stored compact copy must come out as from a front-to-back read.
    void largeAssetKeepsItsOrder() {
        QStringList ids;
        for (int i = 0; i < 1000; ++i)
            ids.append(QStringLiteral("r%1").arg(i));
        // Parsed back only to be written again with indentation. The input then differs from the
        // compact text expected in the table, so a plain copy of the asset's bytes would fail.
        Json array = parse(asset(ids));
        TempAppDirectories dirs;
        Start start(dirs, QByteArray::fromStdString(array.dump(2))); // pretty-printed
        start.load();
        QCOMPARE(idsOf(start.catalog.recipes()), builtInIds + ids);
        // The picture can depend on the position in the whole asset. A thread that counted from
        // the start of its own share would pass a number other than 999 for the last element.
        QCOMPARE(start.catalog.recipes().at(4 + 999).imageUrl, Recipe::fromJson(array[999], 999).imageUrl);
        const QList<StoredRow> rows = storedRows(dirs);
        QCOMPARE(rows.size(), 1000);
        QCOMPARE(rows.first().json, QStringLiteral(R"({"id":"r0","name":"Asset r0","servings":2})"));
    }

    // When several elements fail, the error is the first one's, whatever thread read it.
    void largeAssetReportsTheFirstBadElement() {
        QStringList ids;
        for (int i = 0; i < 1000; ++i)
            ids.append(QStringLiteral("r%1").arg(i));
        Json array = parse(asset(ids));
        // Two different faults in elements far apart: 900 has a fraction for minutes, 300 lacks
        // its name. Even if 900 is read sooner, the error has to carry the key of 300.
        array[900]["prepMinutes"] = 10.5;
        array[300].erase("name");
        TempAppDirectories dirs;
        Start start(dirs, dumpBytes(array));
        try {
            awaitTask(start.catalog.initRecipes());
            QFAIL("the load succeeded");
        } catch (const JsonError& e) {
            QCOMPARE(e.key(), std::string("name"));
        }
        // A failed load leaves the list as it was before, without the 300 good elements that
        // precede the bad one.
        QCOMPARE(start.catalog.recipes(), Catalog::originalRecipes());
    }

    // The copy fails as a whole (and is retried next start); the catalog keeps everything.
    void copyConflicts_data() {
        QTest::addColumn<QStringList>("assetIds");
        QTest::addColumn<QString>("importedId");
        QTest::newRow("same id twice in the asset") << QStringList{"dup", "dup"} << QString();
        QTest::newRow("asset id already imported") << QStringList{"x", "mine"} << QStringLiteral("mine");
    }
    void copyConflicts() {
        QFETCH(QStringList, assetIds);
        QFETCH(QString, importedId);
        TempAppDirectories dirs;
        // An empty importedId means that nothing is stored beforehand. Otherwise the imported row
        // is written through a handle of its own, closed before the start under test.
        if (!importedId.isEmpty()) {
            AppDatabase db(openConnection(dirs));
            awaitTask(
                db.upsertImportedRecipe(importedId, QStringLiteral(R"({"id":"%1","name":"Mine"})").arg(importedId)));
        }
        Start start(dirs, asset(assetIds));
        start.load();
        // Repeated ids stay in the list. The second row gives the built-in ids, then x, mine from
        // the asset and mine from the import.
        QStringList expected = builtInIds + assetIds;
        if (!importedId.isEmpty())
            expected.append(importedId);
        QCOMPARE(idsOf(start.catalog.recipes()), expected);
        QVERIFY(!awaitTask(start.db.hasBundledRecipes()));
        // Nothing of a failed copy remains: the first dup and the harmless x are gone as well, so
        // the table has no row, or just the imported one.
        QCOMPARE(storedRows(dirs).size(), importedId.isEmpty() ? 0 : 1);
    }

    void assetIdEqualToBuiltIn() {
        TempAppDirectories dirs;
        Start start(dirs, asset({"chicken-curry"}));
        start.load();
        QCOMPARE(start.catalog.recipes().size(), 5);
        // Both recipes are in the list, 4 + 1 = 5, but a lookup takes the first match. The
        // built-in one therefore hides the asset's, which can still be reached by position.
        QCOMPARE(start.catalog.recipeById("chicken-curry").name, QStringLiteral("Chicken Curry"));
        QCOMPARE(start.catalog.recipes().last().name, QStringLiteral("Asset chicken-curry"));
    }

    void badAssetFailsTheLoad_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no asset at all
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray() << "Unable to load asset: assets/data/recipes.json";
        QTest::newRow("not json") << QByteArray("[{") << "JSON error at \"$\"";
        QTest::newRow("not an array") << QByteArray(R"({"id":"a","name":"A"})") << "JSON error at \"$\"";
        QTest::newRow("element not an object")
            << QByteArray(R"([{"id":"a","name":"A"},"b"])") << "JSON error at \"recipe\"";
        QTest::newRow("element without name")
            << QByteArray(R"([{"id":"a","name":"A"},{"id":"b"}])") << "JSON error at \"name\"";
        // 10.0 is a whole number in value but is written as a fraction, and that alone makes it
        // unfit for minutes.
        QTest::newRow("fraction minutes")
            << QByteArray(R"([{"id":"a","name":"A","prepMinutes":10.0}])") << "JSON error at \"prepMinutes\"";
    }
    void badAssetFailsTheLoad() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        TempAppDirectories dirs;
        // Set up by hand instead of through Start, which always puts an asset in the bundle, while
        // the first row needs a bundle without one.
        FakeAssetBundle assets;
        if (!bytes.isEmpty())
            assets.put(QString::fromLatin1(Catalog::assetPath), bytes);
        AppDatabase db(openConnection(dirs));
        Catalog catalog(db, assets);
        try {
            awaitTask(catalog.initRecipes());
            QFAIL("the load succeeded");
        } catch (const std::exception& e) {
            // Only the beginning is compared: the kind of error and the key at fault. The detail
            // that follows is left open.
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(error), e.what());
        }
        QCOMPARE(catalog.recipes(), Catalog::originalRecipes());
        QVERIFY(!catalog.isCopyingAsset());
        // The failed load must not leave a mark that the asset was copied, or a later start with a
        // good asset would skip the copy.
        QVERIFY(!awaitTask(db.hasBundledRecipes()));
    }

    // A database that cannot be opened (unknown schema version) never stops the load.
    void brokenDatabase() {
        TempAppDirectories dirs;
        {
            sqlite3* raw = nullptr;
            const QByteArray path = (dirs.documentsPath() + QStringLiteral("/larderly.db")).toUtf8();
            QCOMPARE(sqlite3_open(path.constData(), &raw), SQLITE_OK);
            // The version is kept in the database file itself, so the start below meets it when it
            // opens the same path.
            QCOMPARE(sqlite3_exec(raw, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(raw);
        }
        Start start(dirs, asset({"a", "b"}));
        start.load();
        QCOMPARE(idsOf(start.catalog.recipes()), (builtInIds + QStringList{"a", "b"}));
        awaitTask(start.catalog.saveImported(Json{{"id", "c"}, {"name", "C"}})); // swallowed
    }

    // Every import replaces the recipe list; a recipe looked up before must not
    // point into the list that was dropped.
    void aLookedUpRecipeOutlivesAnImport() {
        TempAppDirectories dirs;
        Start start(dirs, asset({"soup"}));
        start.load();
        // Held by reference, because a copy would pass even if the import had freed the recipe.
        const Recipe& held = start.catalog.recipeById("soup");
        start.catalog.addImported(Recipe::fromImported(parse(R"({"id":"stew","name":"Stew"})")));
        QCOMPARE(held.id, QStringLiteral("soup"));
        QCOMPARE(held.name, start.catalog.recipeById("soup").name);
    }

    void addImportedAndLookups() {
        TempAppDirectories dirs;
        Start start(dirs, asset({"soup"}));
        start.load();
        Catalog& catalog = start.catalog;
        const QList<Recipe> before = catalog.recipes();

        const Recipe first = Recipe::fromImported(parse(R"({"id":"soup-2","name":"First"})"));
        const Recipe second = Recipe::fromImported(parse(R"({"id":"soup-2","name":"Second"})"));
        catalog.addImported(first);
        // Adding does not check the id, so both stay in the list: 5 + 2 = 7. The lookups below
        // find the one added first.
        catalog.addImported(second);
        QCOMPARE(before.size(), 5); // an earlier copy keeps its contents
        QCOMPARE(catalog.recipes().size(), 7);
        QCOMPARE(catalog.recipes().last().name, QStringLiteral("Second"));
        QCOMPARE(catalog.recipeById("soup-2").name, QStringLiteral("First"));
        QCOMPARE(catalog.findRecipe("soup-2")->name, QStringLiteral("First"));
        // An unknown id gives an empty optional here, whereas recipeById throws NoSuchRecipe for
        // it.
        QCOMPARE(catalog.findRecipe("nope"), std::nullopt);

        try {
            (void)catalog.recipeById("nope");
            QFAIL("found");
        } catch (const NoSuchRecipe& e) {
            QVERIFY(QString::fromUtf8(e.what()).startsWith("No element"));
            QVERIFY(QString::fromUtf8(e.what()).contains("\"nope\""));
        }

        // A free id comes back unchanged. A taken one gets a number, counted up from 2 until the
        // result is free.
        QCOMPARE(catalog.freeId("stew"), QStringLiteral("stew"));
        QCOMPARE(catalog.freeId("soup"), QStringLiteral("soup-3")); // soup-2 is taken
        QCOMPARE(catalog.freeId("chicken-curry"), QStringLiteral("chicken-curry-2"));
    }

    void saveImportedIsLoadedNextStart() {
        TempAppDirectories dirs;
        {
            Start start(dirs, asset({"soup"}));
            start.load();
            const Json json = parse(R"({"id":"mine","name":"Mine","prepMinutes":5,"cookMinutes":5})");
            start.catalog.addImported(Recipe::fromImported(json));
            // addImported puts the recipe in the list of this run, and saveImported writes the row
            // that the next start reads.
            awaitTask(start.catalog.saveImported(json));
            // Never fails, whatever it is given.
            awaitTask(start.catalog.saveImported(parse(R"({"name":"No id"})")));
            awaitTask(start.catalog.saveImported(parse(R"({"id":5})")));
            awaitTask(start.catalog.saveImported(parse("[]")));
        }
        Start next(dirs, asset({"soup"}));
        next.load();
        QCOMPARE(idsOf(next.catalog.recipes()), (builtInIds + QStringList{"soup", "mine"}));
        // The recipe's minutes are the sum of preparation and cooking, 5 + 5.
        QCOMPARE(next.catalog.recipeById("mine").minutes, 10);
        const QList<StoredRow> rows = storedRows(dirs);
        // One bundled row for soup and one imported row for mine. The three unusable documents
        // left nothing behind.
        QCOMPARE(rows.size(), 2);
        // prepMinutes still stands before cookMinutes, so the keys are stored in the order they
        // were given and not sorted.
        QCOMPARE(rows.at(0),
                 (StoredRow{"mine", "imported", R"({"id":"mine","name":"Mine","prepMinutes":5,"cookMinutes":5})"}));
    }
};

QTEST_GUILESS_MAIN(TestCatalog)
#include "tst_catalog.moc"
