// The presentation rules: progress, steps summary, the lock-screen pill, the
// island's timer label and counter, and the elapsed clock's range and text.

#include "activitycolors.h"
#include "activitypresentation.h"

#include <QTest>

namespace {
// A fixed instant instead of the system clock, so results do not depend on when the test runs.
const ActivityDate kNow = ActivityDate::fromMSecsSinceEpoch(1'700'000'000'000);

// Sets only what a row varies. The start, ten minutes before `kNow`, and the 40 planned minutes
// stay the same, so differences between rows come from steps, timers and label.
ContentState state(qint64 completed, qint64 total, qint64 running, qint64 finished, const QString& label = {}) {
    ContentState s;
    s.startedAt = kNow.addSeconds(-600);
    s.totalMinutes = 40;
    s.completedSteps = completed;
    s.totalSteps = total;
    s.runningTimers = running;
    s.finishedTimers = finished;
    s.nextTimerLabel = label;
    return s;
}

ActivityPresentation present(const ContentState& s) {
    return ActivityPresentation::make(LarderlyActivityAttributes{QStringLiteral("2 recipes")}, s, kNow);
}
} // namespace

// The tests build a state, turn it into a presentation at a given time and compare the finished
// values; nothing is drawn.
class TestActivityPresentation : public QObject {
    Q_OBJECT

private slots:
    void progressAndSummary_data() {
        QTest::addColumn<qint64>("completed");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("counter");
        QTest::newRow("some done") << qint64(3) << qint64(12) << 0.25 << "3 of 12 steps"
                                   << "3 / 12";
        // With no steps the progress must be 0, not the NaN that 0 / 0 would give.
        QTest::newRow("no steps") << qint64(0) << qint64(0) << 0.0 << "0 of 0 steps"
                                  << "0 / 0";
        // The singular follows the total, not the number done: "0 of 1 step" here, but "0 of 0
        // steps" above.
        QTest::newRow("one step, none done") << qint64(0) << qint64(1) << 0.0 << "0 of 1 step"
                                             << "0 / 1";
        QTest::newRow("one step, done") << qint64(1) << qint64(1) << 1.0 << "1 of 1 step"
                                        << "1 / 1";
        // 5 / 4 would be 1.25; the progress is held at 1.0, while both texts still show the counts
        // as given.
        QTest::newRow("more done than exist") << qint64(5) << qint64(4) << 1.0 << "5 of 4 steps"
                                              << "5 / 4";
        QTest::newRow("all done") << qint64(12) << qint64(12) << 1.0 << "12 of 12 steps"
                                  << "12 / 12";
        // A total below zero is treated like no steps: the progress is 0, not 2 / -3.
        QTest::newRow("negative total") << qint64(2) << qint64(-3) << 0.0 << "2 of -3 steps"
                                        << "2 / -3";
        // -2 / 4 would be -0.5, which is held at 0, the lower end of the range.
        QTest::newRow("negative done never runs backwards") << qint64(-2) << qint64(4) << 0.0 << "-2 of 4 steps"
                                                            << "-2 / 4";
    }
    void progressAndSummary() {
        QFETCH(qint64, completed);
        QFETCH(qint64, total);
        QFETCH(double, progress);
        QFETCH(QString, summary);
        QFETCH(QString, counter);
        const ActivityPresentation p = present(state(completed, total, 0, 0));
        // Qt compares doubles with a relative tolerance, so an expected 0.0 matches nothing but
        // zero itself.
        QCOMPARE(p.progress, progress);
        QCOMPARE(p.stepsSummary, summary);
        // The key stays the unfilled pattern, the same for every row; the numbers enter only when
        // the text is resolved.
        QCOMPARE(p.stepsCounter.key, QStringLiteral("%lld / %lld"));
        QCOMPARE(p.stepsCounter.resolved(), counter);
    }

    void timers_data() {
        QTest::addColumn<qint64>("running");
        QTest::addColumn<qint64>("finished");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("pill");       // "" for none
        QTest::addColumn<QString>("islandText"); // "" for none
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QVariantList>("islandArguments"); // of the localized key, when running

        QTest::newRow("none") << qint64(0) << qint64(0) << ""
                              << ""
                              << ""
                              << "" << QVariantList{};
        QTest::newRow("one running") << qint64(1) << qint64(0) << ""
                                     << "1 timer"
                                     << "1 timer"
                                     << "timer" << QVariantList{1LL, ""};
        // The plural is an argument of its own: "s" for two timers and an empty string for one,
        // both filled into the same key.
        QTest::newRow("two running") << qint64(2) << qint64(0) << ""
                                     << "2 timers"
                                     << "2 timers"
                                     << "timer" << QVariantList{2LL, "s"};
        // Without a label the text falls back to the finished count, here "2 ready".
        QTest::newRow("finished, no label") << qint64(0) << qint64(2) << ""
                                            << "2 ready"
                                            << "2 ready"
                                            << "bell.fill" << QVariantList{};
        // One finished timer outranks three running ones, and the label is shown as it stands,
        // without a count.
        QTest::newRow("finished wins over running") << qint64(3) << qint64(1) << "Chicken Curry ready"
                                                    << "Chicken Curry ready"
                                                    << "Chicken Curry ready"
                                                    << "bell.fill" << QVariantList{};
        // Counts below zero act like zero, so a leftover label brings up neither the pill nor the
        // island label.
        QTest::newRow("negative counts are none") << qint64(-1) << qint64(-2) << "stale"
                                                  << ""
                                                  << ""
                                                  << "" << QVariantList{};
        // A finished count of -1 must not hide the running timer; only a count above zero takes
        // over.
        QTest::newRow("negative finished, running shows") << qint64(1) << qint64(-1) << ""
                                                          << "1 timer"
                                                          << "1 timer"
                                                          << "timer" << QVariantList{1LL, ""};
        QTest::newRow("label without finished timers is not shown") << qint64(0) << qint64(0) << "Soup ready"
                                                                    << ""
                                                                    << ""
                                                                    << "" << QVariantList{};
    }
    void timers() {
        QFETCH(qint64, running);
        QFETCH(qint64, finished);
        QFETCH(QString, label);
        QFETCH(QString, pill);
        QFETCH(QString, islandText);
        QFETCH(QString, symbol);
        QFETCH(QVariantList, islandArguments);
        const ActivityPresentation p = present(state(1, 4, running, finished, label));

        // An empty expected text means the optional itself must be empty, not that it holds an
        // empty string.
        QCOMPARE(p.pill.has_value(), !pill.isEmpty());
        QCOMPARE(p.islandLabel.has_value(), !islandText.isEmpty());
        if (p.pill) {
            QCOMPARE(p.pill->text, pill);
            // The symbol column also tells which case a row expects: the bell goes with finished
            // timers, and every other pill is a running one.
            const bool isFinished = symbol == u"bell.fill";
            QCOMPARE(p.pill->kind, isFinished ? LockScreenPill::Kind::Finished : LockScreenPill::Kind::Running);
            QCOMPARE(p.pill->tint, isFinished ? ActivityColors::readyAmber : ActivityColors::black(0.7));
            QCOMPARE(p.pill->background, isFinished ? ActivityColors::readyAmberWash : ActivityColors::black(0.08));
        }
        if (p.islandLabel) {
            QCOMPARE(p.islandLabel->text(), islandText);
            QCOMPARE(p.islandLabel->symbol, symbol);
            const bool isFinished = symbol == u"bell.fill";
            QCOMPARE(p.islandLabel->style,
                     isFinished ? IslandTimerLabel::Style::SystemOrange : IslandTimerLabel::Style::Secondary);
            // Finished texts are shown verbatim; the running one goes through the string table.
            QCOMPARE(p.islandLabel->verbatim.has_value(), isFinished);
            // `localized` is read only for running timers, since finished ones carry their text in
            // `verbatim`.
            if (!isFinished) {
                QCOMPARE(p.islandLabel->localized->key, QStringLiteral("%lld timer%@"));
                QCOMPARE(p.islandLabel->localized->arguments, islandArguments);
            }
        }
    }

    // The planned minutes take part in equality, never in what is shown.
    void totalMinutesChangesNothingShown() {
        ContentState a = state(3, 12, 1, 0);
        ContentState b = a;
        b.totalMinutes = 95;
        // Makes sure the states really differ, 40 minutes against 95, so that equal presentations
        // below mean something.
        QVERIFY(a != b);
        QCOMPARE(present(a), present(b));
    }

    void amberWashIsTheAmberAtSixteenPercent() {
        QColor wash = ActivityColors::readyAmber;
        wash.setAlphaF(0.16f);
        QCOMPARE(ActivityColors::readyAmberWash, wash);
    }

    void clockRange() {
        const ActivityDate start = kNow.addSeconds(-90);
        // The lambda is called on the spot to replace the start that `state` sets with one 90
        // seconds back.
        const ActivityPresentation p = present([&] {
            ContentState s = state(0, 1, 0, 0);
            s.startedAt = start;
            return s;
        }());
        QCOMPARE(p.clockRange.lower, start);
        // The upper bound is 28,800 s, or eight hours, after the render time and not after the
        // start. Counted from the start it would be 90 seconds earlier.
        QCOMPARE(p.clockRange.upper, kNow.addSeconds(28'800));
        QVERIFY(p.clockRange.isValid());
    }

    void clockText_data() {
        QTest::addColumn<qint64>("elapsedMs"); // render time minus start
        QTest::addColumn<QString>("text");
        QTest::newRow("at the start") << qint64(0) << "0:00";
        // Part seconds are cut, not rounded: 999 ms still reads 0:00, and 59,999 ms below reads
        // 0:59.
        QTest::newRow("just under a second") << qint64(999) << "0:00";
        QTest::newRow("one second") << qint64(1'000) << "0:01";
        QTest::newRow("59 s") << qint64(59'999) << "0:59";
        QTest::newRow("a minute") << qint64(60'000) << "1:00";
        QTest::newRow("ten minutes") << qint64(605'000) << "10:05";
        // Under an hour there is no hours part. One millisecond more gives 1:00:00, where the
        // minutes gain a leading zero.
        QTest::newRow("last second before an hour") << qint64(3'599'999) << "59:59";
        QTest::newRow("an hour") << qint64(3'600'000) << "1:00:00";
        // 4,523 s is 3,600 + 15 × 60 + 23, hence 1:15:23.
        QTest::newRow("hours, minutes, seconds") << qint64(4'523'000) << "1:15:23";
        // Hours run on past 24 without turning into days. The bound moves with the render time, so
        // an activity started 30 hours ago is not cut off at eight.
        QTest::newRow("past the eight-hour lookahead") << qint64(30 * 3'600'000LL + 61'000) << "30:01:01";
        QTest::newRow("start in the future, in range") << qint64(-5'000) << "0:00";
        // Start and upper bound coincide here, and such an empty range still counts as valid. The
        // next row starts one millisecond later and is not valid, yet its text is the same.
        QTest::newRow("start at the upper bound") << qint64(-28'800'000) << "0:00";
        QTest::newRow("start after the upper bound") << qint64(-28'800'001) << "0:00";
        QTest::newRow("start far after the upper bound") << qint64(-1'000'000'000'000LL) << "0:00";
    }
    void clockText() {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, text);
        const qint64 nowMs = 1'700'000'000'000;
        const ActivityDate now = ActivityDate::fromMSecsSinceEpoch(nowMs);
        // A negative `elapsedMs` puts the start after `now`, which is how the rows describe a
        // start in the future.
        const ClockRange range = ClockRange::counting(ActivityDate::fromMSecsSinceEpoch(nowMs - elapsedMs), now);
        QCOMPARE(range.isValid(), elapsedMs >= -28'800'000);
        QCOMPARE(range.text(now), text);
    }

    // Dates at the ends of what a double holds never fail.
    void extremeDates() {
        const ClockRange ancient = ClockRange::counting(ActivityDate::fromSecondsSinceReference(-1e300), kNow);
        QVERIFY(ancient.isValid());
        // 1e300 seconds is far beyond a 64-bit integer, so no exact digits are expected, only that
        // a clock text comes out.
        QVERIFY(ancient.text(kNow).contains(u':'));
        const ClockRange future = ClockRange::counting(ActivityDate::fromSecondsSinceReference(1e300), kNow);
        // The start lies after the upper bound, so the range is invalid, but asking for its text
        // must still give 0:00.
        QVERIFY(!future.isValid());
        QCOMPARE(future.text(kNow), QStringLiteral("0:00"));
    }

    // The clock stops at the range's upper bound.
    void clockHoldsAtUpperBound() {
        // The range is 65 s long. Asked an hour after the start, it shows 65 s, or 1:05, and not
        // 1:00:00.
        const ClockRange range{kNow, kNow.addSeconds(65)};
        QCOMPARE(range.text(kNow.addSeconds(3600)), QStringLiteral("1:05"));
    }

    void localizedText_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("no arguments") << "COOKING NOW" << QVariantList{} << "COOKING NOW";
        QTest::newRow("counter") << "%lld / %lld" << QVariantList{3LL, 12LL} << "3 / 12";
        QTest::newRow("plural") << "%lld timer%@" << QVariantList{2LL, "s"} << "2 timers";
        QTest::newRow("singular") << "%lld timer%@" << QVariantList{1LL, ""} << "1 timer";
        // The largest signed 64-bit value must come out digit for digit; a detour through a double
        // would change its last digits.
        QTest::newRow("large") << "%lld" << QVariantList{9'223'372'036'854'775'807LL} << "9223372036854775807";
        // A doubled percent sign stands for one literal sign and uses up no argument, so "done"
        // goes to the %@ after it.
        QTest::newRow("percent sign") << "100%% %@" << QVariantList{"done"} << "100% done";
    }
    void localizedText() {
        QFETCH(QString, key);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, resolved);
        QCOMPARE((LocalizedText{key, arguments}.resolved()), resolved);
    }
};

QTEST_GUILESS_MAIN(TestActivityPresentation)
#include "tst_activitypresentation.moc"
