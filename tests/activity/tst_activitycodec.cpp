// The activity's attributes and content state as coded on the socket, the request
// and reply messages, and the frames that carry them.

#include "activityframing.h"
#include "activitymessage.h"
#include "larderlyactivityattributes.h"

#include <QTest>
#include <QtEndian>

using namespace strictjson;

namespace {
// A complete, valid content state; rows change one key of it.
Json sampleState() {
    // The five counts all differ (45, 3, 12, 2, 1), so a decoder that mixes up two keys fails the
    // field checks instead of passing by chance.
    return parse(R"({"startedAt":721692800.5,"totalMinutes":45,"completedSteps":3,"totalSteps":12,)"
                 R"("runningTimers":2,"finishedTimers":1,"nextTimerLabel":"Chicken Curry ready"})");
}

ContentState sample() { return ContentState::fromJson(sampleState()); }
} // namespace

// Each `_data` slot fills the table for the slot of the same name, which runs once per row. The
// rows hold JSON text and the expected outcome, so a new case usually needs only a new row.
class TestActivityCodec : public QObject {
    Q_OBJECT

private slots:
    void decodesEveryField() {
        const ContentState s = sample();
        QCOMPARE(s.startedAt.secondsSinceReference(), 721692800.5);
        QCOMPARE(s.totalMinutes, 45);
        QCOMPARE(s.completedSteps, 3);
        QCOMPARE(s.totalSteps, 12);
        QCOMPARE(s.runningTimers, 2);
        QCOMPARE(s.finishedTimers, 1);
        QCOMPARE(s.nextTimerLabel, QStringLiteral("Chicken Curry ready"));
    }

    void stateDecoding_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // JSON text; "-" removes the key
        QTest::addColumn<bool>("accepted");

        // The order matters: the date comes first and the label last, because the integer rows
        // below pick the counts by position.
        const QStringList keys = {"startedAt",     "totalMinutes",   "completedSteps", "totalSteps",
                                  "runningTimers", "finishedTimers", "nextTimerLabel"};
        for (const QString& key : keys) {
            QTest::addRow("%s missing", qPrintable(key)) << key << "-" << false;
            QTest::addRow("%s null", qPrintable(key)) << key << "null" << false;
            QTest::addRow("%s as bool", qPrintable(key)) << key << "true" << false;
            QTest::addRow("%s as object", qPrintable(key)) << key << "{}" << false;
        }
        // Takes indexes 1 to 5, the five counts, leaving out `startedAt` and `nextTimerLabel`, for
        // which a fraction or a text can be valid.
        for (const QString& key : keys.mid(1, 5)) {
            QTest::addRow("%s fraction", qPrintable(key)) << key << "3.5" << false;
            // 3.0 has a whole value but is still refused: the parsed tree keeps it as a
            // floating-point number, not as an integer.
            QTest::addRow("%s whole number with fraction mark", qPrintable(key)) << key << "3.0" << false;
            QTest::addRow("%s as text", qPrintable(key)) << key << "\"3\"" << false;
            QTest::addRow("%s negative", qPrintable(key)) << key << "-4" << true;
            // This is 2^63, one more than a signed 64-bit integer holds. It must be an error and
            // not wrap to a negative count; the next row is the largest value that fits.
            QTest::addRow("%s above 64 bits", qPrintable(key)) << key << "9223372036854775808" << false;
            QTest::addRow("%s largest", qPrintable(key)) << key << "9223372036854775807" << true;
        }
        // The date is any JSON number, so one written without a fraction decodes too, unlike the
        // counts, which take integers only.
        QTest::newRow("date as integer") << "startedAt"
                                         << "721692800" << true;
        QTest::newRow("date as text") << "startedAt"
                                      << "\"2023-11-14\"" << false;
        QTest::newRow("label as number") << "nextTimerLabel"
                                         << "1" << false;
        // An empty label is a valid value, while a missing or null one is refused by the rows
        // above.
        QTest::newRow("label empty") << "nextTimerLabel"
                                     << "\"\"" << true;
        QTest::newRow("extra key") << "colour"
                                   << "\"red\"" << true;
        QTest::newRow("extra key shaped like a count") << "stepCount"
                                                       << "1.5" << true;
    }
    void stateDecoding() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        Json j = sampleState();
        // A lone "-" is not valid JSON, so the marker cannot be mistaken for a value that some row
        // wants to set.
        if (value == u"-")
            j.erase(key.toStdString());
        else
            j[key.toStdString()] = parse(value.toStdString());
        // An accepted row must return normally and a refused row must throw a JsonError. Any other
        // exception type is not caught here and fails the test.
        try {
            (void)ContentState::fromJson(j);
            QVERIFY2(accepted, "decoded a state that should fail");
        } catch (const JsonError& e) {
            QVERIFY2(!accepted, e.what());
            // The error names the key that failed.
            QCOMPARE(QString::fromStdString(e.key()), key);
        }
    }

    void stateMustBeAnObject() {
        // Valid JSON of the wrong top-level type, an array and a string, must give a JsonError
        // before any key is looked up.
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)ContentState::fromJson(parse("[]")));
        QVERIFY_THROWS_EXCEPTION(JsonError, (void)LarderlyActivityAttributes::fromJson(parse("\"title\"")));
    }

    void attributesDecoding_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("title") << R"({"title":"Chicken Curry"})" << true;
        QTest::newRow("extra key") << R"({"title":"3 recipes","id":4})" << true;
        QTest::newRow("missing") << R"({})" << false;
        QTest::newRow("null") << R"({"title":null})" << false;
        QTest::newRow("number") << R"({"title":3})" << false;
    }
    void attributesDecoding() {
        QFETCH(QString, json);
        QFETCH(bool, accepted);
        try {
            const auto a = LarderlyActivityAttributes::fromJson(parse(json.toStdString()));
            QVERIFY(accepted);
            // Both accepted rows carry a title with text, so an empty one here would mean the
            // value was dropped while decoding.
            QVERIFY(!a.title.isEmpty());
        } catch (const JsonError&) {
            QVERIFY(!accepted);
        }
    }

    // Keys in field order, the date as a number with a fraction mark, and back to an equal state.
    void encodesInFieldOrder() {
        ContentState s = sample();
        // The sample's date ends in .5 and would show a fraction anyway. A whole number of seconds
        // proves that the date is written as 721692800.0, not as 721692800.
        s.startedAt = ActivityDate::fromSecondsSinceReference(721692800.0);
        QCOMPARE(QString::fromStdString(dump(s.toJson())),
                 QStringLiteral(R"({"startedAt":721692800.0,"totalMinutes":45,"completedSteps":3,"totalSteps":12,)"
                                R"("runningTimers":2,"finishedTimers":1,"nextTimerLabel":"Chicken Curry ready"})"));
        // Goes through text and not just the tree, so it also covers how the numbers are written
        // and read again.
        QCOMPARE(ContentState::fromJson(parse(dump(s.toJson()))), s);
        QCOMPARE(QString::fromStdString(dump(LarderlyActivityAttributes{"Soup"}.toJson())), R"({"title":"Soup"})");
    }

    // Each of the seven fields takes part in equality and in the hash.
    void equalityAndHash_data() {
        QTest::addColumn<int>("field");
        // The row value runs from 0 to 6 and matches the switch cases below, while the row name
        // counts from 1. A new field needs a new case and a higher bound here.
        for (int i = 0; i < 7; ++i)
            QTest::addRow("field %d", i + 1) << i;
    }
    void equalityAndHash() {
        QFETCH(int, field);
        const ContentState a = sample();
        ContentState b = a;
        // The untouched copy must match first; otherwise the inequality checked at the end would
        // prove nothing about the changed field.
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        switch (field) {
        case 0:
            // Doubles near 721,692,800 lie about 0.0000001 apart, so a millisecond is well above
            // the rounding step and does change the stored date.
            b.startedAt = b.startedAt.addSeconds(0.001);
            break;
        case 1:
            b.totalMinutes += 1;
            break;
        case 2:
            b.completedSteps += 1;
            break;
        case 3:
            b.totalSteps += 1;
            break;
        case 4:
            b.runningTimers += 1;
            break;
        case 5:
            b.finishedTimers += 1;
            break;
        case 6:
            b.nextTimerLabel += u'!';
            break;
        }
        QVERIFY(a != b);
        // Unequal values may share a hash in general. This holds for these fixed inputs and shows
        // that the changed field reaches the hash.
        QVERIFY(qHash(a) != qHash(b));
    }

    // Fields are combined in order: swapping two counts changes the hash.
    void hashFollowsFieldOrder() {
        ContentState a = sample();
        ContentState b = a;
        // Both states hold the same two numbers, 1 and 2, in opposite fields. A hash that merely
        // added or XORed the field hashes would come out equal.
        a.runningTimers = 1;
        a.finishedTimers = 2;
        b.runningTimers = 2;
        b.finishedTimers = 1;
        QVERIFY(qHash(a) != qHash(b));
    }

    // Channel milliseconds become seconds since 2001-01-01 and come back unchanged.
    void dateCoding_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<double>("seconds");
        QTest::newRow("reference date") << qint64(978'307'200'000) << 0.0;
        QTest::newRow("unix epoch") << qint64(0) << -978'307'200.0;
        // 1,700,000,000,123 ms less the reference's 978,307,200,000 ms leaves 721,692,800,123 ms,
        // which is 721,692,800.123 s.
        QTest::newRow("with milliseconds") << qint64(1'700'000'000'123) << 721'692'800.123;
        QTest::newRow("before the reference") << qint64(978'307'199'999) << -0.001;
    }
    void dateCoding() {
        QFETCH(qint64, ms);
        QFETCH(double, seconds);
        const ActivityDate d = ActivityDate::fromMSecsSinceEpoch(ms);
        // An absolute bound is used because the expected value may be 0, where a relative
        // comparison has no tolerance, and because .123 has no exact binary form.
        QVERIFY(qAbs(d.secondsSinceReference() - seconds) < 1e-6);
        // The way back must be exact to the millisecond. Cutting instead of rounding could lose
        // one when the stored double lies slightly below the true value.
        QCOMPARE(d.toMSecsSinceEpoch(), ms);
    }

    void requests_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("accepted");
        // The state is spliced into the rows as JSON text, so a refused row fails for the part it
        // changes and not for its state.
        const QString state = QString::fromStdString(dump(sampleState()));
        QTest::newRow("start") << R"({"type":"start","id":"a","attributes":{"title":"T"},"state":)" + state + "}"
                               << true;
        QTest::newRow("start without attributes") << R"({"type":"start","id":"a","state":)" + state + "}" << false;
        // The state has a valid date but none of the other required keys, so an error inside the
        // nested object must fail the whole request.
        QTest::newRow("start with bad state")
            << R"({"type":"start","id":"a","attributes":{"title":"T"},"state":{"startedAt":1}})" << false;
        QTest::newRow("update") << R"({"type":"update","id":"a","state":)" + state + "}" << true;
        QTest::newRow("update without id") << R"({"type":"update","state":)" + state + "}" << false;
        // An id that is present but empty is refused just like a missing one.
        QTest::newRow("update with empty id") << R"({"type":"update","id":"","state":)" + state + "}" << false;
        QTest::newRow("end") << R"({"type":"end","id":"a"})" << true;
        QTest::newRow("end with numeric id") << R"({"type":"end","id":7})" << false;
        QTest::newRow("query") << R"({"type":"query","extra":[1]})" << true;
        QTest::newRow("unknown type") << R"({"type":"restart"})" << false;
        QTest::newRow("not an object") << R"(["query"])" << false;
        // This row fails in `parse`, before the request decoder runs; the test calls both inside
        // one try block, so either error counts as a refusal.
        QTest::newRow("not JSON") << R"({"type":)" << false;
    }
    void requests() {
        QFETCH(QString, json);
        QFETCH(bool, accepted);
        try {
            const ActivityRequest r = ActivityRequest::fromJson(parse(json.toStdString()));
            QVERIFY(accepted);
            // What is decoded encodes back to the same request.
            QCOMPARE(ActivityRequest::fromJson(r.toJson()), r);
        } catch (const JsonError&) {
            QVERIFY(!accepted);
        }
    }

    void replyRoundTrip() {
        ActivityReply r;
        r.pid = 42;
        // The snapshot's braces hold the id, the attributes with their title, and the content
        // state, in that order.
        r.live = LiveActivitySnapshot{"id-1", {"Soup"}, sample()};
        const ActivityReply back = ActivityReply::fromJson(parse(dump(r.toJson())));
        // `ok` was not set on `r`, so this also pins its default to true.
        QVERIFY(back.ok);
        QCOMPARE(back.pid, 42);
        QCOMPARE(back.live, r.live);

        ActivityReply refusal;
        refusal.ok = false;
        refusal.error = "no activity with id x";
        // Decodes straight from the tree, without text in between. The refusal carries no
        // snapshot, and decoding must leave `live` empty.
        const ActivityReply refused = ActivityReply::fromJson(refusal.toJson());
        QVERIFY(!refused.ok);
        QCOMPARE(refused.error, refusal.error);
        QVERIFY(!refused.live);
    }

    // Frames split anywhere come out whole and in order; a length above the cap stops the reader.
    void framesAcrossChunks() {
        // The middle frame has no payload, only its header. The reader must hand it out as an
        // empty frame and not take it for "nothing yet".
        const QByteArray stream =
            encodeActivityFrame("{\"a\":1}") + encodeActivityFrame("") + encodeActivityFrame("[2]");
        // With 4-byte headers the stream is 11 + 4 + 7 = 22 bytes. Chunks of 1 and 3 split the
        // first header, 5 ends just inside the first payload, and the last size delivers all three
        // frames at once.
        for (int chunk : {1, 3, 5, int(stream.size())}) {
            ActivityFrameReader reader;
            QList<QByteArray> frames;
            for (int i = 0; i < stream.size(); i += chunk) {
                reader.append(stream.mid(i, chunk));
                // One chunk can complete several frames, so the reader is drained after each
                // append. The loop tests whether a frame came, not its size, so the empty one does
                // not end it.
                while (auto f = reader.next())
                    frames.append(*f);
            }
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            QCOMPARE(frames, (QList<QByteArray>{"{\"a\":1}", "", "[2]"}));
        }
    }

    void oversizedFrame_data() {
        QTest::addColumn<quint32>("length");
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the cap") << quint32(kMaxActivityFrameBytes) << false;
        QTest::newRow("one above") << quint32(kMaxActivityFrameBytes + 1) << true;
        // Read as a signed 32-bit number this length would be -1 and slip under the cap.
        QTest::newRow("huge") << quint32(0xFFFFFFFF) << true;
    }
    void oversizedFrame() {
        QFETCH(quint32, length);
        QFETCH(bool, refused);
        ActivityFrameReader reader;
        QByteArray header(4, '\0');
        qToBigEndian(length, header.data());
        reader.append(header);
        // Only the header has arrived, so no frame comes out in either case; `overflowed` tells
        // waiting for more bytes from having stopped.
        QVERIFY(!reader.next());
        QCOMPARE(reader.overflowed(), refused);
        if (refused) {
            // Nothing after the bad header is ever read as a frame.
            reader.append(encodeActivityFrame("{}"));
            QVERIFY(!reader.next());
        } else {
            // A payload of exactly the cap completes the pending frame, which shows that the limit
            // is inclusive.
            reader.append(QByteArray(qsizetype(length), 'x'));
            QCOMPARE(reader.next()->size(), qsizetype(length));
        }
    }
};

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestActivityCodec)
#include "tst_activitycodec.moc"
