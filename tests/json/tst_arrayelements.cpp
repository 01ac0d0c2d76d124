// Splitting a top-level array into its element texts: strings and nesting are
// followed, the frame is checked, and the pieces read back as the whole does.

#include "arrayelements.h"
#include "strictjson.h"

#include <QTest>

using namespace strictjson;

class TestArrayElements : public QObject {
    Q_OBJECT

private slots:
    void splits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("elements");
        QTest::newRow("empty") << QByteArray(" [ ] \n") << QStringList{};
        QTest::newRow("scalars, trimmed")
            << QByteArray("[1, true ,null,\"a\"]") << QStringList{"1", "true", "null", "\"a\""};
        QTest::newRow("nesting") << QByteArray("[{\"a\":[1,2],\"b\":{}},[[]]]")
                                 << QStringList{"{\"a\":[1,2],\"b\":{}}", "[[]]"};
        QTest::newRow("brackets and commas in strings")
            << QByteArray("[{\"s\":\"],}{[\"},\"x,]\"]") << QStringList{"{\"s\":\"],}{[\"}", "\"x,]\""};
        QTest::newRow("escaped quotes") << QByteArray("[\"a\\\"],b\", \"c\\\\\"]")
                                        << QStringList{"\"a\\\"],b\"", "\"c\\\\\""};
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[2]") << QStringList{"2"};
        const QByteArray deepest = QByteArray(511, '[') + QByteArray(511, ']');
        QTest::newRow("nested to the limit") << "[" + deepest + "]" << QStringList{QString::fromLatin1(deepest)};
    }
    void splits() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, elements);
        const std::string document = text.toStdString(); // the pieces point into it
        QStringList found;
        for (std::string_view element : splitArrayElements(document))
            found.append(QString::fromUtf8(element.data(), qsizetype(element.size())));
        QCOMPARE(found, elements);

        // Each piece parses to the element the whole document holds.
        const Json whole = parse(text);
        const auto pieces = splitArrayElements(document);
        QCOMPARE(pieces.size(), whole.size());
        for (size_t i = 0; i < pieces.size(); ++i)
            QVERIFY(parse(pieces[i]) == whole[i]);
    }

    void brokenFrames_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty text") << QByteArray("");
        QTest::newRow("object") << QByteArray("{\"a\":1}");
        QTest::newRow("unclosed") << QByteArray("[1,2");
        QTest::newRow("unterminated string") << QByteArray("[\"a]");
        QTest::newRow("trailing comma") << QByteArray("[1,]");
        QTest::newRow("leading comma") << QByteArray("[,1]");
        QTest::newRow("double comma") << QByteArray("[1,,2]");
        QTest::newRow("text after") << QByteArray("[1] x");
        QTest::newRow("second array") << QByteArray("[1][2]");
        QTest::newRow("mismatched close") << QByteArray("[{]}");
        // The limits of every reader hold for the whole text, not for each element.
        QTest::newRow("element nested too deep") << "[1," + QByteArray(512, '[') + QByteArray(512, ']') + "]";
        QTest::newRow("NUL between elements") << QByteArray("[1,\0 2]", 7);
    }
    void brokenFrames() {
        QFETCH(QByteArray, text);
        try {
            const std::string document = text.toStdString();
            (void)splitArrayElements(document);
            QFAIL("accepted");
        } catch (const JsonError& e) {
            QCOMPARE(e.key(), std::string("$"));
        }
    }
};

QTEST_GUILESS_MAIN(TestArrayElements)
#include "tst_arrayelements.moc"
