// The streamed mix call: the request body and headers, the event-stream
// grammar (also split at every byte), the failures the backend reports and
// the ones it does not, time-outs and cancellation.

#include "logcapture.h"
#include "servicefixture.h"

#include "platform/httpclient.h"
#include "platform/utf8linesplitter.h"
#include "services/mixeventreader.h"
#include "services/mixpayload.h"
#include "services/mixservice.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every recipe gets 4 base servings and its id in capitals as its name. A payload that swapped id
// and name, or base and requested servings, would therefore differ from the expected text: soup is
// ordered for 6 and rice for 2.
Recipe recipe(const QString& id, QList<Ingredient> ingredients, QList<RecipeStep> steps) {
    Recipe r;
    r.id = id;
    r.name = id.toUpper();
    r.servings = 4;
    r.ingredients = std::move(ingredients);
    r.steps = std::move(steps);
    return r;
}

// An empty id is allowed and gives the name "salt", so that the payload has to make up an id for
// an ingredient that still has a name to send.
Ingredient ingredient(const QString& id, double qty) {
    Ingredient i;
    i.id = id;
    i.name = id.isEmpty() ? "salt" : id;
    i.qty = qty;
    i.unit = "g";
    return i;
}

RecipeStep step(const QString& id, const QString& instruction, QStringList used) {
    RecipeStep s;
    s.id = id;
    s.instruction = instruction;
    s.activeSeconds = 60;
    s.passiveSeconds = 0;
    s.ingredientsUsed = std::move(used);
    return s;
}

// Each odd value here has its counterpart in payload(). Oil has quantity 0 and is left out of the
// request. The ingredient without an id becomes ing_3, after its position in this list with oil
// still counted. An instruction of 221 characters is cut to 220 plus an ellipsis, while one of
// exactly 220 stays whole. Changing a value or the order here changes the expected JSON there.
QList<Recipe> plan() {
    // The step has no id and stands second, so it is sent as step_1. It names oil, which is not
    // sent, and ing_3, an id that exists only once the payload has made it up; the request keeps
    // water and ing_3 and drops oil.
    RecipeStep withImage = step("", "Boil.", {"water", "oil", "ing_3"});
    withImage.imageUrl = "assets/images/boil.jpg";
    withImage.dependsOn = {"s1"};
    withImage.equipment = {"pot"};
    withImage.passiveSeconds = 600;
    return {recipe("soup", {ingredient("water", 2), ingredient("oil", 0), ingredient("leek", 1.5), ingredient("", 3)},
                   {step("s1", QString(221, u'a'), {"leek"}), withImage}),
            recipe("rice", {ingredient("rice", 250)}, {step("r1", QString(220, u'b'), {"rice", "nothing"})})};
}

QList<CartEntry> entries() { return {{"soup", 6}, {"rice", 2}}; }

// Everything a stream says, in order, as text.
struct Transcript {
    // One text per signal, in the order of arrival, so that a single comparison checks what was
    // said, how often and in which order. The finished signal adds no line; it only sets the flag
    // that the waits look at.
    QStringList lines;
    std::optional<MixFailure> failure;
    std::optional<MixDoneEvent> done;
    bool over = false;

    // The slots write through a pointer to this transcript, so it must stay where it is while the
    // stream can still emit. The stream is both sender and context object, which ends the
    // connections when it is destroyed. Call this before start(), or signals emitted during the
    // start are missed.
    void follow(MixStream& s) {
        QObject::connect(&s, &MixStream::progress, &s,
                         [this](const MixProgressEvent& e) { lines.append("progress " + e.step + "|" + e.message); });
        QObject::connect(&s, &MixStream::done, &s, [this](const MixDoneEvent& e) {
            done = e;
            lines.append("done " + strictjson::toQString(strictjson::dump(e.response)));
        });
        QObject::connect(&s, &MixStream::failed, &s, [this](const MixFailure& f) {
            failure = f;
            lines.append(f.isBackendFailure() ? "backend failure" : "other failure");
        });
        QObject::connect(&s, &MixStream::ended, &s, [this] { lines.append("ended"); });
        QObject::connect(&s, &MixStream::finished, &s, [this] { over = true; });
    }
};

// Runs one mix from start to finish and returns what it said. The service and the stream live only
// inside this call, so a test that drops the stream or looks at it midway has to build its own.
// The result of the wait is not checked here: after ten seconds without an end the transcript
// comes back as it stands, and the caller's comparison fails.
Transcript runMix(ServiceFixture& f, QList<CartEntry> e = entries(), QList<Recipe> r = plan()) {
    MixService service(*f.connection, f.analytics);
    auto stream = service.mix(std::move(e), std::move(r));
    Transcript t;
    t.follow(*stream);
    stream->start();
    waitUntil([&] { return t.over; }, 10000);
    return t;
}

// Reads lines through the reader: one text per outcome.
QStringList readLines(const QStringList& lines) {
    // One reader serves all the lines because it remembers the event name from one line to the
    // next. A new reader per line would lose the name before its data line came.
    MixEventReader reader;
    QStringList out;
    for (const QString& line : lines) {
        try {
            // A line that yields no event leaves no text, which is why some rows expect an empty
            // list. An error event comes back as a value like the other outcomes; only data that
            // cannot be read as a JSON object is thrown.
            const auto result = reader.read(line);
            if (auto* p = std::get_if<MixProgressEvent>(&result))
                out.append("progress " + p->step + "|" + p->message);
            else if (auto* d = std::get_if<MixDoneEvent>(&result))
                out.append("done " + strictjson::toQString(strictjson::dump(d->response)));
            else if (auto* e = std::get_if<MixServiceException>(&result))
                out.append("error " + e->toString() + (e->retryable() ? " retryable" : ""));
        } catch (const strictjson::JsonError&) {
            out.append("fails");
            // Nothing after the first unreadable line is read, so a row that expects "fails" as
            // its last text also says that the lines before it gave nothing more.
            break;
        }
    }
    return out;
}

// An HTTP client whose streams the test drives: what it tells a stream, the
// stream hands over inside the test's own call.
class HandDrivenHttp : public HttpClient {
public:
    // The caller of openStream owns the stream. The guarded pointer becomes null when that owner
    // destroys it, so a test never emits on a dead object through it.
    QPointer<HttpStream> stream; // the last one opened

    QCoro::Task<HttpResponse> send(HttpRequest) override { co_return HttpResponse{}; }
    std::unique_ptr<HttpStream> openStream(HttpRequest) override {
        auto opened = std::make_unique<HttpStream>();
        stream = opened.get();
        return opened;
    }
};

// The two events mix all three line endings: \r\n around the first, a lone \r after the comment
// line and \n around the second. The message holds characters of two and of four bytes in UTF-8,
// so some cuts fall inside a character and one falls between \r and \n.
const QByteArray sseBody = "event: progress\r\ndata: {\"step\":\"plan\",\"message\":\"Écrasé 🍲\"}\r\n\r\n"
                           ": keep-alive\r"
                           "event: done\ndata: {\"mix_id\":\"m1\"}\n\n";

} // namespace

class TstMixService : public QObject {
    Q_OBJECT

private slots:
    void payload() {
        const strictjson::Json body = buildMixPayload(entries(), plan(), "de");
        // The comparison is on the dumped text, so it also fixes the order of the keys, the form
        // of the numbers (2 is sent as 2.0) and the explicit null for container_count. The
        // language is the only argument that ends up under preferences; the kitchen values come
        // from the payload function itself.
        QString expected = QStringLiteral(
            R"({"recipes":[{"id":"soup","name":"SOUP","servings_requested":6,"base_servings":4,"ingredients":[)"
            R"({"id":"water","name":"water","qty":2.0,"unit":"g"},{"id":"leek","name":"leek","qty":1.5,"unit":"g"},)"
            R"({"id":"ing_3","name":"salt","qty":3.0,"unit":"g"}],"steps":[)"
            R"({"id":"s1","order":0,"instruction":"A220…","duration_active_seconds":60,"duration_passive_seconds":0,)"
            R"("equipment":[],"ingredients_used":["leek"],"has_image":false,"depends_on":[]},)"
            R"({"id":"step_1","order":1,"instruction":"Boil.","duration_active_seconds":60,"duration_passive_seconds":600,)"
            R"("equipment":["pot"],"ingredients_used":["water","ing_3"],"has_image":true,"depends_on":["s1"]}]},)"
            R"({"id":"rice","name":"RICE","servings_requested":2,"base_servings":4,"ingredients":[{"id":"rice","name":"rice","qty":250.0,"unit":"g"}],)"
            R"("steps":[{"id":"r1","order":0,"instruction":"B220","duration_active_seconds":60,"duration_passive_seconds":0,)"
            R"("equipment":[],"ingredients_used":["rice"],"has_image":false,"depends_on":[]}]}],)"
            R"("kitchen":{"oven_count":1,"stovetop_burners":4,"has_microwave":true,"has_air_fryer":false},)"
            R"("preferences":{"skill_level":"intermediate","container_count":null,"language":"de"}})");
        // A220 and B220 stand for the long instructions, which would make the literal unreadable.
        // Only the first is followed by an ellipsis in the text above, because only that
        // instruction was longer than 220 characters.
        expected.replace("A220", QString(220, u'a')).replace("B220", QString(220, u'b'));
        QCOMPARE(strictjson::toQString(strictjson::dump(body)), expected);
    }

    void requestAsSent() {
        ServiceFixture f;
        const Transcript t = runMix(f);
        QCOMPARE(t.lines, (QStringList{"progress plan|Planning", R"(done {"mix_id":"m1","timeline":[]})"}));
        const RecordedRequest r = f.backend.requests("/v1/mix").value(0);
        QCOMPARE(r.method, QByteArray("POST"));
        const QList<QByteArray> order{"content-type", "authorization",     "X-Device-ID", "X-Platform",
                                      "X-Language",   "X-Timezone-Offset", "accept"};
        QCOMPARE(r.headerNames(order), order);
        QCOMPARE(r.header("authorization").value(), QByteArray("Bearer tok-secret-123"));
        QCOMPARE(r.header("accept").value(), QByteArray("text/event-stream"));
        QCOMPARE(r.header("content-type").value(), QByteArray("application/json"));
        // The expected body is built by the same function the service uses, whose exact text
        // payload() checks. What this adds is that the bytes reach the backend unchanged and that
        // the language is the fixture's "en".
        QCOMPARE(r.body, strictjson::dumpBytes(buildMixPayload(entries(), plan(), "en")));
    }

    void successReportsAndRefreshesUsage() {
        ServiceFixture f;
        // The spy and the log capture are set up before the mix runs, as both record only what
        // happens while they exist. The usage figures are refreshed once per successful mix;
        // failedAnswers() checks that a refused one leaves them alone.
        QSignalSpy usage(f.connection.get(), &BackendConnection::usageChanged);
        LogCapture log;
        const Transcript t = runMix(f);
        QVERIFY(t.done);
        QCOMPARE(usage.count(), 1);
        QCOMPARE(log.startingWith("[analytics]"), (QStringList{"[analytics] backend_mix_started {recipe_count: 2}",
                                                               "[analytics] backend_mix_success {recipe_count: 2}"}));
    }

    void grammar_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("outcome");
        // The reader has no end of its own: a name and data after done still give an event. The
        // blank line clears the name, but a new event line replaces it without one. A missing step
        // reads as empty text, hence "progress |never".
        QTest::newRow("progress then done")
            << QStringList{"event: progress",
                           R"(data: {"step":"plan","message":"Planning"})",
                           "",
                           "event: done",
                           R"(data: {"mix_id":"m1"})",
                           "event: progress",
                           R"(data: {"message":"never"})"}
            << QStringList{"progress plan|Planning", R"(done {"mix_id":"m1"})", "progress |never"};
        QTest::newRow("data after a blank line is ignored")
            << QStringList{"event: progress", "", R"(data: {"message":"x"})"} << QStringList{};
        // Data is parsed before the missing name is considered, so bad JSON fails even where good
        // JSON would be ignored. The done event behind it is not reported because reading stops
        // there.
        QTest::newRow("but must still be JSON")
            << QStringList{"", "data: not json", "event: done", "data: {}"} << QStringList{"fails"};
        QTest::newRow("an array is no object") << QStringList{"event: zzz", "data: [1]"} << QStringList{"fails"};
        // The space belongs to both prefixes. "event:progress" sets no name, so the data after it
        // has none to go with; then the name is set properly, but "data:{" is not taken as a data
        // line.
        QTest::newRow("no space after the colon")
            << QStringList{"event:progress", R"(data: {"message":"x"})", "event: progress", R"(data:{"message":"y"})"}
            << QStringList{};
        // Each data line is an event by itself, and the name stays in force until a blank line or
        // another event line. A step of null reads the same as a missing one.
        QTest::newRow("several data lines under one name")
            << QStringList{"event: progress", R"(data: {"message":"a"})", R"(data: {"message":"b","step":null})"}
            << QStringList{"progress |a", "progress |b"};
        QTest::newRow("names are trimmed, other fields ignored")
            << QStringList{": comment", "id: 7", "retry: 10", "event:   done  ", R"(data: {"x":1})"}
            << QStringList{R"(done {"x":1})"};
        QTest::newRow("unknown name") << QStringList{"event: ping", R"(data: {"t":1})"} << QStringList{};
        // An error event always arrives inside an answer with status 200, so its exception carries
        // 0 as its status. With no fields it falls back to SERVER_ERROR, "Unknown error" and not
        // retryable.
        QTest::newRow("empty error event") << QStringList{"event: error", "data: {}"}
                                           << QStringList{"error MixServiceException(0 SERVER_ERROR): Unknown error"};
        QTest::newRow("error event with fields")
            << QStringList{"event: error", R"(data: {"code":"LIMIT","message":"Daily limit","retryable":true})"}
            << QStringList{"error MixServiceException(0 LIMIT): Daily limit retryable"};
        // As each data line is parsed alone, the first half is already invalid JSON and the second
        // is never looked at. The backend has to write an event's JSON on one line.
        QTest::newRow("data spread over lines is not joined")
            << QStringList{"event: progress", R"(data: {"message":)", R"(data: "x"})"} << QStringList{"fails"};
    }
    void grammar() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, outcome);
        QCOMPARE(readLines(lines), outcome);
    }

    void linesSplitSafelyAtEveryByte() {
        // "\r\n", "\r" and "\n" endings and multi-byte characters, split in two at every
        // position and also fed one byte at a time.
        const QStringList expected{"event: progress",
                                   R"(data: {"step":"plan","message":"Écrasé 🍲"})",
                                   "",
                                   ": keep-alive",
                                   "event: done",
                                   R"(data: {"mix_id":"m1"})",
                                   ""};
        // The range includes both ends: cut 0 feeds an empty piece first and the last cut feeds an
        // empty piece second, and neither may add or lose a line. The body ends with a terminator,
        // so finish() has no remaining line to give.
        for (qsizetype cut = 0; cut <= sseBody.size(); ++cut) {
            Utf8LineSplitter splitter;
            QStringList lines = splitter.feed(QByteArrayView(sseBody).first(cut));
            lines += splitter.feed(QByteArrayView(sseBody).sliced(cut));
            QVERIFY(!splitter.finish());
            QCOMPARE(lines, expected);
        }
        Utf8LineSplitter bytewise;
        QStringList lines;
        for (char c : sseBody)
            lines += bytewise.feed(QByteArrayView(&c, 1));
        QCOMPARE(lines, expected);
        Utf8LineSplitter unterminated;
        // A line is handed out as soon as its \r arrives, without waiting to see whether \n
        // follows. The splitter must therefore remember the \r and swallow a \n at the start of
        // the next piece, or every \r\n cut in two would add an empty line. An empty line would
        // end the event in the reader.
        QCOMPARE(unterminated.feed("a\r"), QStringList{"a"});
        QCOMPARE(unterminated.feed("\nb"), QStringList{});
        QCOMPARE(unterminated.finish(), std::optional<QString>("b"));
    }

    void badUtf8IsRefused() {
        Utf8LineSplitter broken;
        // 0xC3 opens a two-byte character, and 0x28 cannot be its second byte, so this can be
        // refused at once.
        QVERIFY_THROWS_EXCEPTION(InvalidUtf8, (void)broken.feed("data: \xC3\x28\n"));
        Utf8LineSplitter truncated;
        // The two bytes open a four-byte character that the next piece could still complete, so
        // feed() has to accept them and hand out the finished line before them. Only finish()
        // knows that nothing more will come.
        QCOMPARE(truncated.feed("ok\n\xF0\x9F"), QStringList{"ok"});
        QVERIFY_THROWS_EXCEPTION(InvalidUtf8, (void)truncated.finish());
    }

    void streamsSplitAtEveryByteEndToEnd() {
        ServiceFixture f;
        f.backend.setReply("/v1/mix", FakeReply::events(FakeReply::bytewise(sseBody)));
        const Transcript t = runMix(f);
        QCOMPARE(t.lines, (QStringList{"progress plan|Écrasé 🍲", R"(done {"mix_id":"m1"})"}));
    }

    void endsOfTheStream_data() {
        // The cut flag makes the backend break the connection instead of ending the answer
        // properly. An empty message means that the text of the failure is not compared.
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        const QByteArray progress = "event: progress\ndata: {\"message\":\"Working\"}\n\n";
        // A proper close before done is not a failure: the stream reports "ended" and leaves it to
        // the caller to decide what that means.
        QTest::newRow("closed before done")
            << QList<QByteArray>{progress} << false << QStringList{"progress |Working", "ended"} << "";
        // The rest that the splitter still holds at the end goes through the reader like any other
        // line, so done is not lost when the backend leaves out the last line ending.
        QTest::newRow("last line without terminator")
            << QList<QByteArray>{progress, "event: done\ndata: {\"a\":1}"} << false
            << QStringList{"progress |Working", R"(done {"a":1})"} << "";
        // After a broken connection the half line is not read as if it were complete, and the end
        // counts as a failure, unlike the proper close above.
        QTest::newRow("connection cut") << QList<QByteArray>{progress, "event: do"} << true
                                        << QStringList{"progress |Working", "other failure"} << "";
        QTest::newRow("invalid utf-8") << QList<QByteArray>{progress, "data: {\"m\":\"\xC3\x28\"}\n"} << false
                                       << QStringList{"progress |Working", "other failure"}
                                       << "Invalid UTF-8 in the answer body";
        QTest::newRow("data not json") << QList<QByteArray>{"event: progress\ndata: <html>\n"} << false
                                       << QStringList{"other failure"} << "";
        QTest::newRow("error event")
            << QList<QByteArray>{progress,
                                 "event: error\ndata: {\"code\":\"TIMELINE\",\"message\":\"Could not merge\"}\n\n"}
            << false << QStringList{"progress |Working", "backend failure"}
            << "MixServiceException(0 TIMELINE): Could not merge";
    }
    void endsOfTheStream() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, cut);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        ServiceFixture f;
        // Far enough apart that each piece arrives on its own even on a busy machine:
        // a piece with invalid UTF-8 fails as a whole, with any lines it holds.
        FakeReply reply = FakeReply::events(pieces, 300);
        reply.cut = cut;
        f.backend.setReply("/v1/mix", reply);
        LogCapture log;
        const Transcript t = runMix(f);
        QCOMPARE(t.lines, lines);
        if (!message.isEmpty())
            QCOMPARE(t.failure->message, message);
        // Only errors that the backend itself reported go to analytics as backend_mix_error.
        // Broken connections, bad UTF-8 and bad JSON give a failure to the caller but no such
        // event.
        const bool backendFailure = t.failure && t.failure->isBackendFailure();
        QCOMPARE(log.startingWith("[analytics] backend_mix_error").size(), backendFailure ? 1 : 0);
        QVERIFY(log.startingWith("[mix]").isEmpty()); // the service itself writes no log lines
    }

    void failedAnswers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("retryable");
        // The code, message and retryable flag are each taken from the error object if it has
        // them. Otherwise the status supplies them: HTTP_502, "Server error (502)", and retryable
        // for the 5xx rows but not for 404 or 201. The row with BOOM shows the mixture, its own
        // code with the other two derived from 500.
        QTest::newRow("429 with error object")
            << 429 << QByteArray(R"({"error":{"code":"RATE_LIMITED","message":"Try tomorrow","retryable":false}})")
            << "RATE_LIMITED"
            << "Try tomorrow" << false;
        QTest::newRow("502 html") << 502 << QByteArray("<html><h1>Bad gateway</h1></html>") << "HTTP_502"
                                  << "Server error (502)" << true;
        QTest::newRow("404") << 404 << QByteArray("") << "HTTP_404"
                             << "Server error (404)" << false;
        QTest::newRow("500, error without retryable") << 500 << QByteArray(R"({"error":{"code":"BOOM"}})") << "BOOM"
                                                      << "Server error (500)" << true;
        QTest::newRow("error not an object") << 503 << QByteArray(R"({"error":"down"})") << "HTTP_503"
                                             << "Server error (503)" << true;
        // Only 200 opens an event stream. Another success status is treated as a failed answer,
        // even though its body is valid JSON.
        QTest::newRow("other 2xx") << 201 << QByteArray("{}") << "HTTP_201"
                                   << "Server error (201)" << false;
        // A body that cannot be decoded must not hide the status: the result is still a backend
        // failure with the derived values, not the "other failure" that bad UTF-8 gives inside a
        // stream.
        QTest::newRow("invalid utf-8 body") << 500 << QByteArray("\xff\xfe") << "HTTP_500"
                                            << "Server error (500)" << true;
    }
    void failedAnswers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(bool, retryable);
        ServiceFixture f;
        f.backend.setReply("/v1/mix", FakeReply::json(status, body));
        QSignalSpy usage(f.connection.get(), &BackendConnection::usageChanged);
        LogCapture log;
        const Transcript t = runMix(f);
        QCOMPARE(t.lines, QStringList{"backend failure"});
        const MixServiceException& e = *t.failure->backend;
        QCOMPARE(e.code(), code);
        QCOMPARE(e.message(), message);
        QCOMPARE(e.retryable(), retryable);
        QCOMPARE(e.statusCode(), status);
        // The code and the message are filled in by one call, so a percent sign with a digit in
        // either would not be taken for a further placeholder.
        QCOMPARE(e.toString(), QStringLiteral("MixServiceException(%1 %2): %3").arg(status).arg(code, message));
        QCOMPARE(log.startingWith("[analytics] backend_mix_error"),
                 QStringList{QStringLiteral("[analytics] backend_mix_error {code: %1, recipe_count: 2}").arg(code)});
        QCOMPARE(usage.count(), 0);
    }

    // The backend answers 307 to another address: the mix fails with that
    // status, and the other address never sees the token or the plan.
    void aRedirectElsewhereIsNotFollowed() {
        ServiceFixture f;
        FakeBackend elsewhere;
        // The other backend is ready to answer with a complete stream, so a client that followed
        // the redirect would end with done and not merely with a different error. A 307 asks for
        // the same method and body again, which is why following it would carry the whole plan
        // along.
        elsewhere.setReply("/v1/mix", FakeReply::events({sseBody}));
        FakeReply moved = FakeReply::text(307, "text/plain", "moved");
        moved.headers.append({QByteArray("Location"), elsewhere.baseUrl().toUtf8() + "/v1/mix"});
        f.backend.setReply("/v1/mix", moved);
        const Transcript t = runMix(f);
        QCOMPARE(t.lines, QStringList{"backend failure"});
        QCOMPARE(t.failure->backend->statusCode(), 307);
        QCOMPARE(t.failure->backend->message(), QStringLiteral("Server error (307)"));
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void failsBeforeSending_data() {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<bool>("unknownRecipe");
        QTest::addColumn<QString>("message");
        QTest::newRow("no backend") << QByteArray("BACKEND_URL=\n") << false << "No host specified in URI /v1/mix";
        // A plain http address counts as no backend at all, so it gives the same message as an
        // empty setting.
        QTest::newRow("plain http backend")
            << QByteArray("BACKEND_URL=http://example.org\n") << false << "No host specified in URI /v1/mix";
        QTest::newRow("recipe not in the plan") << QByteArray() << true << "No recipe with id ghost in the plan";
    }
    void failsBeforeSending() {
        QFETCH(QByteArray, env);
        QFETCH(bool, unknownRecipe);
        QFETCH(QString, message);
        ServiceFixture f(env);
        QList<CartEntry> e = entries();
        // The two known recipes come first, and still nothing is sent: one entry that the plan
        // cannot resolve fails the whole mix. Like the other rows, it reaches the caller through
        // the failed signal after start().
        if (unknownRecipe)
            e.append({"ghost", 1});
        LogCapture log;
        const Transcript t = runMix(f, e);
        QCOMPARE(t.lines, QStringList{"other failure"});
        QCOMPARE(t.failure->message, message);
        QVERIFY(f.backend.requests().isEmpty());
        QCOMPARE(log.startingWith("[analytics]").size(), 1); // started, no outcome
    }

    // The stream keeps no timer: what a start posts would have run by the time
    // the posted events are drained, and its first step (the started report) is
    // synchronous.
    void nothingHappensUntilStarted() {
        ServiceFixture f;
        MixService service(*f.connection, f.analytics);
        LogCapture log;
        auto stream = service.mix(entries(), plan());
        // Moving the clock by an hour would bring out any work that hung on elapsed time, and
        // draining the event queue any work posted when the stream was made.
        f.clock.advanceSeconds(3600);
        QVERIFY(drainPostedEvents());
        QVERIFY(log.startingWith("[analytics]").isEmpty());
        QVERIFY(f.backend.requests().isEmpty());
        QVERIFY(f.sdk.events.isEmpty());
        stream->start(); // the same check sees a start
        QVERIFY(drainPostedEvents());
        QCOMPARE(log.startingWith("[analytics]").size(), 1);
    }

    // A flood of short lines is read a piece per turn of the event loop, so the
    // events told between two turns are those one piece can hold.
    void aFloodOfShortLinesIsReadAPieceATurn() {
        ServiceFixture f;
        const QByteArray event = "data: {}\n";
        const int count = 9000;
        // No blank lines stand between the data lines, so the one name covers all 9000 events and
        // each event costs exactly the nine bytes counted below.
        f.backend.setReply(
            "/v1/mix", FakeReply::events({"event: progress\n" + event.repeated(count) + "event: done\ndata: {}\n"}));
        MixService service(*f.connection, f.analytics);
        auto stream = service.mix(entries(), plan());
        Transcript t;
        t.follow(*stream);
        TurnCounter turn;
        // Connected before the start, so that every progress event is counted in the turn of the
        // event loop in which it was told.
        connect(stream.get(), &MixStream::progress, this, [&] { turn.count(); });
        stream->start();
        QVERIFY(waitUntil([&] { return t.over; }, 30000));
        QCOMPARE(t.lines.size(), count + 1);
        QCOMPARE(t.lines.constLast(), QStringLiteral("done {}"));
        // The division rounds up, because a piece can finish an event whose first bytes came with
        // the piece before. With a piece of 100 bytes and events of 9 the limit would be (100 + 8)
        // / 9 = 12, not 11.
        QVERIFY2(turn.most() <= (HttpStream::pieceBytes + event.size() - 1) / event.size(),
                 QByteArray::number(turn.most()));
    }

    // A data line longer than a piece (the timeline's, megabytes at most) is
    // parsed beside the UI thread: the piece that ends it is handed over and
    // its call returns before the event is out, and the lines after it wait
    // for it, so the events keep the order of their lines.
    void aLongDataLineIsParsedBesideTheUiThread() {
        ServiceFixture f;
        HandDrivenHttp http;
        // The connection takes the fixture's settings but this test's own HTTP client. The client
        // is declared first so that it outlives the connection, the service and the stream that
        // use it.
        BackendConnection connection(f.config, http, f.deviceId, f.clock);
        MixService service(connection, f.analytics);
        auto stream = service.mix(entries(), plan());
        Transcript t;
        t.follow(*stream);
        stream->start();
        QTRY_VERIFY(http.stream);
        // The padding alone is as long as a piece, so the line with its other fields is longer
        // than one. Its neighbours s1 and s3 are short and show what happens on either side of it.
        const QString timeline(HttpStream::pieceBytes, u'x');
        emit http.stream->responseStarted(200, {});
        emit http.stream->dataReceived(R"(event: progress
data: {"step":"s1"}
data: {"step":"s2","message":"long","padding":")" +
                                       timeline.toUtf8() +
                                       R"("}
data: {"step":"s3"}

event: done
data: {"mix_id":"m1"}

)");
        // No event loop has run since the data was handed over, so this sees exactly what was told
        // inside the call: s1, but neither the long line nor the short ones behind it.
        QCOMPARE(t.lines, QStringList{"progress s1|"});
        QTRY_COMPARE(t.lines,
                     (QStringList{"progress s1|", "progress s2|long", "progress s3|", R"(done {"mix_id":"m1"})"}));
        // The test never signals the end of the HTTP stream, so it is the done event that finishes
        // the mix.
        QVERIFY(t.over);
    }

    // Data lines past the stream's bound fail it as a stream that is too long;
    // the bound itself is read.
    void eventsPastTheirBound_data() {
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("last");
        const AnswerLimits limits = AnswerLimits{}.scaled(1.0 / 100);
        // The done event counts towards the bound too. With a bound of 10, nine progress events
        // and done make 10 and are read; ten progress events use it up, and done as the eleventh
        // fails.
        QTest::newRow("at the bound") << int(limits.mixEvents) - 1 << "done {}";
        QTest::newRow("one more") << int(limits.mixEvents) << "other failure";
    }
    void eventsPastTheirBound() {
        QFETCH(int, progress);
        QFETCH(QString, last);
        const AnswerLimits limits = AnswerLimits{}.scaled(1.0 / 100);
        ServiceFixture f({}, {}, limits);
        f.backend.setReply("/v1/mix",
                           FakeReply::events({"event: progress\n" + QByteArray("data: {}\n").repeated(progress) +
                                              "event: done\ndata: {}\n"}));
        const Transcript t = runMix(f);
        // The count is the same in both rows: every progress event within the bound is told, then
        // one last line, either done or the failure.
        QCOMPARE(t.lines.size(), progress + 1);
        QCOMPARE(t.lines.constLast(), last);
        if (t.failure)
            QCOMPARE(t.failure->message, QStringLiteral("The answer has more than %1 events").arg(limits.mixEvents));
    }

    void silenceEndsTheStream() {
        ServiceFixture f({}, shortTimeouts(1.0 / 200)); // 600 ms without a byte
        // The second piece comes 1500 ms after the first, well beyond the 600 ms allowed, so the
        // time-out has to strike before it.
        f.backend.setReply("/v1/mix", FakeReply::events({"event: progress\ndata: {}\n", ": late\n"}, 1500));
        const Transcript t = runMix(f);
        QCOMPARE(t.lines, (QStringList{"progress |", "other failure"}));
        QCOMPARE(t.failure->message, QStringLiteral("No data received for 600 ms"));
        // A time-out must also give up the request, not just report the failure. The backend
        // notices the closed connection a little later, hence the wait.
        QVERIFY(waitUntil([&] { return f.backend.abortedByClient() == 1; }));
    }

    void droppingTheStreamAbortsTheRequest_data() {
        QTest::addColumn<bool>("fromSlot");
        QTest::newRow("after an event") << false;
        QTest::newRow("inside the progress slot") << true;
    }
    void droppingTheStreamAbortsTheRequest() {
        QFETCH(bool, fromSlot);
        ServiceFixture f;
        // The 400 ms between the pieces leave time to drop the stream after the first event and
        // before the second is sent.
        f.backend.setReply("/v1/mix", FakeReply::events({"event: progress\ndata: {}\n\n",
                                                         "event: progress\ndata: {}\n\n", "event: done\ndata: {}\n\n"},
                                                        400));
        MixService service(*f.connection, f.analytics);
        auto stream = service.mix(entries(), plan());
        int events = 0;
        // In the second row the stream is destroyed by the slot it is calling at that moment, so
        // it must not touch itself once the signal returns. The later reset() then finds an empty
        // pointer and does nothing.
        connect(stream.get(), &MixStream::progress, this, [&](const MixProgressEvent&) {
            ++events;
            if (fromSlot)
                stream.reset();
        });
        stream->start();
        QVERIFY(waitUntil([&] { return events == 1; }));
        stream.reset();
        QVERIFY(waitUntil([&] { return f.backend.abortedByClient() == 1; }));
        QVERIFY(drainPostedEvents()); // what the dropped stream had read, had it queued it
        QCOMPARE(events, 1);
    }
};

QTEST_GUILESS_MAIN(TstMixService)
#include "tst_mixservice.moc"
