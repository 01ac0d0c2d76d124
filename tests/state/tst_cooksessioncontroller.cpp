// The cook session: timers measured against the clock, the time estimate, the
// Live Activity pushes (only when the running, finished or done counts change),
// the stored form and the restore at start.

#include "cookfixture.h"

#include "state/liveactivitycontent.h"

#include <QAbstractItemModelTester>
#include <QCoroFuture>
#include <QPromise>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The expected values below rest on the fixture's catalog: curry counts 30 minutes and 3 steps,
// stew 20 and 2, salad 10 and 4, chili 45 and 5. Changing a recipe there shifts the estimates and
// the row counts here.
const QString kCurry = QStringLiteral("t-curry");
const QString kStew = QStringLiteral("t-stew");
const QString kSalad = QStringLiteral("t-salad");
const QString kChili = QStringLiteral("t-chili");

// Reads of the store wait until the test opens it, so a restore can finish late.
class GatedPreferences final : public PreferencesStore {
public:
    // The promise is started but not finished, so its future holds up the readers. The inner store
    // is kept by reference and must outlive this object.
    explicit GatedPreferences(MemoryPreferences& inner) : m_inner(inner) { m_gate.start(); }
    void open() { m_gate.finish(); }
    // Reads handed back; the reader resumes inside the hand-back, so it has
    // run to its next wait (or its end) once this counts it.
    [[nodiscard]] int served() const { return m_served; }

    // The key is taken by value because the coroutine is suspended at the gate and needs its own
    // copy when it resumes. Once the gate is open, later reads pass it without waiting.
    QCoro::Task<std::optional<QString>> getString(QString key) override {
        co_await m_gate.future();
        std::optional<QString> value = co_await m_inner.getString(key);
        ++m_served;
        co_return value;
    }
    // Only getString is gated. Writes and removals reach the inner store at once, so a test can
    // store or end a session while the restore still waits for its read.
    QCoro::Task<std::optional<bool>> getBool(QString key) override { return m_inner.getBool(key); }
    QCoro::Task<WriteOutcome> setString(QString key, QString value) override { return m_inner.setString(key, value); }
    QCoro::Task<WriteOutcome> setBool(QString key, bool value) override { return m_inner.setBool(key, value); }
    QCoro::Task<WriteOutcome> remove(QString key) override { return m_inner.remove(key); }

private:
    MemoryPreferences& m_inner;
    QPromise<void> m_gate;
    int m_served = 0;
};

// One step of a scripted sequence: "start|ids|strategy", "tick", "advance|ms",
// "timer|key|seconds", "toggle|key", "cancel|key", "end".
void run(CookSessionController& controller, FakeClock& clock, const QString& action) {
    // Fields are split at the bar, so a step key such as "t-curry:0" keeps its colon and arrives
    // whole.
    const QStringList parts = action.split(QLatin1Char('|'));
    const QString& verb = parts.at(0);
    // The strategy may be left out: value(2) then gives an empty text, which selects classic, as
    // does any word other than "optimized".
    if (verb == QLatin1String("start"))
        controller.startSession(parts.at(1).split(QLatin1Char(',')), parts.value(2) == QLatin1String("optimized")
                                                                         ? CookStrategy::optimized
                                                                         : CookStrategy::classic);
    else if (verb == QLatin1String("tick"))
        controller.tick();
    else if (verb == QLatin1String("advance"))
        clock.advanceMs(parts.at(1).toLongLong());
    else if (verb == QLatin1String("timer"))
        controller.startTimer(parts.at(1), parts.at(2).toInt());
    else if (verb == QLatin1String("toggle"))
        controller.toggleStepDone(parts.at(1));
    else if (verb == QLatin1String("cancel"))
        controller.cancelTimer(parts.at(1));
    else if (verb == QLatin1String("end"))
        controller.endSession();
    else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
}

// Builds the full argument map of an update push. Maps are compared as a whole, so a missing or an
// extra key fails a test just as a wrong value does.
QVariantMap state(int totalMinutes, int completed, int totalSteps, int running, int finished, const QString& label,
                  qint64 startedAt) {
    return QVariantMap{{QStringLiteral("totalMinutes"), totalMinutes}, {QStringLiteral("completedSteps"), completed},
                       {QStringLiteral("totalSteps"), totalSteps},     {QStringLiteral("runningTimers"), running},
                       {QStringLiteral("finishedTimers"), finished},   {QStringLiteral("nextTimerLabel"), label},
                       {QStringLiteral("startedAtMillis"), startedAt}};
}

// Serves both as the exact text storedForm expects and as the input of the restore tests, so the
// order of the fields and the lack of spaces matter. The timer starts 5000 ms after the session,
// which matches the 5 seconds storedForm advances the clock.
const char* kStoredSession = R"({"recipeIds":["t-curry","t-stew"],"strategy":"optimized","startedAt":1700000000000,)"
                             R"("completedSteps":["t-curry:0"],"activeTimers":{"t-stew:1":{"stepKey":"t-stew:1",)"
                             R"("startedAt":1700000005000,"durationSeconds":90}}})";

} // namespace

// Each test builds its own fixture, so the clock, the store and the recorded channel calls start
// fresh for each data row.
class TestCookSessionController : public QObject {
    Q_OBJECT

private slots:
    void timerBoundaries_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("remaining");
        QTest::newRow("just started") << 60 << qint64(0) << false << 60;
        // Elapsed time is cut to whole seconds before it is subtracted: 59.9 becomes 59, so 1
        // second is still shown while the timer runs. Zero is thus shown only once the timer has
        // finished.
        QTest::newRow("59.9 s of 60") << 60 << qint64(59'900) << false << 1;
        QTest::newRow("60.0 s of 60") << 60 << qint64(60'000) << true << 0;
        // The remaining time stops at 0 and does not go negative, however long ago the timer
        // ended.
        QTest::newRow("long past") << 60 << qint64(3'600'000) << true << 0;
        QTest::newRow("0.999 s of 1") << 1 << qint64(999) << false << 1;
        QTest::newRow("1.0 s of 1") << 1 << qint64(1'000) << true << 0;
        // The cut goes towards zero: -0.5 becomes 0 and 60 stays. Rounding the remaining 60.5 up
        // instead would show 61.
        QTest::newRow("clock set back half a second") << 60 << qint64(-500) << false << 60;
        // With the clock two whole seconds behind the start, 60 - (-2) gives 62, so the remaining
        // time can exceed the duration.
        QTest::newRow("clock set back two seconds") << 60 << qint64(-2'000) << false << 62;
    }

    void timerBoundaries() {
        QFETCH(int, duration);
        QFETCH(qint64, elapsedMs);
        QFETCH(bool, finished);
        QFETCH(int, remaining);
        CookFixture f;
        auto controller = f.make();
        controller->startSession({kCurry}, CookStrategy::classic);
        // A step key is the recipe id, a colon and the step's index from 0, so this is
        // "t-curry:1", the second step.
        const QString key = stepKey(kCurry, 1);
        controller->startTimer(key, duration);
        f.clock.advanceMs(elapsedMs);

        // The timer record is asked with an explicit time, the controller with its own clock. Both
        // must agree, or the model and the pushes could show different states for one timer.
        const auto timer = controller->timerFor(key);
        QVERIFY(timer);
        QCOMPARE(timer->finished(f.clock.now()), finished);
        QCOMPARE(timer->remainingSeconds(f.clock.now()), remaining);
        QCOMPARE(controller->timerFinished(key), finished);
        QCOMPARE(controller->remainingSeconds(key), remaining);
        // A finished timer stays until it is cancelled.
        controller->tick();
        QVERIFY(controller->timerFor(key));
        controller->cancelTimer(key);
        QVERIFY(!controller->timerFor(key));
    }

    void estimates_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("optimized");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("steps");
        QTest::newRow("classic 30+20+10") << QStringList{kCurry, kStew, kSalad} << false << 60 << 9;
        // The optimized estimate is below the plain sum, 41 against 60 minutes, but the strategy
        // leaves the number of steps alone: 3 + 2 + 4 = 9.
        QTest::newRow("optimized 30+20+10") << QStringList{kCurry, kStew, kSalad} << true << 41 << 9;
        QTest::newRow("optimized 30+20") << QStringList{kCurry, kStew} << true << 37 << 5;
        // With a single recipe there is nothing to overlap, so the optimized estimate stays at
        // that recipe's full 45 minutes.
        QTest::newRow("optimized, one recipe") << QStringList{kChili} << true << 45 << 5;
        QTest::newRow("no recipes") << QStringList{} << true << 0 << 0;
        // The unknown id is skipped in both sums, so what remains is curry alone with 30 minutes
        // and 3 steps.
        QTest::newRow("an unknown id counts nothing")
            << QStringList{QStringLiteral("t-gone"), kCurry} << true << 30 << 3;
    }

    void estimates() {
        QFETCH(QStringList, ids);
        QFETCH(bool, optimized);
        QFETCH(int, minutes);
        QFETCH(int, steps);
        CookFixture f;
        auto controller = f.make();
        // Before a session starts both totals must read 0 rather than fail on the missing session.
        QCOMPARE(controller->totalMinutes(), 0);
        QCOMPARE(controller->totalSteps(), 0);
        controller->startSession(ids, optimized ? CookStrategy::optimized : CookStrategy::classic);
        QCOMPARE(controller->totalMinutes(), minutes);
        QCOMPARE(controller->totalSteps(), steps);
    }

    // The notifications column counts actions that were heard, not signals. The writes column
    // counts changes to the store, and ending a session counts as one of them.
    void pushDecisions_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<int>("notifications");
        QTest::addColumn<int>("writes");
        const QString start = QStringLiteral("start|t-curry,t-stew|optimized");
        // The start push does not set the counts for later comparison, so the first tick still
        // sends an update and the next two find nothing new. All four actions notify, but ticks do
        // not write, which leaves one write.
        QTest::newRow("start, then one update on the first tick only")
            << QStringList{start, "tick", "tick", "tick"} << QStringList{"start", "update"} << 4 << 1;
        // Marking a step done and unmarking it both change the done count, so each toggle pushes
        // and stores. With the start that makes three writes.
        QTest::newRow("each toggle changes the done count")
            << QStringList{start, "tick", "toggle|t-curry:0", "toggle|t-curry:0"}
            << QStringList{"start", "update", "update", "update"} << 4 << 3;
        // Starting the timer pushes because one timer now runs. The tick at 59.9 s finds the same
        // counts, the one at 60.0 s finds none running and one finished, and the last finds no
        // change. Advancing the clock alone notifies nobody, which leaves 6 of the 8 actions.
        QTest::newRow("a timer finishing is pushed on the next tick")
            << QStringList{start, "tick", "timer|t-curry:1|60", "advance|59900", "tick", "advance|100", "tick", "tick"}
            << QStringList{"start", "update", "update", "update"} << 6 << 2;
        // The cancel is stored and notified although the step has no timer. Only the push depends
        // on the counts, and they stay as they were.
        QTest::newRow("cancelling no timer notifies and stores, pushes nothing")
            << QStringList{start, "tick", "cancel|t-curry:2"} << QStringList{"start", "update"} << 3 << 2;
        // The restart replaces the timer under the same key, so one timer runs before and after
        // and no push follows. It is still stored, which gives writes for the start and both timer
        // calls.
        QTest::newRow("restarting a running timer keeps the counts")
            << QStringList{start, "timer|t-curry:1|60", "tick", "advance|30000", "timer|t-curry:1|90"}
            << QStringList{"start", "update"} << 4 << 3;
        // A duration below 1 is refused before anything is stored or notified, so only the start
        // and the tick are heard.
        QTest::newRow("zero and negative seconds change nothing")
            << QStringList{start, "tick", "timer|t-curry:1|0", "timer|t-curry:1|-5"} << QStringList{"start", "update"}
            << 2 << 1;
        // The old activity gets its end before the new start, as otherwise two would run. The
        // replaced session is not removed from the store separately: two starts, two writes.
        QTest::newRow("starting over ends the old activity first")
            << QStringList{"start|t-curry|classic", start} << QStringList{"start", "end", "start"} << 2 << 2;
        // An activity may be left over from an earlier run, so the end is sent, stored and
        // notified even with no session at hand.
        QTest::newRow("ending without a session still ends the activity")
            << QStringList{"end"} << QStringList{"end"} << 1 << 1;
        // The one update comes from starting the timer. The tick after the end finds no session
        // and does nothing, so only three of the four actions notify.
        QTest::newRow("ending stops the ticks") << QStringList{start, "timer|t-curry:1|60", "end", "tick"}
                                                << QStringList{"start", "update", "end"} << 3 << 3;
        QTest::newRow("without a session nothing happens")
            << QStringList{"toggle|t-curry:0", "timer|t-curry:1|60", "cancel|t-curry:1", "tick"} << QStringList{} << 0
            << 0;
    }

    void pushDecisions() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, methods);
        QFETCH(int, notifications);
        QFETCH(int, writes);
        CookFixture f;
        auto controller = f.make();
        // Actions after which the views heard of a change, whatever the signal.
        bool heard = false;
        // One action may emit several of these signals. The flag folds them into one, so the
        // expected numbers do not depend on how the controller divides its changes among the
        // signals.
        for (auto signal : {&CookSessionController::sessionChanged, &CookSessionController::progressChanged,
                            &CookSessionController::elapsedMsChanged})
            connect(controller.get(), signal, controller.get(), [&] { heard = true; });
        int notified = 0;
        for (const QString& action : actions) {
            // Cleared before each action, as otherwise a silent action would be counted on the
            // strength of the one before it.
            heard = false;
            run(*controller, f.clock, action);
            notified += heard ? 1 : 0;
        }
        QCOMPARE(f.channels.methods(), methods);
        QCOMPARE(notified, notifications);
        QCOMPARE(f.preferences.writeCount(), writes);
        // Whatever the actions were, the ticker must run exactly as long as there is a session.
        QCOMPARE(controller->tickerRunning(), controller->hasSession());
        for (const RecordedCall& call : f.channels.calls())
            QCOMPARE(call.channel, QStringLiteral("larderly/live_activity"));
    }

    // A tick moves the elapsed time and the timer values of the rows whose timers
    // read differently now; it moves no other row, role or property, so views keep
    // their delegates while a session runs.
    void tickChangesOnlyTimerValues_data() {
        QTest::addColumn<QStringList>("actions"); // before the tick, after a start of curry and stew
        QTest::addColumn<qint64>("advanceMs");
        QTest::addColumn<QStringList>("changes"); // "key:role,role" per changed row, in order
        QTest::newRow("no timer: nothing but the elapsed time") << QStringList{} << qint64(1000) << QStringList{};
        QTest::newRow("a running timer counts down")
            << QStringList{"timer|t-curry:1|60"} << qint64(1000) << QStringList{"t-curry:1:remainingSeconds"};
        // 400 ms count as 0 whole seconds, so 60 is still shown and the row must not announce a
        // change.
        QTest::newRow("less than a second: the shown seconds stay")
            << QStringList{"timer|t-curry:1|60"} << qint64(400) << QStringList{};
        // 59500 + 500 ms reach the full 60 seconds, so the remaining time becomes 0 and the
        // finished flag turns in the same tick. Both roles must come in one signal for the row.
        QTest::newRow("finishing also flips the finished flag")
            << QStringList{"timer|t-curry:1|60", "advance|59500"} << qint64(500)
            << QStringList{"t-curry:1:remainingSeconds,timerFinished"};
        // After 2 seconds the timers read 58 and 28. The toggle happens before the recording
        // starts, so its change of t-curry:0 must not show up among the tick's changes.
        QTest::newRow("two timers, each its own row")
            << QStringList{"timer|t-curry:1|60", "timer|t-stew:0|30", "toggle|t-curry:0"} << qint64(2000)
            << QStringList{"t-curry:1:remainingSeconds", "t-stew:0:remainingSeconds"};
        // The tick in the setup already shows the timer as finished with 0 left. Five more seconds
        // change neither value, so the row stays quiet.
        QTest::newRow("a finished timer rests")
            << QStringList{"timer|t-curry:1|10", "advance|20000", "tick"} << qint64(5000) << QStringList{};
    }

    void tickChangesOnlyTimerValues() {
        QFETCH(QStringList, actions);
        QFETCH(qint64, advanceMs);
        QFETCH(QStringList, changes);
        CookFixture f;
        auto controller = f.make();
        run(*controller, f.clock, QStringLiteral("start|t-curry,t-stew|classic"));
        for (const QString& action : actions)
            run(*controller, f.clock, action);
        CookStepModel* steps = controller->stepModel();
        QAbstractItemModelTester tester(steps, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Three curry steps and two stew steps. The rows exist before the tick, so any insert or
        // removal seen later is the tick's doing.
        QCOMPARE(steps->rowCount(), 5);

        QStringList seen;
        // Connected only after the setup actions, so the list holds nothing but the signals of the
        // single tick below.
        connect(steps, &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                    // Each signal must cover one row. A range would announce changes for rows in
                    // between that have none.
                    QCOMPARE(from, to);
                    QStringList names;
                    // The record role is left out, as the expectation is about the single values a
                    // view shows. An empty role list means "everything changed" in Qt; it would
                    // leave no names here and so match no expected entry.
                    for (int role : roles)
                        if (role != steps->roleOf("record"))
                            names.append(QString::fromUtf8(steps->roleNames().value(role)));
                    // Sorted because the order of roles in the signal has no meaning, while the
                    // order of the rows in seen does count.
                    names.sort();
                    seen.append(from.data(steps->roleOf("key")).toString() + u':' + names.join(u','));
                });
        // These spies cover the ways a model can change its structure, including a reset, any of
        // which could make views rebuild or move their delegates.
        QSignalSpy structure(steps, &QAbstractItemModel::layoutChanged);
        QSignalSpy inserted(steps, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(steps, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(steps, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(steps, &QAbstractItemModel::modelReset);
        QSignalSpy session(controller.get(), &CookSessionController::sessionChanged);
        QSignalSpy progress(controller.get(), &CookSessionController::progressChanged);
        QSignalSpy elapsed(controller.get(), &CookSessionController::elapsedMsChanged);

        f.clock.advanceMs(advanceMs);
        controller->tick();

        QCOMPARE(seen, changes);
        QCOMPARE(elapsed.count(), 1);
        // Of the controller's signals only elapsedMsChanged may come, exactly once. The session
        // and progress signals must stay silent along with the structure signals.
        for (const QSignalSpy* none : {&structure, &inserted, &removed, &moved, &reset, &session, &progress})
            QCOMPARE(none->count(), 0);
    }

    void pushArguments() {
        CookFixture f;
        const qint64 t0 = f.clock.nowMillis();
        auto controller = f.make();
        controller->startSession({kCurry, kStew}, CookStrategy::optimized);
        QVariantMap startArguments = state(37, 0, 5, 0, 0, QString(), t0);
        // The title is sent with the start only. The updates below are compared without it, so
        // adding it there would fail them.
        startArguments.insert(QStringLiteral("title"), QStringLiteral("2 recipes"));
        QCOMPARE(f.channels.lastArguments(QStringLiteral("start")).toMap(), startArguments);

        // Three timers; the second and third in timer order finish first.
        controller->startTimer(stepKey(kCurry, 0), 120);
        // The durations are chosen so that the order in which timers finish differs from their
        // order in the list: curry step 2 is done after 10 s, stew step 1 after 30 s.
        controller->startTimer(stepKey(kStew, 1), 30);
        controller->startTimer(stepKey(kCurry, 2), 10);
        controller->toggleStepDone(stepKey(kCurry, 0));
        f.clock.advanceSeconds(40);
        controller->tick();
        // After 40 s the 120 s timer still runs and the other two are finished, hence 1 and 2. The
        // label names stew, the first finished one in timer order, although the curry timer ended
        // earlier. The start time stays that of the session, not of the push.
        QCOMPARE(f.channels.lastArguments(QStringLiteral("update")).toMap(),
                 state(37, 1, 5, 1, 2, QStringLiteral("Bean Stew ready"), t0));

        // Restarting the second timer keeps its place: the third is now the first finished.
        controller->startTimer(stepKey(kStew, 1), 300);
        // With stew running again there are two running timers and one finished. No tick is
        // needed, because startTimer pushes changed counts itself.
        QCOMPARE(controller->timerKeys(), (QStringList{"t-curry:0", "t-stew:1", "t-curry:2"}));
        QCOMPARE(f.channels.lastArguments(QStringLiteral("update")).toMap(),
                 state(37, 1, 5, 2, 1, QStringLiteral("Chicken Curry ready"), t0));
    }

    void titlesAndLabels_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        // A single known recipe gives its own name as the title. The label depends on the key
        // alone, not on the session's ids.
        QTest::newRow("one recipe") << QStringList{kCurry} << "Chicken Curry"
                                    << "t-curry:0"
                                    << "Chicken Curry ready";
        QTest::newRow("two recipes") << QStringList{kCurry, kStew} << "2 recipes"
                                     << "t-stew:1"
                                     << "Bean Stew ready";
        // This key has no step index and cannot be split into recipe and step, so the label falls
        // back to the general text.
        QTest::newRow("no recipes") << QStringList{} << "0 recipes"
                                    << "t-curry"
                                    << "Timer ready";
        // A single id missing from the catalog has no name to show, so title and label both fall
        // back to their general texts.
        QTest::newRow("an unknown recipe") << QStringList{"t-gone"} << "Cooking"
                                           << "t-gone:0"
                                           << "Timer ready";
        // The additional colon makes the split ambiguous, and the general label is expected rather
        // than one for a wrongly cut id.
        QTest::newRow("an id with a colon") << QStringList{kCurry, kStew} << "2 recipes"
                                            << "t:curry:0"
                                            << "Timer ready";
    }

    void titlesAndLabels() {
        QFETCH(QStringList, ids);
        QFETCH(QString, title);
        QFETCH(QString, key);
        QFETCH(QString, label);
        CookFixture f;
        // Built by hand with the last two members empty, since the title needs no controller,
        // store or channel.
        const CookSession session{ids, CookStrategy::classic, f.clock.now(), {}, {}};
        QCOMPARE(liveActivityTitle(&session, f.catalog), title);
        QCOMPARE(liveActivityTimerLabel(key, f.catalog), label);
        // Without a session the title is the same general text as for an unknown recipe.
        QCOMPARE(liveActivityTitle(nullptr, f.catalog), QStringLiteral("Cooking"));
    }

    void stateWithoutSession() {
        CookFixture f;
        // The totals 12 and 3 are passed on purpose: without a session they must be ignored and
        // come out as 0. The start time then falls back to the current time.
        QCOMPARE(liveActivityState(nullptr, 12, 3, f.catalog, f.clock.now()),
                 state(0, 0, 0, 0, 0, QString(), f.clock.nowMillis()));
    }

    void missingNativeSideIsLoggedAndHarmless() {
        CookFixture f;
        f.channels.setDefault(RecordingMethodChannels::missing());
        auto controller = f.make();
        const QString suffix = QStringLiteral(" failed: No implementation found for method %1 on channel "
                                              "larderly/live_activity");
        // ignoreMessage also demands the message: a line that does not appear fails the test. The
        // lines must be registered before the calls that log them.
        for (const char* method : {"start", "update", "end"})
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("LiveActivityBridge.") + method +
                                                        suffix.arg(QLatin1String(method))));
        controller->startSession({kCurry}, CookStrategy::classic);
        controller->toggleStepDone(stepKey(kCurry, 0));
        controller->endSession();
        // A failed start must not stop the later calls; update and end are still attempted.
        QCOMPARE(f.channels.methods(), (QStringList{"start", "update", "end"}));
        QVERIFY(!f.preferences.contains(CookSessionController::storageKey));
    }

    void storedForm() {
        CookFixture f;
        auto controller = f.make();
        // The mix response is handed over to show that the session keeps it in memory while the
        // stored text below has no trace of it.
        controller->startSession({kCurry, kStew}, CookStrategy::optimized, strictjson::parse(R"({"timeline":[]})"));
        controller->toggleStepDone(stepKey(kCurry, 0));
        f.clock.advanceSeconds(5);
        controller->startTimer(stepKey(kStew, 1), 90);
        // Compared as text, not as parsed JSON, so a change in field order or number format shows
        // up here as well.
        QCOMPARE(f.stored(), QString::fromLatin1(kStoredSession));
        QVERIFY(controller->mixResponse());

        // Restored in a new run: the same session, without the mix response.
        CookFixture g;
        // The store must be filled before make(), because the controller reads it as it starts.
        g.preferences.put(CookSessionController::storageKey, f.stored());
        auto restored = g.make();
        QVERIFY(restored->session());
        // Compares the whole session with its done steps, timers and start times, so these must
        // come from the stored text and not from the new fixture's clock.
        QCOMPARE(*restored->session(), *controller->session());
        QVERIFY(!restored->mixResponse());

        controller->endSession();
        QVERIFY(!f.preferences.contains(CookSessionController::storageKey));
        QVERIFY(!controller->mixResponse());
    }

    void restore_data() {
        QTest::addColumn<QVariant>("stored");     // text, or invalid for nothing stored
        QTest::addColumn<QString>("attach");      // "text", "none", "error", "missing"
        QTest::addColumn<QStringList>("methods"); // channel methods the restore sends
        QTest::addColumn<QStringList>("ids");     // the restored session's ids; empty: no session
        QTest::addColumn<QString>("storedAfter"); // "same", "absent" or the expected text
        QTest::addColumn<QStringList>("logs");    // expected log lines (regular expressions)

        const QString good = QString::fromLatin1(kStoredSession);
        const QStringList both{kCurry, kStew};
        // A text answer to attach means an activity was found, so the restore continues it with an
        // update. In the next rows there is no such answer and a new activity is started instead.
        QTest::newRow("an activity still runs")
            << QVariant(good) << "text" << QStringList{"attach", "update"} << both << "same" << QStringList{};
        QTest::newRow("no activity runs")
            << QVariant(good) << "none" << QStringList{"attach", "start"} << both << "same" << QStringList{};
        // An error is logged and then treated like finding no activity; the session itself is
        // restored all the same.
        QTest::newRow("attach fails") << QVariant(good) << "error" << QStringList{"attach", "start"} << both << "same"
                                      << QStringList{"^LiveActivityBridge\\.attach failed: E_ATTACH: gone$"};
        QTest::newRow("no native side") << QVariant(good) << "missing" << QStringList{"attach", "start"} << both
                                        << "same"
                                        << QStringList{"^LiveActivityBridge\\.attach failed: No implementation",
                                                       "^LiveActivityBridge\\.start failed: No implementation"};
        QTest::newRow("nothing stored") << QVariant() << "text" << QStringList{} << QStringList{} << "absent"
                                        << QStringList{};
        // Text that cannot be read is logged and left in the store unchanged. No call is sent, not
        // even attach, as there is no session to show.
        QTest::newRow("not JSON") << QVariant("{\"recipeIds\":") << "text" << QStringList{} << QStringList{} << "same"
                                  << QStringList{"^CookSessionController: failed to hydrate \\(.+\\)$"};
        QTest::newRow("without completedSteps")
            << QVariant(R"({"recipeIds":["t-curry"],"strategy":"classic","startedAt":1})") << "text" << QStringList{}
            << QStringList{} << "same"
            << QStringList{"^CookSessionController: failed to hydrate \\(.*completedSteps.*\\)$"};
        // A number in quotes is not converted; the whole session is refused and the log names the
        // field.
        QTest::newRow("startedAt as text")
            << QVariant(R"({"recipeIds":["t-curry"],"startedAt":"1","completedSteps":[]})") << "text" << QStringList{}
            << QStringList{} << "same" << QStringList{"^CookSessionController: failed to hydrate \\(.*startedAt.*\\)$"};
        // Not every field is strict: missing timers and an unknown strategy do not prevent the
        // restore. The stored text is not rewritten in that case.
        QTest::newRow("without timers, unknown strategy")
            << QVariant(R"({"recipeIds":["t-curry"],"strategy":"turbo","startedAt":1,"completedSteps":[]})") << "none"
            << QStringList{"attach", "start"} << QStringList{kCurry} << "same" << QStringList{};
        // The unknown recipe takes its done step and its timer with it, while those of t-curry
        // stay. The cleaned session is written back, so the next start finds nothing more to drop.
        QTest::newRow("some recipes unknown")
            << QVariant(R"({"recipeIds":["t-gone","t-curry"],"strategy":"classic","startedAt":1,)"
                        R"("completedSteps":["t-gone:0","t-curry:1"],"activeTimers":{)"
                        R"("t-gone:1":{"stepKey":"t-gone:1","startedAt":1,"durationSeconds":5},)"
                        R"("t-curry:0":{"stepKey":"t-curry:0","startedAt":1,"durationSeconds":5}}})")
            << "none" << QStringList{"attach", "start"} << QStringList{kCurry}
            << R"({"recipeIds":["t-curry"],"strategy":"classic","startedAt":1,"completedSteps":["t-curry:1"],)"
               R"("activeTimers":{"t-curry:0":{"stepKey":"t-curry:0","startedAt":1,"durationSeconds":5}}})"
            << QStringList{"^CookSessionController: dropped unknown recipes from the stored session \\(t-gone\\)$"};
        // With no recipe left there is nothing to cook: no session starts, no call is sent, and
        // the stored text is removed rather than kept.
        QTest::newRow("all recipes unknown")
            << QVariant(R"({"recipeIds":["t-gone"],"startedAt":1,"completedSteps":[]})") << "text" << QStringList{}
            << QStringList{} << "absent"
            << QStringList{"^CookSessionController: dropped unknown recipes from the stored session \\(t-gone\\)$"};
    }

    void restore() {
        QFETCH(QVariant, stored);
        QFETCH(QString, attach);
        QFETCH(QStringList, methods);
        QFETCH(QStringList, ids);
        QFETCH(QString, storedAfter);
        QFETCH(QStringList, logs);
        CookFixture f;
        // An invalid variant stands for an empty store, which differs from storing an empty text.
        if (stored.isValid())
            f.preferences.put(CookSessionController::storageKey, stored.toString());
        // For "none" nothing is scripted, and the channel's default answer has to lead to a new
        // start.
        if (attach == QLatin1String("text"))
            f.channels.script(QStringLiteral("attach"), RecordingMethodChannels::value(QStringLiteral("activity-1")));
        else if (attach == QLatin1String("error"))
            f.channels.script(QStringLiteral("attach"),
                              RecordingMethodChannels::error(QStringLiteral("E_ATTACH"), QStringLiteral("gone")));
        else if (attach == QLatin1String("missing"))
            f.channels.setDefault(RecordingMethodChannels::missing());
        // Registered before make(), since the restore that logs these lines begins there.
        for (const QString& line : logs)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(line));

        auto controller = f.make();
        // The restore is asynchronous, so the test waits for the expected number of calls. With
        // none expected it passes at once. Waiting for "at least" lets the exact comparison below
        // report a surplus call.
        QVERIFY(waitUntil([&] { return f.channels.calls().size() >= methods.size(); }));
        QCOMPARE(f.channels.methods(), methods);
        QCOMPARE(controller->hasSession(), !ids.isEmpty());
        QCOMPARE(controller->recipeIds(), ids);
        QCOMPARE(controller->tickerRunning(), !ids.isEmpty());
        QVERIFY(!controller->mixResponse());
        // "same" is compared with the input of the row, any other word except "absent" with the
        // text given in the row.
        if (storedAfter == QLatin1String("absent"))
            QVERIFY(!f.preferences.contains(CookSessionController::storageKey));
        else
            QCOMPARE(f.stored(), storedAfter == QLatin1String("same") ? stored.toString() : storedAfter);

        // The counts start as none, so the first tick pushes once more.
        if (!ids.isEmpty()) {
            // In the "missing" row the default is still a failure, and the update would log a line
            // nobody expects. A plain value lets it succeed.
            f.channels.setDefault(RecordingMethodChannels::value({}));
            controller->tick();
            QCOMPARE(f.channels.methods().constLast(), QStringLiteral("update"));
            controller->tick();
            // Exactly one call more than the restore sent: the first tick pushed, the second found
            // equal counts.
            QCOMPARE(f.channels.calls().size(), methods.size() + 1);
        }
    }

    void lateRestoreKeepsTheNewerChoice_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("methods");
        QTest::newRow("a session was started")
            << "start|t-chili|classic" << QStringList{kChili} << QStringList{"start"};
        QTest::newRow("the session was ended") << "end" << QStringList{} << QStringList{"end"};
    }

    void lateRestoreKeepsTheNewerChoice() {
        QFETCH(QString, action);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, methods);
        CookFixture f;
        f.preferences.put(CookSessionController::storageKey, QString::fromLatin1(kStoredSession));
        // Declared after the fixture and before the controller, so the controller is destroyed
        // first, then the gate, then the store the gate refers to.
        GatedPreferences gated(f.preferences);
        auto controller = f.make(&gated);
        // The stored session exists, but its read waits at the gate, so the action below is
        // carried out before the restore knows of it.
        QVERIFY(!controller->hasSession());
        run(*controller, f.clock, action);
        gated.open();
        // Exactly one read has been answered, so the stored text has reached the restore and the
        // checks below do not pass merely because it is still waiting.
        QVERIFY(waitUntil([&] { return gated.served() == 1; }));
        // Runs whatever the restore may have posted, so a late call or change would be there to
        // see before the comparisons.
        QVERIFY(drainPostedEvents());
        QCOMPARE(controller->recipeIds(), ids);
        QCOMPARE(f.channels.methods(), methods);
        // After a start the store must still hold a session; after an end it must stay empty, so
        // the restore may neither bring the old one back nor remove the new one.
        QCOMPARE(f.preferences.contains(CookSessionController::storageKey), !ids.isEmpty());
    }

    void disposeStopsTheTicker() {
        CookFixture f;
        auto controller = f.make();
        controller->startSession({kCurry}, CookStrategy::classic);
        QVERIFY(controller->tickerRunning());
        // Disposing is not ending: the ticker stops, but session and stored text stay and no end
        // is sent. A later run can thus restore the session.
        controller->dispose();
        QVERIFY(!controller->tickerRunning());
        QVERIFY(controller->hasSession());
        QVERIFY(f.preferences.contains(CookSessionController::storageKey));
        QCOMPARE(f.channels.methods(), QStringList{"start"});
    }

    void persistFailureIsLogged() {
        CookFixture f;
        // Set before the controller exists, so its very first write fails.
        f.preferences.setFailWrites(true);
        auto controller = f.make();
        QTest::ignoreMessage(QtDebugMsg, "CookSessionController: failed to persist (not stored)");
        controller->startSession({kCurry}, CookStrategy::classic);
        // The failed write costs only the stored copy; the session goes on in memory.
        QVERIFY(controller->hasSession());
    }
};

QTEST_GUILESS_MAIN(TestCookSessionController)
#include "tst_cooksessioncontroller.moc"
