// The strict JSON layer: integer vs. fraction, truncation limits, key naming, output form;
// the getters over parsed text (jsonview.h) follow the same rules as those over a Json tree.

#include "jsonview.h"
#include "strictjson.h"

#include <QTest>

using namespace strictjson;

// Most tests run one document through two readers: parse() builds a Json tree, ParsedText gives a
// view through root(), and the same getters are then called on both. Generic lambdas carry the
// shared checks because the two objects differ in type. Tests of writing, of narrowing, of values
// no JSON text can spell and of the length of syntax errors use just the tree or no document at
// all.
class TestStrictJson : public QObject {
    Q_OBJECT

private slots:
    // In rows with ok false the value column is a filler that integerKeys does not read.
    void integerKeys_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("integer") << R"({"k":10})" << true << qint64(10);
        QTest::newRow("negative") << R"({"k":-3})" << true << qint64(-3);
        // Refused although its value is whole: the way the number is written decides, not what it
        // amounts to. The exponent row, equal to 100, is refused for the same reason.
        QTest::newRow("fraction mark") << R"({"k":10.0})" << false << qint64(0);
        QTest::newRow("exponent") << R"({"k":1e2})" << false << qint64(0);
        QTest::newRow("string") << R"({"k":"10"})" << false << qint64(0);
        // This is 2 to the power 63, one more than the largest int64, 9223372036854775807.
        QTest::newRow("above int64") << R"({"k":9223372036854775808})" << false << qint64(0);
        // The 7 here and in the null row must match the default that integerKeys passes to
        // optInteger.
        QTest::newRow("absent uses default") << R"({})" << true << qint64(7);
        QTest::newRow("null uses default") << R"({"k":null})" << true << qint64(7);
    }
    void integerKeys() {
        QFETCH(QString, document);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        const Json j = parse(document.toStdString());
        const std::string text = document.toStdString();
        const ParsedText view(text);
        // The QCOMPARE and QFAIL macros return without a value, so the lambda has to return void.
        const auto read = [&](const auto& object) {
            if (ok) {
                QCOMPARE(optInteger(object, "k", 7), value);
                return;
            }
            // The exception is caught by hand because its key and message are checked as well,
            // which QVERIFY_THROWS_EXCEPTION does not allow.
            try {
                (void)optInteger(object, "k", 7);
                QFAIL("accepted");
            } catch (const JsonError& e) {
                QCOMPARE(e.key(), std::string("k"));
                QVERIFY(QString::fromUtf8(e.what()).contains("\"k\""));
            }
        };
        read(j);
        read(view.root());
    }

    void truncatedNumbers_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("fraction cut") << R"({"k":512.7})" << true << qint64(512);
        // Rounding down would give -3; cutting off the fraction gives -2.
        QTest::newRow("negative toward zero") << R"({"k":-2.9})" << true << qint64(-2);
        QTest::newRow("whole float") << R"({"k":4.0})" << true << qint64(4);
        QTest::newRow("integer") << R"({"k":4})" << true << qint64(4);
        QTest::newRow("huge float") << R"({"k":1e300})" << false << qint64(0);
        // The largest int64 is about 9.22e18, so 9.3e18 is a finite number that still has no int64
        // to go to.
        QTest::newRow("just past int64") << R"({"k":9.3e18})" << false << qint64(0);
        // The smallest int64 is about -9.22e18, so this fits. A double holds -9.2e18 exactly,
        // which lets the test compare for equality.
        QTest::newRow("largest fitting") << R"({"k":-9.2e18})" << true << qint64(-9200000000000000000LL);
        QTest::newRow("boolean") << R"({"k":true})" << false << qint64(0);
    }
    void truncatedNumbers() {
        QFETCH(QString, document);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        const Json j = parse(document.toStdString());
        const ParsedText view(document.toStdString());
        if (ok) {
            QCOMPARE(requireTruncated(j, "k"), value);
            QCOMPARE(requireTruncated(view.root(), "k"), value);
        } else {
            QVERIFY_THROWS_EXCEPTION(JsonError, (void)requireTruncated(j, "k"));
            QVERIFY_THROWS_EXCEPTION(JsonError, (void)requireTruncated(view.root(), "k"));
        }
    }

    // JSON has no spelling for NaN or infinity, so the values are put straight into a tree and
    // there is no parsed text to compare with. Converting either to an integer is undefined in
    // C++, so they have to be refused before the cast.
    void nonFiniteValuesAreErrors() {
        Json j = Json::object();
        j["nan"] = std::numeric_limits<double>::quiet_NaN();
        j["inf"] = std::numeric_limits<double>::infinity();
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)requireTruncated(j, "nan"));
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)requireTruncated(j, "inf"));
    }

    void narrowingChecksRange() {
        QCOMPARE(narrow<int>(42, "k"), 42);
        // 2 to the power 40 is 1099511627776, far beyond a 32-bit int. It has to throw rather than
        // lose its upper bits.
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)narrow<int>(std::int64_t(1) << 40, "k"));
    }

    void requiredAndTypedKeys() {
        const char* text = R"({"s":"x","b":true,"a":["p","q"],"bad":["p",1],"o":{}})";
        // The braces matter: with parentheses around text the line would declare a function named
        // view instead of an object.
        const ParsedText view(std::string_view{text});
        const auto check = [](const auto& j) {
            QCOMPARE(requireString(j, "s"), QStringLiteral("x"));
            QVERIFY_THROWS_EXCEPTION(JsonError, (void)requireString(j, "missing"));
            QVERIFY_THROWS_EXCEPTION(JsonError, (void)requireString(j, "b"));
            QCOMPARE(optStringList(j, "a"), QStringList({"p", "q"}));
            // One element of the wrong type refuses the whole list; the good "p" before it is not
            // returned alone.
            QVERIFY_THROWS_EXCEPTION(JsonError, (void)optStringList(j, "bad"));
            // A lone string is not taken for a list of one.
            QVERIFY_THROWS_EXCEPTION(JsonError, (void)optStringList(j, "s"));
            // Keys read but not kept are still type-checked.
            checkOptional(j, "o", Kind::Object);
            // A missing key passes whatever kind is asked for; a present one must match, as the
            // next check shows.
            checkOptional(j, "absent", Kind::Bool);
            QVERIFY_THROWS_EXCEPTION(JsonError, checkOptional(j, "s", Kind::Bool));
        };
        check(parse(text));
        check(view.root());
    }

    void writesInInsertionOrderWithFractionMarks() {
        Json j = Json::object();
        // The keys are out of alphabetical order on purpose: a sorted object would write "alpha"
        // first and fail the comparison. 2.0 must keep its ".0", or it would read back as an
        // integer.
        j["zeta"] = 2.0;
        j["alpha"] = 0.5;
        j["mid"] = 3;
        j["text"] = "é";
        QCOMPARE(QString::fromStdString(dump(j)), QStringLiteral(R"({"zeta":2.0,"alpha":0.5,"mid":3,"text":"é"})"));
        // Reading back keeps integer and fraction apart.
        const Json back = parse(dump(j));
        QVERIFY(back["zeta"].is_number_float());
        QVERIFY(back["mid"].is_number_integer());
    }

    // One text breaks off before its value, the other is not JSON from its first byte. Both
    // readers must report either as JsonError, so that callers need to catch one type whichever
    // reader they use.
    void syntaxErrorsAreJsonErrors() {
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)parse(std::string_view("{\"a\":")));
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)parse(std::string_view("<html>")));
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)ParsedText(std::string_view("{\"a\":")));
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)ParsedText(std::string_view("<html>")));
    }

    // The parser's message quotes the text where it stopped: it keeps the start
    // of that text, not megabytes of it.
    void syntaxErrorsQuoteLittle_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("start"); // of the error's text
        // A million characters ahead of the failure, so a message quoting all that was read would
        // be far over the limit checked below.
        const QByteArray longString = "{\"v\":\"" + QByteArray(1'000'000, 'v');
        // A raw control character is not allowed inside a JSON string, so the parser stops there,
        // after reading the whole run.
        QTest::newRow("a string up to a control character")
            << longString + "\x01\"}"
            << QStringLiteral(R"(JSON error at "$": [json.exception.parse_error.101] parse error at line 1)");
        // The digits are well formed, but the number is too large even for a double, so the error
        // is an overflow and not a syntax error.
        QTest::newRow("digits past any number")
            << "{\"v\":" + QByteArray(1'000'000, '1') + "}"
            << QStringLiteral(R"(JSON error at "$": [json.exception.out_of_range.406] number overflow parsing '111)");
        QTest::newRow("an unknown word") << QByteArray("{\"v\":" + QByteArray(1'000'000, 'x') + "}")
                                         << QStringLiteral(R"(JSON error at "$": [json.exception.parse_error.101])");
    }
    void syntaxErrorsQuoteLittle() {
        QFETCH(QByteArray, text);
        QFETCH(QString, start);
        // Stays empty if parse accepts the text, and the check of the message's start then fails.
        QString error;
        try {
            (void)parse(text);
        } catch (const JsonError& e) {
            error = QString::fromUtf8(e.what());
        }
        // The output is cut to 200 characters, so that a failure here does not print a megabyte
        // itself.
        QVERIFY2(error.startsWith(start), qPrintable(error.left(200)));
        QVERIFY2(error.size() <= 400, qPrintable(QString::number(error.size())));
    }

    // Hostile texts: nesting at and past the limit, NUL bytes, a byte order mark.
    // Both readers take or refuse each one alike, with the same error.
    void hostileTexts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("value"); // compact, when the text reads
        QTest::addColumn<QString>("error");    // when it does not
        const QString tooDeep =
            QStringLiteral(R"(JSON error at "$": arrays and objects nested deeper than 512 levels)");
        const auto arrays = [](int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); };
        // The innermost level is the empty object, so the loop adds one level fewer than asked
        // for: 3 gives {"a":{"a":{}}}.
        const auto objects = [](int levels) {
            QByteArray text;
            for (int i = 1; i < levels; ++i)
                text += "{\"a\":";
            return text + "{}" + QByteArray(levels - 1, '}');
        };
        for (int levels : {511, 512}) {
            QTest::addRow("%d levels of arrays", levels) << arrays(levels) << arrays(levels) << QString();
            QTest::addRow("%d levels of objects", levels) << objects(levels) << objects(levels) << QString();
        }
        QTest::newRow("513 levels of arrays") << arrays(513) << QByteArray() << tooDeep;
        QTest::newRow("513 levels of objects") << objects(513) << QByteArray() << tooDeep;
        QTest::newRow("100000 levels") << arrays(100000) << QByteArray() << tooDeep;
        // The object is one level and the arrays 511, so the text sits exactly at 512. The key
        // after them shows that reading goes on properly once the deep value has closed.
        const QByteArray atLimit = "{\"deep\":" + arrays(511) + ",\"next\":1}";
        QTest::newRow("value at the limit, then a key") << atLimit << atLimit << QString();
        QTest::newRow("deep value, then a key")
            << "{\"deep\":" + arrays(512) + ",\"next\":1}" << QByteArray() << tooDeep;
        QTest::newRow("very deep value, then a key")
            << "{\"deep\":" + arrays(50000) + ",\"next\":1}" << QByteArray() << tooDeep;
        // The string starts with an escaped quote. A depth check that took it for the end of the
        // string would count the 600 brackets as nesting and refuse the text.
        const QByteArray inString = "[\"\\\"" + QByteArray(600, '[') + "\"]";
        QTest::newRow("brackets in a string") << inString << inString << QString();
        // The length of 11 keeps what follows the NUL. Bytes are counted from 0: seven come before
        // it, so the message says byte 7.
        QTest::newRow("NUL in a string") << QByteArray("{\"a\":\"x\0y\"}", 11) << QByteArray()
                                         << QStringLiteral(R"(JSON error at "$": a NUL byte at byte 7)");
        // The value is complete before the NUL, yet the text is refused: what follows the value is
        // checked too.
        QTest::newRow("NUL after the value") << QByteArray("{\"a\":1}\0{", 9) << QByteArray()
                                             << QStringLiteral(R"(JSON error at "$": a NUL byte at byte 7)");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF {\"a\": 1}") << QByteArray("{\"a\":1}")
                                         << QString();
    }
    void hostileTexts() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        // Gives the value text and the error text, one of them left empty. Both returns must
        // deduce the same pair type, so read has to return a std::string.
        const auto outcome = [](auto read) {
            try {
                return std::pair(read(), QString());
            } catch (const JsonError& e) {
                return std::pair(std::string(), QString::fromUtf8(e.what()));
            }
        };
        const auto [tree, treeError] = outcome([&] { return dump(parse(text)); });
        const auto [view, viewError] = outcome([&] {
            const ParsedText parsed(text);
            // The compact text is made while parsed is still alive, and being a string of its own
            // it can leave the lambda.
            return simdjson::minify(parsed.root().element());
        });
        QCOMPARE(treeError, error);
        QCOMPARE(viewError, error);
        QCOMPARE(QByteArray::fromStdString(tree), value);
        QCOMPARE(QByteArray::fromStdString(view), value);
    }

    // Errors describe the value found the same way over a tree and over text.
    void sameMessages_data() {
        QTest::addColumn<QString>("document");
        QTest::newRow("fraction") << R"({"k":10.0})";
        QTest::newRow("exponent") << R"({"k":1e2})";
        QTest::newRow("string") << R"({"k":"10"})";
        QTest::newRow("array") << R"({"k":[1]})";
        QTest::newRow("object") << R"({"k":{}})";
        QTest::newRow("boolean") << R"({"k":false})";
        QTest::newRow("above int64") << R"({"k":9223372036854775808})";
    }
    void sameMessages() {
        QFETCH(QString, document);
        const std::string text = document.toStdString();
        const ParsedText view(text);
        // A read that succeeds gives "accepted", so two readers that both take the value also
        // compare equal. The string row does this under requireString, while requireInteger
        // refuses it.
        const auto message = [](auto read) {
            try {
                read();
            } catch (const JsonError& e) {
                return std::string(e.what());
            }
            return std::string("accepted");
        };
        // Neither message is spelled out here; the test requires that the two readers agree, so a
        // change of wording must reach both.
        QCOMPARE(message([&] { (void)requireInteger(view.root(), "k"); }),
                 message([&] { (void)requireInteger(parse(text), "k"); }));
        QCOMPARE(message([&] { (void)requireString(view.root(), "k"); }),
                 message([&] { (void)requireString(parse(text), "k"); }));
    }
};

QTEST_GUILESS_MAIN(TestStrictJson)
#include "tst_strictjson.moc"
