// The shared text forms: elapsed times, times of day, freshness labels,
// counts and texts read as sentences.

#include "widgets/uifunctions.h"

#include <QTest>

using namespace std::chrono_literals;

// Checks the exact wording of the shared text helpers against tables of inputs and expected texts.
// Qt Test pairs a test slot with the slot of the same name plus _data, runs that one first to fill
// the table, then calls the test once per row. QFETCH finds a value by column name and type, so
// both slots must agree on them. The tests share no state and can run in any order.
class TestTextFormat : public QObject {
    Q_OBJECT

private slots:
    // The casts are needed because Qt Test checks a value's type against its column, and a plain
    // int literal is not a qint64.
    void elapsed_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("4 min 7 s") << qint64((4 * 60 + 7) * 1000) << "04:07";
        // 59,999 ms is cut to 59 whole seconds; rounding would show 01:00.
        QTest::newRow("fractions cut") << qint64(59'999) << "00:59";
        QTest::newRow("just under an hour") << qint64(3599'000) << "59:59";
        QTest::newRow("one hour") << qint64(3600'000) << "1:00:00";
        // 3907 seconds: minutes and seconds keep two digits after the hour, which gets no leading
        // zero.
        QTest::newRow("1 h 5 min 7 s") << qint64((3600 + 5 * 60 + 7) * 1000) << "1:05:07";
        QTest::newRow("hours unpadded") << qint64((12 * 3600 + 1) * 1000) << "12:00:01";
        // A negative duration is held at zero instead of showing a minus sign.
        QTest::newRow("negative") << qint64(-5000) << "00:00";
    }
    void elapsed() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(UiFunctions::formatElapsed(std::chrono::milliseconds(ms)), text);
    }

    void timeOfDay_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        // Hour 0 is written as 12 AM, not 0 AM.
        QTest::newRow("midnight") << 0 << 0 << "12:00 AM";
        QTest::newRow("just after midnight") << 0 << 5 << "12:05 AM";
        QTest::newRow("morning") << 10 << 0 << "10:00 AM";
        QTest::newRow("before noon") << 11 << 59 << "11:59 AM";
        // Noon is already PM but keeps its 12; from 13 on, 12 is subtracted, so 13:07 reads 1:07
        // PM.
        QTest::newRow("noon") << 12 << 0 << "12:00 PM";
        QTest::newRow("afternoon") << 13 << 7 << "1:07 PM";
        QTest::newRow("evening") << 18 << 30 << "6:30 PM";
        QTest::newRow("last minute") << 23 << 59 << "11:59 PM";
    }
    void timeOfDay() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, text);
        QCOMPARE(UiFunctions::formatTime(hour, minute), text);
    }

    void days_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        // A date already past reads the same as today, so no negative day count is shown.
        QTest::newRow("past") << -3 << "Eat today";
        QTest::newRow("today") << 0 << "Eat today";
        QTest::newRow("tomorrow") << 1 << "Expires tomorrow";
        QTest::newRow("two") << 2 << "Expires in 2 days";
        QTest::newRow("many") << 14 << "Expires in 14 days";
    }
    void days() {
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(UiFunctions::daysLabel(days), text);
    }

    void counts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0 steps";
        // Only 1 takes the bare noun; 0 is plural like 2.
        QTest::newRow("1") << 1 << "1 step";
        QTest::newRow("2") << 2 << "2 steps";
    }
    void counts() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(UiFunctions::countLabel(count, QStringLiteral("step")), text);
    }

    // A part that ends its own sentence gets no second full stop.
    void sentences_data() {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("text");
        // Stops go between parts only: the last part gets none added.
        QTest::newRow("plain parts") << QStringList{"GET READY", "Knife and pan", "Pull these out"}
                                     << "GET READY. Knife and pan. Pull these out";
        QTest::newRow("full stop") << QStringList{"GET READY", "Knife and pan.", "Pull these out now."}
                                   << "GET READY. Knife and pan. Pull these out now.";
        QTest::newRow("ellipsis") << QStringList{"Almost ready…", "Wait"} << "Almost ready… Wait";
        QTest::newRow("question") << QStringList{"What's next?", "2 recipes"} << "What's next? 2 recipes";
        // The line break inside a part becomes a space, not a sentence end.
        QTest::newRow("lines") << QStringList{"PER PORTION", "40 g protein\n500 cal."}
                               << "PER PORTION. 40 g protein 500 cal.";
        // Empty and whitespace-only parts are dropped before joining, so they leave no stray stops
        // or double spaces.
        QTest::newRow("blank parts") << QStringList{"PREP NOW", "", "  ", "Get ready."} << "PREP NOW. Get ready.";
        QTest::newRow("none") << QStringList{} << "";
    }
    void sentences() {
        QFETCH(QStringList, parts);
        QFETCH(QString, text);
        QCOMPARE(UiFunctions::sentences(parts), text);
    }
};

QTEST_GUILESS_MAIN(TestTextFormat)
#include "tst_textformat.moc"
