// Ingredient catalog entries: required keys, number cutting and type checks of the
// keys that are read but not kept.

#include "data/catalogentry.h"
#include "data/ingredientimage.h"

#include <QTest>

using namespace strictjson;

// Feeds JSON text to CatalogEntry::fromJson and checks either the whole entry or the key named by
// the error. The failure rows hold valid JSON with one fault each, so the key tells exactly which
// check refused the document.
class TestCatalogEntry : public QObject {
    Q_OBJECT

private slots:
    void reads() {
        const CatalogEntry e = CatalogEntry::fromJson(parse(R"({"slug":"leek","name":"Leek","unit":"whole",
            "daysFresh":3.9,"freezable":true,"daysFrozen":90.5,"storage":["fridge"],"category":["veg"],
            "aliases":["leeks","poireau"],"allergens":[]})"));
        // 3.9 days are cut to 3, not rounded to 4. The keys from freezable to category, and
        // allergens, leave no trace in the entry.
        QCOMPARE(e, (CatalogEntry{"leek", "Leek", "whole", 3, QStringList{"leeks", "poireau"}}));
        QCOMPARE(e.imageUrl(), ingredientImageAddress("leek"));
    }

    void defaults() {
        // A null unit counts as a missing one and gives an empty text. Missing aliases give an
        // empty list.
        const CatalogEntry e = CatalogEntry::fromJson(parse(R"({"slug":"s","name":"S","daysFresh":7,"unit":null})"));
        QCOMPARE(e, (CatalogEntry{"s", "S", "", 7, {}}));
    }

    void failures_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("key");
        QTest::newRow("no daysFresh") << R"({"slug":"s","name":"S"})"
                                      << "daysFresh";
        QTest::newRow("no slug") << R"({"name":"S","daysFresh":1})"
                                 << "slug";
        // A number is not turned into text, just as the string "3" in the next row is not turned
        // into a number.
        QTest::newRow("name number") << R"({"slug":"s","name":1,"daysFresh":1})"
                                     << "name";
        QTest::newRow("daysFresh string") << R"({"slug":"s","name":"S","daysFresh":"3"})"
                                          << "daysFresh";
        // The entry has no field for category, yet a wrong type still fails the whole entry. The
        // same goes for storage, freezable, daysFrozen and allergens below.
        QTest::newRow("category string") << R"({"slug":"s","name":"S","daysFresh":1,"category":"veg"})"
                                         << "category";
        QTest::newRow("storage object") << R"({"slug":"s","name":"S","daysFresh":1,"storage":{}})"
                                        << "storage";
        QTest::newRow("freezable string") << R"({"slug":"s","name":"S","daysFresh":1,"freezable":"no"})"
                                          << "freezable";
        QTest::newRow("daysFrozen bool") << R"({"slug":"s","name":"S","daysFresh":1,"daysFrozen":true})"
                                         << "daysFrozen";
        // The first alias is fine and the second is not. The error names the key of the list, not
        // the position of the bad element.
        QTest::newRow("alias number") << R"({"slug":"s","name":"S","daysFresh":1,"aliases":["a",2]})"
                                      << "aliases";
        QTest::newRow("allergens string") << R"({"slug":"s","name":"S","daysFresh":1,"allergens":"milk"})"
                                          << "allergens";
    }
    void failures() {
        QFETCH(QString, document);
        QFETCH(QString, key);
        try {
            (void)CatalogEntry::fromJson(parse(document.toStdString()));
            QFAIL("accepted");
        } catch (const JsonError& e) {
            // Reached only for a JsonError. An exception of another type would leave the slot and
            // fail the test.
            QCOMPARE(QString::fromStdString(e.key()), key);
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogEntry)
#include "tst_catalogentry.moc"
