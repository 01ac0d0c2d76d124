// A timetable ticks once per wait, in order, each tick at the time the waits
// so far add up to; it can be stopped and started over, also from one of its
// own ticks.

#include "utils/timetable.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <numeric>

class TestTimetable : public QObject {
    Q_OBJECT

private slots:
    void waitAfter_data() {
        QTest::addColumn<int>("ticksDone");
        QTest::addColumn<QList<int>>("waits");
        QTest::addColumn<int>("expected"); // -1: none, the table is played
        QTest::newRow("first") << 0 << QList<int>{500, 360} << 500;
        QTest::newRow("second") << 1 << QList<int>{500, 360} << 360;
        QTest::newRow("played") << 2 << QList<int>{500, 360} << -1;
        QTest::newRow("empty table") << 0 << QList<int>{} << -1;
        QTest::newRow("a negative wait is none") << 0 << QList<int>{-5} << 0;
    }
    void waitAfter() {
        QFETCH(int, ticksDone);
        QFETCH(QList<int>, waits);
        QFETCH(int, expected);
        QCOMPARE(Timetable::waitAfter(ticksDone, waits).value_or(-1), expected);
    }

    void waitsFor_data() {
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QList<int>>("waits");
        QTest::newRow("from the start") << QList<int>{500, 860, 1220} << QList<int>{500, 360, 360};
        QTest::newRow("two at once") << QList<int>{2400, 2400, 2760} << QList<int>{2400, 0, 360};
        QTest::newRow("nothing") << QList<int>{} << QList<int>{};
    }
    void waitsFor() {
        QFETCH(QList<int>, times);
        QFETCH(QList<int>, waits);
        QCOMPARE(Timetable::waitsFor(times), waits);
    }

    // Each tick comes no earlier than its time, give or take one frame of the
    // animation clock (it advances in steps of about 16 ms).
    void ticksInOrderAtTheirTimes() {
        const QList<int> waits{0, 60, 0, 40};
        const int frameMs = 17;
        Timetable timetable;
        QSignalSpy ticks(&timetable, &Timetable::ticked);
        QList<qint64> at;
        QElapsedTimer clock;
        connect(&timetable, &Timetable::ticked, this, [&] { at.append(clock.elapsed()); });
        clock.start();
        timetable.start(waits);
        QVERIFY(timetable.running());
        QVERIFY(QTest::qWaitFor([&] { return ticks.count() == waits.size(); }));
        QCOMPARE(timetable.ticksDone(), 4);
        QVERIFY(!timetable.running());
        for (int i = 0; i < waits.size(); ++i) {
            QCOMPARE(ticks.at(i).at(0).toInt(), i);
            QVERIFY2(at.at(i) + frameMs >= std::accumulate(waits.cbegin(), waits.cbegin() + i + 1, 0),
                     qPrintable(QString::number(at.at(i))));
        }
    }

    // A handler that stops the table or starts it over has the last word.
    void stopAndRestartFromATick() {
        Timetable timetable;
        QList<int> heard;
        connect(&timetable, &Timetable::ticked, this, [&](int index) {
            heard.append(index);
            if (heard.size() == 2)
                timetable.start({0, 0, 0}); // over again, from tick 0
            if (heard.size() == 4)
                timetable.stop(); // before tick 2 of the second round
        });
        timetable.start({0, 0, 0});
        QVERIFY(QTest::qWaitFor([&] { return heard.size() == 4; }));
        QVERIFY(!timetable.running());
        QCOMPARE(heard, (QList<int>{0, 1, 0, 1}));
    }
};

QTEST_GUILESS_MAIN(TestTimetable)
#include "tst_timetable.moc"
