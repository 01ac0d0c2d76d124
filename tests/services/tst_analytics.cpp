// Analytics: one operation per event with fixed names and property order, the
// debug-log line of every event, tracking off without a token or when the
// facility fails, and the desktop facility's event file.

#include "logcapture.h"
#include "recordinganalyticssdk.h"
#include "smallfilesystem.h"
#include "testsupport.h"

#include "platform/fileanalyticssdk.h"
#include "services/analytics.h"
#include "services/config.h"
#include "strictjson.h"

#include <QCoroTask>
#include <QFile>
#include <QTest>

#include <functional>

using Call = std::function<void(Analytics&)>;
// Lets a Call travel through a test data column and come back out with QFETCH. It has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Call)

namespace {

// Writes the properties in the order they are held, so comparing the text checks the order too.
// The type name is part of it because a number and its text would otherwise look alike:
// "answer=QString:3" against "portions=int:4".
QString propsText(const AnalyticsProperties& props) {
    QStringList parts;
    for (const auto& [k, v] : props)
        parts.append(k + "=" + v.typeName() + ":" + v.toString());
    return parts.join(';');
}

} // namespace

// Tests Analytics against a recording facility that keeps what it is given, and then the desktop
// facility against real files. In the first part an event has two outlets, the debug log and the
// facility, and the log line is expected even when the facility gets nothing.
class TstAnalytics : public QObject {
    Q_OBJECT

private slots:
    void events_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("props"); // key=type:value;...
        QTest::addColumn<QString>("line");
        // The typed parameters turn each lambda into a Call before it is streamed. A lambda
        // streamed directly would have its own type, which does not match the column.
        const auto row = [](const char* name, Call call, QString event, QString props, QString line) {
            QTest::newRow(name) << call << event << props << line;
        };
        row(
            "tab view", [](Analytics& a) { a.tabView("profile"); }, "tab_view", "tab=QString:profile",
            "[analytics] tab_view {tab: profile}");
        row(
            "onboarding screen", [](Analytics& a) { a.onboardingScreen("goal"); }, "onboarding_screen_view",
            "screen=QString:goal", "[analytics] onboarding_screen_view {screen: goal}");
        // A list answer reaches the facility as one string in the bracketed form of the log, not
        // as a list.
        row(
            "answer set",
            [](Analytics& a) {
                a.onboardingAnswer("diet", QStringList{"vegan", "keto"});
            },
            "onboarding_answer", "screen=QString:diet;answer=QString:[vegan, keto]",
            "[analytics] onboarding_answer {screen: diet, answer: [vegan, keto]}");
        // Answers are sent as text whatever their type, so the 3 arrives as a QString. Counts such
        // as the portions below stay numbers.
        row(
            "answer int", [](Analytics& a) { a.onboardingAnswer("household", 3); }, "onboarding_answer",
            "screen=QString:household;answer=QString:3",
            "[analytics] onboarding_answer {screen: household, answer: 3}");
        // Without properties the line has no braces but keeps the space after the event name. The
        // compare is exact, so the trailing space in the expected text matters.
        row(
            "onboarding complete", [](Analytics& a) { a.onboardingComplete(); }, "onboarding_complete", "",
            "[analytics] onboarding_complete ");
        // The one event here that is sent through a helper object wrapped around the Analytics
        // rather than by a method of it.
        row(
            "onboarding start", [](Analytics& a) { OnboardingAnalytics(a).log(); }, "onboarding_start", "",
            "[analytics] onboarding_start ");
        row(
            "recipe view", [](Analytics& a) { a.recipeView("chili", "Chili"); }, "recipe_view",
            "recipe_id=QString:chili;recipe_name=QString:Chili",
            "[analytics] recipe_view {recipe_id: chili, recipe_name: Chili}");
        row(
            "recipe saved", [](Analytics& a) { a.recipeSaved("chili", "Chili"); }, "recipe_saved",
            "recipe_id=QString:chili;recipe_name=QString:Chili",
            "[analytics] recipe_saved {recipe_id: chili, recipe_name: Chili}");
        row(
            "added to plan, portions a number", [](Analytics& a) { a.recipeAddedToPlan("chili", "Chili", 4); },
            "recipe_added_to_plan", "recipe_id=QString:chili;recipe_name=QString:Chili;portions=int:4",
            "[analytics] recipe_added_to_plan {recipe_id: chili, recipe_name: Chili, portions: 4}");
        row(
            "removed from plan", [](Analytics& a) { a.recipeRemovedFromPlan("chili"); }, "recipe_removed_from_plan",
            "recipe_id=QString:chili", "[analytics] recipe_removed_from_plan {recipe_id: chili}");
        row(
            "mix started", [](Analytics& a) { a.mixStarted(2); }, "backend_mix_started", "recipe_count=int:2",
            "[analytics] backend_mix_started {recipe_count: 2}");
        row(
            "mix success", [](Analytics& a) { a.mixSuccess(2); }, "backend_mix_success", "recipe_count=int:2",
            "[analytics] backend_mix_success {recipe_count: 2}");
        row(
            "mix error", [](Analytics& a) { a.mixError("HTTP_502", 3); }, "backend_mix_error",
            "code=QString:HTTP_502;recipe_count=int:3",
            "[analytics] backend_mix_error {code: HTTP_502, recipe_count: 3}");
        row(
            "recognize started", [](Analytics& a) { a.recognizeStarted(); }, "backend_recognize_started", "",
            "[analytics] backend_recognize_started ");
        row(
            "recognize success", [](Analytics& a) { a.recognizeSuccess(3); }, "backend_recognize_success",
            "item_count=int:3", "[analytics] backend_recognize_success {item_count: 3}");
        row(
            "barcode", [](Analytics& a) { a.barcodeLooked(false); }, "backend_barcode_lookup", "found=bool:false",
            "[analytics] backend_barcode_lookup {found: false}");
        row(
            "feedback",
            [](Analytics& a) {
                // The general track() logs its text as given. The next row sends the same event
                // name through feedbackSubmitted(), so the withholding comes from that method and
                // not from the name of the event.
                a.track("feedback_submitted", {{"text", QString("Love it")}});
            },
            "feedback_submitted", "text=QString:Love it", "[analytics] feedback_submitted {text: Love it}");
        // What a user writes reaches the facility whole and never the log.
        row(
            "feedback submitted, text withheld from the log",
            [](Analytics& a) { a.feedbackSubmitted("Call me at +44 7700 900123\nthanks"); }, "feedback_submitted",
            "text=QString:Call me at +44 7700 900123\nthanks", "[analytics] feedback_submitted {text: <withheld>}");
    }
    void events() {
        QFETCH(Call, call);
        QFETCH(QString, event);
        QFETCH(QString, props);
        QFETCH(QString, line);
        Config config;
        config.loadText("MIXPANEL_TOKEN=proj-token\n");
        RecordingAnalyticsSdk sdk;
        Analytics analytics(config, sdk);
        // Runs the event loop until the coroutine is done. Events tracked before this point would
        // be logged but not reach the facility.
        QCoro::waitFor(analytics.init());
        // Starts capturing only after init(), so the line about the initialisation stays out and
        // the event's own line must be the only one.
        LogCapture log;
        call(analytics);
        QCOMPARE(log.lines(), QStringList{line});
        QCOMPARE(sdk.events.size(), 1);
        QCOMPARE(sdk.events[0].name, event);
        QCOMPARE(propsText(sdk.events[0].properties), props);
    }

    void initialisesWithTheToken() {
        Config config;
        config.loadText("MIXPANEL_TOKEN=proj-token\n");
        RecordingAnalyticsSdk sdk;
        Analytics analytics(config, sdk);
        // Here the capture starts before init(), since the line init() writes is what is checked.
        LogCapture log;
        QCoro::waitFor(analytics.init());
        QCOMPARE(log.lines(), QStringList{"[analytics] Mixpanel initialised"});
        QCOMPARE(sdk.inits.size(), 1);
        QCOMPARE(sdk.inits[0].token, QStringLiteral("proj-token"));
        QVERIFY(sdk.inits[0].trackAutomaticEvents);
        QVERIFY(!sdk.inits[0].optOutByDefault);
        QVERIFY(analytics.isEnabled());
    }

    // Covers the ways tracking ends up off. A missing key and an empty value give the same line,
    // while a failing facility puts its own error text into the line.
    void logsOnlyWhenDisabled_data() {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<bool>("failInit");
        QTest::addColumn<QString>("initLine");
        QTest::newRow("no token key") << QByteArray("API_TOKEN=x\n") << false
                                      << "[analytics] MIXPANEL_TOKEN not set — tracking disabled";
        QTest::newRow("empty token") << QByteArray("MIXPANEL_TOKEN=\n") << false
                                     << "[analytics] MIXPANEL_TOKEN not set — tracking disabled";
        QTest::newRow("facility fails")
            << QByteArray("MIXPANEL_TOKEN=t\n") << true
            << "[analytics] initialisation failed: analytics service unreachable — tracking disabled";
    }
    void logsOnlyWhenDisabled() {
        QFETCH(QByteArray, env);
        QFETCH(bool, failInit);
        QFETCH(QString, initLine);
        Config config;
        config.loadText(env);
        RecordingAnalyticsSdk sdk;
        // Has to be set before init(), which is the call that makes the facility fail.
        sdk.failInitialize = failInit;
        Analytics analytics(config, sdk);
        LogCapture log;
        analytics.tabView("today"); // before init: logged only
        QCoro::waitFor(analytics.init());
        analytics.tabView("recipes");
        // The whole list is compared, so the order counts too: the event before init(), the line
        // of init() itself, then the event after it. Being disabled silences the facility but not
        // the log.
        QCOMPARE(log.lines(),
                 (QStringList{"[analytics] tab_view {tab: today}", initLine, "[analytics] tab_view {tab: recipes}"}));
        QVERIFY(sdk.events.isEmpty());
        QVERIFY(!analytics.isEnabled());
    }

    // The text depends on the type of the value, not only on its amount: the double 2.0 keeps its
    // ".0", while the int 1 inside the map is written as "1". A null value becomes the word "null"
    // rather than an empty string.
    void textForms_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole double") << QVariant(2.0) << "2.0";
        QTest::newRow("fraction") << QVariant(2.5) << "2.5";
        QTest::newRow("bool") << QVariant(true) << "true";
        QTest::newRow("empty list") << QVariant(QStringList{}) << "[]";
        QTest::newRow("null") << QVariant() << "null";
        QTest::newRow("map") << QVariant(QVariantMap{{"a", 1}}) << "{a: 1}";
    }
    void textForms() {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(Analytics::textForm(value), text);
    }

    void desktopFacilityAppendsLocalLines() {
        TempAppDirectories dirs;
        FakeClock clock;
        {
            // Lives in its own block because the appends are queued: the file can be read only
            // once the destructor has waited for them.
            FileAnalyticsSdk sdk(dirs, clock);
            sdk.track("ignored_before_init", {});
            QCoro::waitFor(sdk.initialize("secret-token", false, false));
            // The only one of the three tracked events that should reach the file: the first comes
            // before initialize() and the last after opting out.
            sdk.track("recipe_view", {{"recipe_id", QString("chili")}, {"portions", 4}, {"found", true}});
            sdk.setOptedOut(true);
            sdk.track("after_opt_out", {});
        } // waits for the queued appends
        QFile file(dirs.documentsPath() + "/analytics_events.jsonl");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The token is handed to initialize() above but must not end up in the file.
        QVERIFY(!text.contains("secret-token"));
        const QList<QByteArray> lines = text.trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        const auto json = strictjson::parse(lines[0]);
        // Comparing the dumped text checks that the properties keep the order they were tracked
        // in, and that 4 and true are written as JSON values and not as strings.
        QCOMPARE(strictjson::dump(json["properties"]),
                 std::string(R"({"recipe_id":"chili","portions":4,"found":true})"));
        QCOMPARE(json["event"].get<std::string>(), std::string("recipe_view"));
        // What the user did is theirs alone to read.
        QVERIFY(ownerOnly(file.fileName()));
    }

    // Every line of the events file is one whole event: one the disk refused
    // part way (a full disk) is taken back, and so is the half line a kill
    // left, so the next event is never glued to a broken one.
    void eachEventIsAWholeLine_data() {
        QTest::addColumn<QByteArray>("before"); // the file as an earlier run left it
        QTest::addColumn<qint64>("room");       // bytes left for the second event; -1: room enough
        QTest::addColumn<QStringList>("events");
        // A complete line with its newline. It must survive when the broken piece after it is
        // removed.
        const QByteArray earlier = "{\"event\":\"earlier\",\"time\":1,\"properties\":{}}\n";
        // With no room at all the second event is lost. The first, written before the disk filled
        // up, and the third, written after it was released, must both be there.
        QTest::newRow("a full disk") << QByteArray() << qint64(0) << QStringList{"first", "third"};
        // 4096 bytes hold only the start of the second event, whose notes alone take 65536. The
        // append can begin but not finish, and the part already written must not remain.
        QTest::newRow("room for part of it") << QByteArray() << qint64(4096) << QStringList{"first", "third"};
        // The cut piece has no newline, so an event simply appended would join it on one line.
        // Expected is that "cut" disappears and "earlier" stays. The disk has room here, so
        // "second" is written as well.
        QTest::newRow("half a line left by a kill")
            << earlier + "{\"event\":\"cut\",\"ti" << qint64(-1) << QStringList{"earlier", "first", "second", "third"};
    }
    // Plays three runs of the app over one file, each with a facility of its own: one with room,
    // one that may hit the full disk, and one after space is back. The file is read once all three
    // have ended.
    void eachEventIsAWholeLine() {
        QFETCH(QByteArray, before);
        QFETCH(qint64, room);
        QFETCH(QStringList, events);
        SmallFileSystem disk;
        QVERIFY(disk.isValid());
        const FixedAppDirectories dirs(disk.path());
        const QString path = dirs.documentsPath() + "/analytics_events.jsonl";
        // With nothing from an earlier run the file is not created here, so those rows also cover
        // a start without a file. The inner scope closes the file, and so flushes it, before the
        // first facility opens it.
        if (!before.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        FakeClock clock;
        // Captures across all three runs, so the count at the end covers the whole test.
        LogCapture log;
        {
            FileAnalyticsSdk sdk(dirs, clock);
            QCoro::waitFor(sdk.initialize("token", false, false));
            sdk.track("first", {});
        }
        {
            FileAnalyticsSdk sdk(dirs, clock);
            QCoro::waitFor(sdk.initialize("token", false, false));
            // Filled only after initialize(), so that the append of the second event is what meets
            // the full disk and not the start of the run.
            if (room >= 0)
                disk.fill(room);
            // 64 * 1024 = 65536 letters, each one byte in the file, far more than the 4096 bytes
            // of the partial case.
            sdk.track("second", {{"notes", QString(64 * 1024, QLatin1Char('n'))}});
        } // waits for the append
        // Space may come back only after the block above has waited for its append. Released
        // earlier, the second event could still fit and the row would test nothing.
        disk.release();
        {
            FileAnalyticsSdk sdk(dirs, clock);
            QCoro::waitFor(sdk.initialize("token", false, false));
            sdk.track("third", {});
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Checked before the split because chopped(1) removes the last byte whatever it is. With
        // the final newline gone, split() gives no empty last piece, which would not parse as
        // JSON.
        QVERIFY(text.endsWith('\n'));
        QStringList seen;
        for (const QByteArray& line : text.chopped(1).split('\n')) {
            const auto json = strictjson::parse(line); // throws on a broken line
            seen.append(QString::fromStdString(json["event"].get<std::string>()));
        }
        // Compares names and order together, so a lost, doubled or leftover event fails here.
        QCOMPARE(seen, events);
        // The refused write is reported exactly once, and the third run adds no report. The row
        // with the half line expects none, so removing such a piece must not be reported as a
        // failed write.
        QCOMPARE(log.startingWith("[analytics] events are not written: ").size(), room >= 0 ? 1 : 0);
    }
};

// Runs the tests under a QCoreApplication, without a GUI. An application object is still needed,
// as the waits for coroutines run an event loop.
QTEST_GUILESS_MAIN(TstAnalytics)
#include "tst_analytics.moc"
