// In-process method channels: calls on a channel reach the handler one at a
// time in send order, answers and errors come back to the caller, and a channel
// without a handler answers "no handler".

#include "platform/desktopmethodchannels.h"

#include "awaittask.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QTest>

#include <chrono>
#include <vector>

using namespace std::chrono_literals;

namespace {

const QString kChannel = QStringLiteral("test/channel");

// Waits for a task and gives its answer, or the kind of failure it ended with.
QString outcome(QCoro::Task<QVariant>& task) {
    // awaitTask hands on the exception a task ended with, and any other type passes through to the
    // test. The task is moved from, so each one can be given here once.
    try {
        return QStringLiteral("ok:") + awaitTask(std::move(task), 5000).toString();
    } catch (const PlatformException& e) {
        return QStringLiteral("error:") + e.code();
    } catch (const MissingPluginException&) {
        return QStringLiteral("missing");
    }
}

} // namespace

class TestDesktopMethodChannels : public QObject {
    Q_OBJECT

private slots:
    void callsRunOneAtATimeInSendOrder_data() {
        QTest::addColumn<QList<int>>("delaysMs");
        // Run side by side, these delays would let c end first and a last, so only a channel that
        // queues its calls gives the expected log.
        QTest::newRow("slowest first") << QList<int>{40, 10, 0};
        QTest::newRow("fastest first") << QList<int>{0, 10, 40};
        QTest::newRow("all at once") << QList<int>{0, 0, 0};
    }

    void callsRunOneAtATimeInSendOrder() {
        QFETCH(QList<int>, delaysMs);
        DesktopMethodChannels channels;
        QStringList log;
        channels.setHandler(kChannel, [&log](QString method, QVariant arguments) -> QCoro::Task<QVariant> {
            // One entry before the suspension and one after it: a second call starting during the
            // sleep would put its "begin" between the two.
            log.append(QStringLiteral("begin ") + method);
            // A delay of 0 skips the co_await, so the handler also gets tested when it finishes
            // without ever suspending.
            if (const int delay = arguments.toInt(); delay > 0)
                co_await QCoro::sleepFor(std::chrono::milliseconds(delay));
            log.append(QStringLiteral("end ") + method);
            co_return method.toUpper();
        });

        std::vector<QCoro::Task<QVariant>> calls;
        const QStringList methods{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // All three are sent before any is awaited; with {40, 10, 0}, b and c are sent while a
        // still sleeps.
        for (int i = 0; i < methods.size(); ++i)
            calls.push_back(channels.invoke(kChannel, methods[i], delaysMs[i]));

        for (int i = 0; i < methods.size(); ++i)
            QCOMPARE(outcome(calls[i]), QStringLiteral("ok:") + methods[i].toUpper());
        QCOMPARE(log, (QStringList{"begin a", "end a", "begin b", "end b", "begin c", "end c"}));
    }

    void errorsReachTheCallerAndDoNotBlockTheChannel() {
        DesktopMethodChannels channels;
        channels.setHandler(kChannel, [](QString method, QVariant) -> QCoro::Task<QVariant> {
            // The sleep keeps "fail" open until "next" has been sent, so the error comes while
            // another call waits. The method name is a by-value parameter, kept in the coroutine's
            // frame across the suspension.
            co_await QCoro::sleepFor(5ms);
            if (method == QLatin1String("fail"))
                throw PlatformException(QStringLiteral("E_FAIL"), QStringLiteral("refused"));
            co_return QVariant(QVariantMap{{QStringLiteral("echo"), method}});
        });

        auto failing = channels.invoke(kChannel, QStringLiteral("fail"), {});
        auto next = channels.invoke(kChannel, QStringLiteral("next"), {});
        QCOMPARE(outcome(failing), QStringLiteral("error:E_FAIL"));
        // Awaited directly because outcome() uses toString(), which gives an empty text for a map.
        QCOMPARE(awaitTask(std::move(next), 5000).toMap().value(QStringLiteral("echo")).toString(),
                 QStringLiteral("next"));
    }

    void aChannelWithoutHandlerAnswersNoHandler() {
        DesktopMethodChannels channels;
        // Another channel does have a handler, so "missing" must come from looking up the
        // channel's name and not from an empty registry.
        channels.setHandler(kChannel, [](QString, QVariant) -> QCoro::Task<QVariant> { co_return 1; });

        auto unknown = channels.invoke(QStringLiteral("other/channel"), QStringLiteral("start"), {});
        auto known = channels.invoke(kChannel, QStringLiteral("start"), {});
        QCOMPARE(outcome(unknown), QStringLiteral("missing"));
        QCOMPARE(outcome(known), QStringLiteral("ok:1"));

        // A handler registered later serves the calls after it.
        channels.setHandler(QStringLiteral("other/channel"),
                            [](QString, QVariant) -> QCoro::Task<QVariant> { co_return QStringLiteral("late"); });
        auto later = channels.invoke(QStringLiteral("other/channel"), QStringLiteral("start"), {});
        QCOMPARE(outcome(later), QStringLiteral("ok:late"));
    }

    void replacingTheHandlerLetsARunningCallFinish() {
        DesktopMethodChannels channels;
        const QString tag = QStringLiteral("first");
        // The tag lives in the lambda object, not in the coroutine's frame: the channel must keep
        // this handler alive until its running call ends, even after setHandler has put another in
        // its place.
        channels.setHandler(kChannel, [tag](QString, QVariant) -> QCoro::Task<QVariant> {
            co_await QCoro::sleepFor(10ms);
            co_return tag; // read from the handler's captures after the suspension
        });
        auto running = channels.invoke(kChannel, QStringLiteral("m"), {});
        // Replaced while the first call sleeps; the call sent next must wait its turn and then get
        // the new handler.
        channels.setHandler(kChannel, [](QString, QVariant) -> QCoro::Task<QVariant> { co_return "second"; });
        auto queued = channels.invoke(kChannel, QStringLiteral("m"), {});

        QCOMPARE(outcome(running), QStringLiteral("ok:first"));
        QCOMPARE(outcome(queued), QStringLiteral("ok:second"));
    }
};

// No display is needed, but the sleeps need the event loop of the core application this sets up.
QTEST_GUILESS_MAIN(TestDesktopMethodChannels)
#include "tst_desktopmethodchannels.moc"
