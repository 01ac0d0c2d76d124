// Ingredient picture keys: the built-in pantry match first, else the slug of the name.

#include "data/catalog.h"

#include <QTest>

class TestIngredientImage : public QObject {
    Q_OBJECT

private slots:
    void key_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("name contains pantry name") << "Cherry tomatoes"
                                                   << "cherry-tomatoes";
        QTest::newRow("name inside pantry name") << "Tomato"
                                                 << "cherry-tomatoes";
        QTest::newRow("Oil") << "Oil"
                             << "olive-oil";
        QTest::newRow("no match") << "Lemon juice"
                                  << "lemon-juice";
        QTest::newRow("accents") << QString::fromUtf8("Crème fraîche") << "cr-me-fra-che";
        QTest::newRow("empty matches first item") << ""
                                                  << "avocado";
        QTest::newRow("equal ignoring case") << "EGGS"
                                             << "egg";
        QTest::newRow("Garlic cloves") << "Garlic cloves"
                                       << "garlic";
        QTest::newRow("Greek yogurt") << "Greek yogurt"
                                      << "plain-yogurt";
        QTest::newRow("runs and ends") << "  Hot -- Sauce (2x)! "
                                       << "hot-sauce-2x";
        QTest::newRow("digits kept") << "7UP"
                                     << "7up";
        QTest::newRow("only symbols") << "&&&"
                                      << "";
    }
    void key() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(ingredientImageKey(name), key);
        QCOMPARE(ingredientImageUrl(name), ingredientImageAddress(key));
    }

    void pantryMatchTakesFirstInListOrder() {
        // "chicken" is inside "Chicken breast" (item 4) only.
        QCOMPARE(pantryMatch("chicken")->slug, QStringLiteral("chicken-breast"));
        QCOMPARE(pantryMatch("Lemon juice"), std::nullopt);
        QCOMPARE(pantryMatch("Red onions")->name, QStringLiteral("Red onion"));
    }

    void slugify_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("slug");
        QTest::newRow("plain") << "Chicken Breast"
                               << "chicken-breast";
        QTest::newRow("leading and trailing") << "--a--"
                                              << "a";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("non-latin") << QString::fromUtf8("Яблоко pie") << "pie";
    }
    void slugify() {
        QFETCH(QString, name);
        QTEST(::slugify(name), "slug");
    }

    void itemKey_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("a slug") << "Chicken Breast"
                                << "chicken-breast";
        // The digest of the UTF-8 text, as `sha256sum` gives it: fixed across runs and machines.
        QTest::newRow("no slug") << QString::fromUtf8("  Яблоко ") << "item-26e03e963a14";
        QTest::newRow("case and blanks do not matter") << QString::fromUtf8("ЯБЛОКО") << "item-26e03e963a14";
        QTest::newRow("another name, another key") << QString::fromUtf8("½") << "item-83895be7a983";
    }
    void itemKey() {
        QFETCH(QString, name);
        QTEST(::itemKey(name), "key");
    }

    // The address form with whatever base the build sets; no base means no address.
    void address() {
        const QString address = ingredientImageAddress("avocado");
        if (address.isEmpty())
            return;
        QVERIFY(address.endsWith(QStringLiteral("/ingredients_100x100/avocado.jpg")));
        // A stored slug is one path segment, whatever it holds.
        QVERIFY(ingredientImageAddress("a/../b?c").endsWith(QStringLiteral("/ingredients_100x100/a%2F..%2Fb%3Fc.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestIngredientImage)
#include "tst_ingredientimage.moc"
