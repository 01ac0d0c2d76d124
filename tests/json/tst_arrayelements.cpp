// Splitting a top-level array into its element texts: strings and nesting are
// followed, the frame is checked, and the pieces read back as the whole does.
// The split in chunks gives the front-to-back scan's elements and errors for
// texts that are JSON and texts that only look like it.

#include "arrayelements.h"
#include "strictjson.h"

#include <QTest>

#include <functional>
#include <random>
#include <variant>

using namespace strictjson;

namespace {

// The elements, or the error's message.
using Outcome = std::variant<std::vector<std::string_view>, std::string>;

// Runs a split and turns its result into a value that can be compared: the element list when it
// returns, the message text when it throws JsonError. Any other exception type passes through and
// fails the test. The element list holds string_views, so the text that was split must outlive the
// Outcome.
template <typename Split>
Outcome outcome(Split split) {
    // The return converts the list to the variant's first alternative, so a success and a failure
    // differ by alternative before their contents are looked at.
    try {
        return split();
    } catch (const JsonError& e) {
        return std::string(e.what());
    }
}

// Renders either alternative for a failure message. Each element is set in angle brackets, so
// stray spaces at its ends and empty elements show: two elements 1 and 2 read "elements: <1> <2>".
QByteArray describe(const Outcome& o) {
    if (const auto* error = std::get_if<std::string>(&o))
        return "error: " + QByteArray::fromStdString(*error);
    QByteArray out = "elements:";
    for (std::string_view e : std::get<std::vector<std::string_view>>(o))
        out += " <" + QByteArray(e.data(), qsizetype(e.size())) + ">";
    return out;
}

// The split in 1 to 12 chunks against the front-to-back scan of the same text
// (which a text this short always gets).
void compareChunked(const std::string& document) {
    // Both outcomes view the same document, which must stay unchanged until the comparison is
    // done. Comparing string_views compares their characters, not their positions in the text.
    const Outcome serial = outcome([&] { return splitArrayElements(document); });
    // Short texts are cut into more chunks than they have bytes or lines, for example "[" into 12,
    // so chunks with nothing in them are covered too.
    for (size_t chunks = 1; chunks <= 12; ++chunks) {
        const Outcome chunked = outcome([&] { return splitArrayElementsInChunks(document, chunks); });
        // The variants are equal when both hold elements and the lists match, or both hold
        // messages and the wording matches. An error with other words therefore counts as a
        // difference.
        if (chunked != serial)
            QFAIL(qPrintable(QStringLiteral("%1 chunks of %2\n  chunked %3\n  serial  %4")
                                 .arg(chunks)
                                 .arg(QString::fromStdString(document), QString::fromUtf8(describe(chunked)),
                                      QString::fromUtf8(describe(serial)))));
    }
}

} // namespace

// The table tests pin exact results for splitArrayElements: the element texts in splits, a
// JsonError with key "$" in brokenFrames. The chunked tests hold no expected results of their own;
// they take the front-to-back scan as the reference through compareChunked, so they rely on the
// other two for what is right.
class TestArrayElements : public QObject {
    Q_OBJECT

private slots:
    void splits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("elements");
        // Space between the brackets gives no elements, not one empty element.
        QTest::newRow("empty") << QByteArray(" [ ] \n") << QStringList{};
        QTest::newRow("scalars, trimmed")
            << QByteArray("[1, true ,null,\"a\"]") << QStringList{"1", "true", "null", "\"a\""};
        QTest::newRow("nesting") << QByteArray("[{\"a\":[1,2],\"b\":{}},[[]]]")
                                 << QStringList{"{\"a\":[1,2],\"b\":{}}", "[[]]"};
        QTest::newRow("brackets and commas in strings")
            << QByteArray("[{\"s\":\"],}{[\"},\"x,]\"]") << QStringList{"{\"s\":\"],}{[\"}", "\"x,]\""};
        // The text is ["a\"],b", "c\\"]. In the first string the backslash escapes the quote, so
        // the bracket and comma after it belong to the string; in the second the two backslashes
        // pair up, so the quote after them does close it.
        QTest::newRow("escaped quotes") << QByteArray("[\"a\\\"],b\", \"c\\\\\"]")
                                        << QStringList{"\"a\\\"],b\"", "\"c\\\\\""};
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[2]") << QStringList{"2"};
        // 511 levels inside the outer array make 512 in all, the deepest nesting accepted.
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
        // This must come before the loop: it returns on a mismatch, so whole[i] is never indexed
        // past the end of the parsed array.
        QCOMPARE(pieces.size(), whole.size());
        for (size_t i = 0; i < pieces.size(); ++i)
            QVERIFY(parse(pieces[i]) == whole[i]);
    }

    // Texts whose cuts fall in awkward places: inside strings (raw line breaks,
    // escapes before a line break), between brackets, after the array.
    void chunkedIsSerial_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("one element per line") << QByteArray("[\n {\"a\": [1,\n 2]},\n {\"b\": \"x\"},\n 3\n]\n");
        QTest::newRow("empty") << QByteArray("[\n\n]\n");
        QTest::newRow("only the opening bracket") << QByteArray("[");
        QTest::newRow("opening bracket and a line") << QByteArray("[\n");
        QTest::newRow("raw line break in a string") << QByteArray("[\n \"a\nb\",\n \"c\"\n]");
        // The backslash is the last byte of its line and escapes the line break, not the quote
        // that opens the next line, so that quote ends the string. A chunk starting at that line
        // can't tell this from its own bytes.
        QTest::newRow("raw line break after a backslash") << QByteArray("[\n \"a\\\n\",\n \"]\\\\\"\n,1]");
        // The strings are "\"\\" and "\\\"". Two backslashes before a quote leave it closing the
        // string, three escape it, so the whole run has to be counted.
        QTest::newRow("quote runs") << QByteArray("[\n\"\\\"\\\\\",\n\"\\\\\\\"\"\n]");
        QTest::newRow("brackets in strings across lines") << QByteArray("[\n\"[\n{\",\n\"]\n}\",\n[]\n]");
        QTest::newRow("closed early") << QByteArray("[\n1\n]\n,2\n]");
        QTest::newRow("close is a brace") << QByteArray("[\n1,\n2\n}\n");
        QTest::newRow("empty element") << QByteArray("[\n1,\n,\n2]");
        QTest::newRow("leading comma") << QByteArray("[\n,1]");
        QTest::newRow("trailing comma") << QByteArray("[1,\n]");
        QTest::newRow("unclosed") << QByteArray("[\n1,\n2\n");
        QTest::newRow("unterminated string") << QByteArray("[\n1,\n\"2\n]\n");
        QTest::newRow("text after") << QByteArray("[\n1\n]\nx\n");
        QTest::newRow("string after") << QByteArray("[\n1\n]\n\"x\n\n");
        QTest::newRow("not an array") << QByteArray("\n{\"a\":\n1}\n");
        // The explicit length keeps the bytes after the NUL; without it the QByteArray would stop
        // at the NUL and hold an unterminated string instead.
        QTest::newRow("NUL in a string") << QByteArray("[\n\"a\0b\",\n1]", 11);
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF\n[\n1,\n2\n]");
        // Three opening brackets against four closing ones: the array ends on its second line, and
        // the count of open brackets drops below zero before the later lines open more.
        QTest::newRow("more closes than opens") << QByteArray("[\n1]]\n,\n[[2]\n]");
        // The line break sits at the deepest point, so the opening and closing brackets can fall
        // into different chunks. With the outer array this is 512 levels; the next row has 513.
        const QByteArray deepest = QByteArray(511, '[') + "\n" + QByteArray(511, ']');
        QTest::newRow("nested to the limit") << "[\n" + deepest + "\n]";
        QTest::newRow("nested too deep") << "[\n1,\n" + QByteArray(512, '[') + "\n" + QByteArray(512, ']') + "\n]";
        QTest::newRow("too deep after the end") << "[\n1\n]\n" + QByteArray(600, '[') + "\n";
    }
    void chunkedIsSerial() {
        QFETCH(QByteArray, text);
        compareChunked(text.toStdString());
    }

    // Random arrays with line breaks between values, as they are and with one
    // byte replaced by a piece of JSON.
    void chunkedIsSerialForRandomArrays() {
        // The fixed seed gives the same number sequence on each run, so a failing text can be met
        // again.
        std::mt19937 random(2027);
        const std::vector<std::string> strings{"\"a\"", "\"\\\"\"", "\"\\\\\"", "\"[,]\"", "\"}{\"", "\"\""};
        const std::vector<std::string> spaces{"", " ", "\n", " \n  ", "\r\n"};
        const auto space = [&] { return spaces[random() % spaces.size()]; };
        // A std::function, because the lambda calls itself by name through its reference capture.
        std::function<std::string(int)> value = [&](int depth) -> std::string {
            // Past depth 6 just numbers and strings are drawn, which ends the recursion. Elements
            // start at depth 1, so with the outer array nesting reaches at most 7 levels.
            const unsigned kind = depth > 6 ? random() % 2 : random() % 4;
            if (kind == 0)
                return std::to_string(random() % 100);
            if (kind == 1)
                return strings[random() % strings.size()];
            const bool array = kind == 2;
            std::string out = array ? "[" : "{";
            const int count = int(random() % 4);
            for (int i = 0; i < count; ++i) {
                out += (i ? "," : "") + space();
                if (!array)
                    out += strings[random() % strings.size()] + ":" + space();
                out += value(depth + 1) + space();
            }
            return out + (array ? "]" : "}");
        };
        const std::string replacements = "[]{},\"\\\n x";
        for (int n = 0; n < 1500; ++n) {
            std::string document = "[" + space();
            const int count = int(random() % 8);
            for (int i = 0; i < count; ++i)
                document += (i ? "," : "") + space() + value(1) + space();
            document += "]" + space();
            compareChunked(document);
            // The text has at least its two brackets, so the modulus is never zero. The byte drawn
            // may equal the one it replaces, leaving the text as it was.
            document[random() % document.size()] = replacements[random() % replacements.size()];
            compareChunked(document);
        }
    }

    // Random texts from JSON's own pieces, broken in random places.
    void chunkedIsSerialForRandomTexts() {
        // Commas, quotes and line breaks are listed twice, so each is drawn twice as often as any
        // other piece.
        const std::vector<std::string> pieces{"[", "]",  "{",      "}",          ",",    ",",
                                              ":", "\"", "\"",     "\\",         "\n",   "\n",
                                              " ", "1",  "\"ab\"", "\"a\\\"b\"", "null", "\xEF\xBB\xBF"};
        std::mt19937 random(27);
        for (int n = 0; n < 3000; ++n) {
            // The opening bracket gets each text past the check that it is an array, so the random
            // pieces after it are really scanned.
            std::string document = "[\n";
            const int length = int(random() % 40);
            for (int i = 0; i < length; ++i)
                document += pieces[random() % pieces.size()];
            if (random() % 2)
                document += "\n]";
            compareChunked(document);
        }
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
        // Seven bytes with the NUL counted; without the length the text would end at "[1,".
        QTest::newRow("NUL between elements") << QByteArray("[1,\0 2]", 7);
    }
    void brokenFrames() {
        QFETCH(QByteArray, text);
        try {
            const std::string document = text.toStdString();
            (void)splitArrayElements(document);
            QFAIL("accepted");
        } catch (const JsonError& e) {
            // The error is reported against "$", the text as a whole, not against an element.
            QCOMPARE(e.key(), std::string("$"));
        }
    }
};

QTEST_GUILESS_MAIN(TestArrayElements)
#include "tst_arrayelements.moc"
