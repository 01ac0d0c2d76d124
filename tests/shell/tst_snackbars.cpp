// The snack bar queue: one at a time, in order; each closes by time-out,
// action, swipe, hide or removal, and the next one follows.

#include "widgets/snackbarqueue.h"

#include <QSignalSpy>
#include <QTest>

using Reason = SnackBarQueue::CloseReason;
Q_DECLARE_METATYPE(SnackBarQueue::CloseReason)

class TestSnackBars : public QObject {
    Q_OBJECT

private slots:
    void queuesInOrder() {
        SnackBarQueue bars;
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        const int first = bars.show(QStringLiteral("Saved"), {{"durationMs", 40}});
        const int second = bars.show(QStringLiteral("Added 3 items"), {{"durationMs", 40}, {"floating", true}});
        QCOMPARE(bars.currentId(), first);
        QCOMPARE(bars.text(), QStringLiteral("Saved"));
        QVERIFY(!bars.floating());
        QCOMPARE(bars.waiting(), 1);

        QTRY_COMPARE(bars.currentId(), second);
        QVERIFY(bars.floating());
        QCOMPARE(closed.at(0).at(0).toInt(), first);
        QCOMPARE(closed.at(0).at(1).value<Reason>(), Reason::Timeout);
        QTRY_VERIFY(!bars.showing());
        QCOMPARE(closed.count(), 2);
    }

    void defaultDurationIsFourSeconds() {
        SnackBarQueue bars;
        bars.show(QStringLiteral("x"));
        QVERIFY(bars.showing());
        QCOMPARE(bars.currentDurationMs(), 4000);
    }

    void actionClosesAndReports() {
        SnackBarQueue bars;
        QSignalSpy action(&bars, &SnackBarQueue::actionTriggered);
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        const int id = bars.show(QStringLiteral("Mix failed"), {{"durationMs", 0}, {"action", "Retry"}});
        QCOMPARE(bars.actionLabel(), QStringLiteral("Retry"));
        bars.triggerAction();
        QCOMPARE(action.count(), 1);
        QCOMPARE(action.at(0).at(0).toInt(), id);
        QCOMPARE(closed.at(0).at(1).value<Reason>(), Reason::Action);
        QVERIFY(!bars.showing());
    }

    void withoutDurationStaysUntilActedOn() {
        SnackBarQueue bars;
        bars.show(QStringLiteral("Mix failed"), {{"durationMs", 0}, {"action", "Retry"}});
        QTest::qWait(200);
        QVERIFY(bars.showing());
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        bars.swipeAway();
        QCOMPARE(closed.at(0).at(1).value<Reason>(), Reason::Swipe);
    }

    void actionWithoutLabelDoesNothing() {
        SnackBarQueue bars;
        QSignalSpy action(&bars, &SnackBarQueue::actionTriggered);
        bars.show(QStringLiteral("x"), {{"durationMs", 0}});
        bars.triggerAction();
        QCOMPARE(action.count(), 0);
        QVERIFY(bars.showing());
    }

    void hideRemoveAndClear() {
        SnackBarQueue bars;
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        bars.show(QStringLiteral("a"), {{"durationMs", 0}});
        bars.show(QStringLiteral("b"), {{"durationMs", 0}});
        bars.show(QStringLiteral("c"), {{"durationMs", 0}});
        bars.hideCurrent();
        QCOMPARE(bars.text(), QStringLiteral("b"));
        bars.removeCurrent();
        QCOMPARE(bars.text(), QStringLiteral("c"));
        bars.show(QStringLiteral("d"), {{"durationMs", 0}});
        bars.clear();
        QVERIFY(!bars.showing());
        QCOMPARE(bars.waiting(), 0);
        QCOMPARE(closed.count(), 3); // a, b, c; d never showed
        QCOMPARE(closed.at(0).at(1).value<Reason>(), Reason::Hide);
        QCOMPARE(closed.at(1).at(1).value<Reason>(), Reason::Remove);
    }

    // A later snack bar's timer starts only when it shows.
    void timerStartsWhenShown() {
        SnackBarQueue bars;
        bars.show(QStringLiteral("a"), {{"durationMs", 0}});
        bars.show(QStringLiteral("b"), {{"durationMs", 150}});
        QTest::qWait(250);
        bars.hideCurrent();
        QCOMPARE(bars.text(), QStringLiteral("b"));
        QTest::qWait(60);
        QVERIFY(bars.showing());
        QTRY_VERIFY(!bars.showing());
    }
};

QTEST_GUILESS_MAIN(TestSnackBars)
#include "tst_snackbars.moc"
