// Ingredient picture keys: the built-in pantry match first, else the slug of the name.

#include "data/ingredientimage.h"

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

    void firstBuiltInItemLikeTakesFirstInListOrder() {
        // "chicken" is inside "Chicken breast" (item 4) only.
        QCOMPARE(firstBuiltInItemLike("chicken")->slug, QStringLiteral("chicken-breast"));
        QCOMPARE(firstBuiltInItemLike("Lemon juice"), std::nullopt);
        QCOMPARE(firstBuiltInItemLike("Red onions")->name, QStringLiteral("Red onion"));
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
        // Letters a slug drops key the whole name, not what is left of it ("2", "pie", "cr-me").
        QTest::newRow("no slug of a part") << QString::fromUtf8("Кефир 2") << "item-8facb6f4910e";
    }
    void itemKey() {
        QFETCH(QString, name);
        QTEST(::itemKey(name), "key");
    }

    // Names that differ in a letter never share a key (the second item added
    // would only raise the first one's count); case and blanks alone do not part them.
    void itemKeysApart_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("Cyrillic, one digit alike")
            << QString::fromUtf8("Кефир 2") << QString::fromUtf8("Молоко 2") << false;
        QTest::newRow("a word alike") << QString::fromUtf8("Яблоко pie") << QString::fromUtf8("Груша pie") << false;
        QTest::newRow("beside a Latin name") << QString::fromUtf8("Яблоко pie") << "pie" << false;
        QTest::newRow("an accent") << QString::fromUtf8("Crème") << "Creme" << false;
        QTest::newRow("a letter for a blank") << QString::fromUtf8("Crème") << "Cr me" << false;
        QTest::newRow("Latin case and blanks") << "Greek  yogurt"
                                               << " GREEK YOGURT" << true;
        QTest::newRow("Cyrillic case and blanks")
            << QString::fromUtf8("Молоко 2") << QString::fromUtf8("МОЛОКО  2 ") << true;
    }
    void itemKeysApart() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QTEST(::itemKey(first) == ::itemKey(second), "same");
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
