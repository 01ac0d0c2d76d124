// The snack bar queue: one at a time, in order; each closes by time-out,
// action, swipe, hide or removal, and the next one follows. Durations run on
// a fake clock.

#include "widgets/snackbarqueue.h"

#include "testsupport.h"

#include <QSignalSpy>
#include <QTest>

using Reason = SnackBarQueue::CloseReason;
// A QSignalSpy keeps signal arguments as QVariants; with this declaration the tests can read the
// close reason back with value<Reason>().
Q_DECLARE_METATYPE(SnackBarQueue::CloseReason)

class TestSnackBars : public QObject {
    Q_OBJECT

private slots:
    // Two bars with different lengths and looks show that each property read from the queue
    // belongs to the bar now showing, and that the options of a waiting bar do not leak into it.
    void queuesInOrder() {
        FakeClock clock;
        SnackBarQueue bars(clock);
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        const int first = bars.show(QStringLiteral("Saved"), {{"durationMs", 40}});
        const int second = bars.show(QStringLiteral("Added 3 items"), {{"durationMs", 500}, {"floating", true}});
        QCOMPARE(bars.currentId(), first);
        QCOMPARE(bars.text(), QStringLiteral("Saved"));
        QVERIFY(!bars.floating());
        // The bar on show is not counted as waiting: two were added, one shows, one waits.
        QCOMPARE(bars.waiting(), 1);

        // Tests the exact edge: at 39 of 40 ms the bar is still there, and the next millisecond
        // closes it and shows the second within the same clock step.
        clock.advanceMs(39);
        QVERIFY(closed.isEmpty());
        clock.advanceMs(1);
        QCOMPARE(closed.count(), 1);
        // The closed signal carries the id first and the reason second.
        QCOMPARE(closed.at(0).at(0).toInt(), first);
        QCOMPARE(closed.at(0).at(1).value<Reason>(), Reason::Timeout);
        QCOMPARE(bars.currentId(), second);
        QVERIFY(bars.floating());
        // The second bar came up at 40 ms, so its 500 ms end at 540 on the clock, not at 500.
        clock.advanceMs(500);
        QVERIFY(!bars.showing());
        QCOMPARE(closed.count(), 2);
    }

    // The toast look floats, whatever the options say.
    void toastLook() {
        FakeClock clock;
        SnackBarQueue bars(clock);
        bars.show(QStringLiteral("1 scan done today"), {{"look", "toast"}});
        QVERIFY(bars.toast());
        QVERIFY(bars.floating());
        // Without this the next bar would wait behind the toast, and the checks below would still
        // read the toast's look.
        bars.clear();
        bars.show(QStringLiteral("x"), {{"floating", true}});
        QVERIFY(!bars.toast());
    }

    void defaultDurationIsFourSeconds() {
        FakeClock clock;
        SnackBarQueue bars(clock);
        bars.show(QStringLiteral("x"));
        QVERIFY(bars.showing());
        QCOMPARE(bars.currentDurationMs(), 4000);
    }

    // One tap has two results: the action is reported with the bar's id, so a caller can tell
    // whose action it was, and the bar closes with the reason Action.
    void actionClosesAndReports() {
        FakeClock clock;
        SnackBarQueue bars(clock);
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

    // A duration of 0 means no time-out, not an immediate one. A whole day, 24 * 3600 seconds,
    // passes on the fake clock and the bar is still there.
    void withoutDurationStaysUntilActedOn() {
        FakeClock clock;
        SnackBarQueue bars(clock);
        bars.show(QStringLiteral("Mix failed"), {{"durationMs", 0}, {"action", "Retry"}});
        clock.advanceSeconds(24 * 3600);
        QVERIFY(bars.showing());
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        bars.swipeAway();
        QCOMPARE(closed.at(0).at(1).value<Reason>(), Reason::Swipe);
    }

    // A bar without an action label neither reports a trigger nor closes on it, so a stray call
    // cannot dismiss a bar that offers no action.
    void actionWithoutLabelDoesNothing() {
        FakeClock clock;
        SnackBarQueue bars(clock);
        QSignalSpy action(&bars, &SnackBarQueue::actionTriggered);
        bars.show(QStringLiteral("x"), {{"durationMs", 0}});
        bars.triggerAction();
        QCOMPARE(action.count(), 0);
        QVERIFY(bars.showing());
    }

    // Hiding and removing both close the current bar and bring up the next; what differs is the
    // reason reported.
    void hideRemoveAndClear() {
        FakeClock clock;
        SnackBarQueue bars(clock);
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        bars.show(QStringLiteral("a"), {{"durationMs", 0}});
        bars.show(QStringLiteral("b"), {{"durationMs", 0}});
        bars.show(QStringLiteral("c"), {{"durationMs", 0}});
        bars.hideCurrent();
        QCOMPARE(bars.text(), QStringLiteral("b"));
        bars.removeCurrent();
        QCOMPARE(bars.text(), QStringLiteral("c"));
        bars.show(QStringLiteral("d"), {{"durationMs", 0}});
        // Here c is showing and d waits. Clearing closes c with a signal but drops d silently;
        // were d shown on the way, the count below would be 4.
        bars.clear();
        QVERIFY(!bars.showing());
        QCOMPARE(bars.waiting(), 0);
        QCOMPARE(closed.count(), 3); // a, b, c; d never showed
        QCOMPARE(closed.at(0).at(1).value<Reason>(), Reason::Hide);
        QCOMPARE(closed.at(1).at(1).value<Reason>(), Reason::Remove);
    }

    // One snack bar taken back by its id, waiting or showing; the others keep their order.
    void removeById() {
        FakeClock clock;
        SnackBarQueue bars(clock);
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        const int a = bars.show(QStringLiteral("a"), {{"durationMs", 0}});
        const int b = bars.show(QStringLiteral("b"), {{"durationMs", 0}});
        bars.show(QStringLiteral("c"), {{"durationMs", 0}});
        // Taking out a waiting bar leaves the one on show alone and lowers the count from 2 to 1.
        bars.remove(b);
        QCOMPARE(bars.text(), QStringLiteral("a"));
        QCOMPARE(bars.waiting(), 1);
        QCOMPARE(closed.count(), 0); // b never showed
        // Removing the bar on show moves on to c, since b has already left the queue.
        bars.remove(a);
        QCOMPARE(bars.text(), QStringLiteral("c"));
        QCOMPARE(closed.at(0).at(0).toInt(), a);
        QCOMPARE(closed.at(0).at(1).value<Reason>(), Reason::Remove);
        // An id whose bar has closed is ignored and does not hit the bar now showing, so a caller
        // may hold on to an id for longer than its bar lives.
        bars.remove(a); // gone already
        QCOMPARE(bars.text(), QStringLiteral("c"));
        QCOMPARE(closed.count(), 1);
    }

    // A later snack bar's time starts only when it shows, and a bar closed
    // before its time is up leaves the next one its whole time.
    void timerStartsWhenShown() {
        FakeClock clock;
        SnackBarQueue bars(clock);
        bars.show(QStringLiteral("a"), {{"durationMs", 0}});
        bars.show(QStringLiteral("b"), {{"durationMs", 150}});
        bars.show(QStringLiteral("c"), {{"durationMs", 100}});
        // 250 ms is b's 150 and c's 100 together: had their time run while they waited, both would
        // be used up by now.
        clock.advanceMs(250);
        QCOMPARE(bars.text(), QStringLiteral("a"));
        // Nothing has closed yet, as a has no time-out, so the spy sees all four closings.
        QSignalSpy closed(&bars, &SnackBarQueue::closed);
        bars.hideCurrent();
        QCOMPARE(bars.text(), QStringLiteral("b"));
        clock.advanceMs(149);
        QCOMPARE(bars.text(), QStringLiteral("b"));
        clock.advanceMs(1);
        QCOMPARE(closed.last().at(1).value<Reason>(), Reason::Timeout);
        QCOMPARE(bars.text(), QStringLiteral("c"));
        // Uses up half of c's 100 ms before the swipe, leaving 50 ms that must not count against
        // d.
        clock.advanceMs(50);
        bars.swipeAway();
        bars.show(QStringLiteral("d"), {{"durationMs", 100}});
        // If c's wait were still in force it would end 50 ms into d's time and close d early. At
        // 99 ms d is still up, and its own limit closes it at 100.
        clock.advanceMs(99); // c's wait ends on the way: d stays
        QCOMPARE(bars.text(), QStringLiteral("d"));
        clock.advanceMs(1);
        QVERIFY(!bars.showing());
        QCOMPARE(closed.count(), 4); // a hidden, b timed out, c swiped, d timed out
    }
};

// A core application is enough, with no display: the queue is tested as a plain object, without
// any QML drawing it.
QTEST_GUILESS_MAIN(TestSnackBars)
#include "tst_snackbars.moc"
