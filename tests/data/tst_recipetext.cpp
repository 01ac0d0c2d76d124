// Recipes read straight from text, as the catalog reads the asset's elements and
// the stored imported rows: what the text itself may not be (truncated, invalid
// UTF-8, a key named twice, a byte order mark inside it) and the typed rules of
// the readers, through both ways in; and the compact copy of an asset element
// that the database keeps.

#include "data/recipeasset.h"
#include "jsonview.h"

#include <QTest>

using namespace strictjson;

class TestRecipeText : public QObject {
    Q_OBJECT

private slots:
    // `key` is the key the error names ("$" for the text itself), empty when the text reads.
    void strictness_data() {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("key");
        const auto row = [](const char* name, const char* object, const char* key) {
            QTest::newRow(name) << QByteArray(object) << QString::fromLatin1(key);
        };
        row("reads", R"({"id":"r","name":"R","servings":4.0,"calories":512.7})", "");
        row("fraction for an integer", R"({"id":"r","name":"R","prepMinutes":10.0})", "prepMinutes");
        row("exponent for an integer", R"({"id":"r","name":"R","cookMinutes":1e1})", "cookMinutes");
        row("step fraction for an integer", R"({"id":"r","name":"R","steps":[{"duration_active_seconds":1.5}]})",
            "duration_active_seconds");
        row("integer beyond 64 bits", R"({"id":"r","name":"R","calories":18446744073709551616})", "$");
        row("integer beyond the int range", R"({"id":"r","name":"R","servings":4294967296})", "servings");
        row("duplicate key", R"({"id":"r","name":"R","name":"S"})", "name");
        row("duplicate key written with an escape", R"({"id":"r","name":"R","n\u0061me":"S"})", "name");
        row("duplicate key not read", R"({"id":"r","name":"R","x":1,"x":1})", "x");
        row("duplicate key in a step", R"({"id":"r","name":"R","steps":[{"id":"a","id":"b"}]})", "id");
        row("duplicate key in an ingredient", R"({"id":"r","name":"R","ingredients":[{"qty":1,"qty":2}]})", "qty");
        row("wrong type", R"({"id":"r","name":"R","servings":"4"})", "servings");
        row("wrong type of a key not kept", R"({"id":"r","name":"R","freezable":"yes"})", "freezable");
        row("wrong element type", R"({"id":"r","name":"R","tags":["a",1]})", "tags");
        row("missing key", R"({"id":"r"})", "name");
        row("not an object", R"(["r"])", "recipe");
        row("truncated text", R"({"id":"r","name":"R")", "$");
        row("truncated in a string", "{\"id\":\"r\",\"name\":\"R", "$");
        row("invalid UTF-8", "{\"id\":\"r\",\"name\":\"\xC3\x28\"}", "$");
        row("overlong UTF-8", "{\"id\":\"r\",\"name\":\"\xC0\xAF\"}", "$");
        row("UTF-8 of a surrogate", "{\"id\":\"r\",\"name\":\"\xED\xA0\x80\"}", "$");
        row("lone surrogate escape", R"({"id":"r","name":"\ud800"})", "$");
        row("control character in a string", "{\"id\":\"r\",\"name\":\"a\x01\"}", "$");
        row("trailing comma", R"({"id":"r","name":"R",})", "$");
    }
    void strictness() {
        QFETCH(QByteArray, object);
        QFETCH(QString, key);

        // The asset's element.
        QString assetKey;
        try {
            const RecipeAsset asset = readRecipeAsset("[" + object + "]");
            QCOMPARE(asset.recipes.size(), 1);
        } catch (const JsonError& e) {
            assetKey = QString::fromStdString(e.key());
        }
        QCOMPARE(assetKey, key);

        // The stored imported row. It reaches the reader as decoded text, where invalid
        // UTF-8 has already become replacement characters: only the asset can hold it.
        if (QString::fromUtf8(object).toUtf8() != object)
            return;
        const std::vector<StoredRecipe> stored =
            readStoredRecipes({DbRecipe{"r", QString::fromUtf8(object), "imported"}});
        QCOMPARE(stored.size(), size_t(1));
        if (key.isEmpty()) {
            QVERIFY2(stored[0].recipe, qPrintable(stored[0].error));
        } else {
            QVERIFY(!stored[0].recipe);
            QVERIFY2(stored[0].error.startsWith(QStringLiteral("JSON error at \"%1\"").arg(key)),
                     qPrintable(stored[0].error));
        }
    }

    // Invalid UTF-8 cannot reach a stored row as text; an asset can hold it anywhere.
    void invalidUtf8OutsideStrings() {
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)readRecipeAsset("[{\"id\":\"r\",\"name\":\"R\"}\xFF]"));
    }

    // A byte order mark may open the asset, never an element inside it: the
    // asset's reader agrees with the tree reader.
    void byteOrderMark_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("reads");
        const QByteArray mark = "\xEF\xBB\xBF";
        const QByteArray recipe = R"({"id":"r","name":"R"})";
        QTest::newRow("before the array") << mark + "[" + recipe + "]" << true;
        QTest::newRow("before the first element") << "[" + mark + recipe + "]" << false;
        QTest::newRow("after a comma") << "[" + recipe + "," + mark + recipe + "]" << false;
        QTest::newRow("after a comma and a space") << "[" + recipe + ", " + mark + recipe + "]" << false;
        QTest::newRow("before the closing bracket") << "[" + recipe + mark + "]" << false;
    }
    void byteOrderMark() {
        QFETCH(QByteArray, text);
        QFETCH(bool, reads);
        bool treeReads = true;
        try {
            (void)parse(text);
        } catch (const JsonError&) {
            treeReads = false;
        }
        bool assetReads = true;
        try {
            (void)readRecipeAsset(text);
        } catch (const JsonError&) {
            assetReads = false;
        }
        QCOMPARE(treeReads, reads);
        QCOMPARE(assetReads, reads);
    }

    // The database keeps each element as written, only without the whitespace
    // between values, and the copy reads back as the same recipe.
    void compactCopy() {
        const QByteArray element = "{\n \"id\": \"soup\",\n \"name\": \"Soup \\u00bd \\\" , \",\n"
                                   " \"fatG\": 1.50,\n \"servings\": 4,\n \"tags\": [ \"a\" , \"b\" ],\n"
                                   " \"steps\": [\n  {\n   \"id\": \"step_0\"\n  }\n ]\n}";
        const RecipeAsset asset = readRecipeAsset("[\n" + element + ",\n{\"id\":\"b\",\"name\":\"B\"}\n]\n");
        const QList<RecipesCompanion> rows = bundledRows(asset);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(*rows[0].id, QStringLiteral("soup"));
        QCOMPARE(*rows[0].source, QStringLiteral("bundled"));
        const QString compact =
            QString::fromLatin1("{\"id\":\"soup\",\"name\":\"Soup \\u00bd \\\" , \",\"fatG\":1.50,"
                                "\"servings\":4,\"tags\":[\"a\",\"b\"],\"steps\":[{\"id\":\"step_0\"}]}");
        QCOMPARE(*rows[0].jsonBlob, compact);
        QCOMPARE(*rows[1].jsonBlob, QStringLiteral(R"({"id":"b","name":"B"})"));
        const ParsedText back(rows[0].jsonBlob->toUtf8());
        QCOMPARE(Recipe::fromView(back.root(), 0), asset.recipes.at(0));
    }

    // A reader may read text while another text is open on the same thread.
    void nestedTexts() {
        const ParsedText outer(QByteArray(R"({"id":"outer","name":"O"})"));
        const ParsedText inner(QByteArray(R"({"id":"inner","name":"I"})"));
        QCOMPARE(Recipe::fromImportedView(outer.root()).id, QStringLiteral("outer"));
        QCOMPARE(Recipe::fromImportedView(inner.root()).id, QStringLiteral("inner"));
    }
};

QTEST_GUILESS_MAIN(TestRecipeText)
#include "tst_recipetext.moc"
