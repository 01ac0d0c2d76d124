// The HTTP client over Qt's network access: wire order of headers, every
// status as an answer, its own connect / receive / idle limits, streams and
// their cancellation.

#include "fakebackend.h"
#include "testsupport.h"

#include "platform/networkhttpclient.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Builds a request with short limits so that a hanging test ends soon. The stream tests pass 0 for
// the receive limit and bound the stream by its idle time or its size instead, or just let it run.
HttpRequest get(const QString& url, int receiveMs = 2000) {
    HttpRequest r;
    r.url = url;
    r.connectTimeoutMs = 2000;
    r.receiveTimeoutMs = receiveMs;
    return r;
}

// Runs send() to its end: the answer or the error.
struct Outcome {
    // After run() one of the two is set: the response if send() returned, the error if it threw an
    // HttpError. Tests check which one before dereferencing it.
    std::optional<HttpResponse> response;
    std::optional<HttpError> error;
};

// Turns the coroutine into a plain blocking call. The lambda captures by reference and its closure
// must outlive the coroutine, which holds because waitFor() does not return before the task has
// ended. An exception other than HttpError is not caught here and reaches the test.
Outcome run(HttpClient& client, HttpRequest request) {
    Outcome out;
    auto task = [&]() -> QCoro::Task<> {
        try {
            out.response = co_await client.send(std::move(request));
        } catch (const HttpError& e) {
            out.error = e;
        }
    };
    // Waiting spins a nested event loop, which the client's sockets and timers need to make
    // progress.
    QCoro::waitFor(task());
    return out;
}

// A listening socket whose accept queue is full, so new connections hang in
// the handshake: the way to see a connect time-out on the loopback interface.
class FullBacklog {
public:
    FullBacklog() {
        // The port in addr stays 0, so the system picks a free one at bind.
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listener, 0);
        // Reads back the port the system chose. The same addr then serves as the target of the
        // filler connections, so this has to come before the loop.
        socklen_t len = sizeof addr;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        // Even a backlog of 0 can let a connection or so through, hence several fillers. They are
        // non-blocking because a connect() that finds the queue full would otherwise stall the
        // constructor.
        for (int i = 0; i < 4; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
            (void)::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            // The descriptors are kept open, since closing one could free the place it holds in
            // the queue.
            m_fillers.append(fd);
        }
        // Gives the kernel time to finish the handshakes that fill the queue before the client
        // under test tries to connect.
        QThread::msleep(50);
    }
    ~FullBacklog() {
        for (int fd : m_fillers)
            ::close(fd);
        ::close(m_listener);
    }
    [[nodiscard]] quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    quint16 m_port = 0;
    QList<int> m_fillers;
};

} // namespace

// Lets a whole FakeReply be a column of a data table, as
// answersPastTheirBoundAreRefusedUnread_data() uses it.
Q_DECLARE_METATYPE(FakeReply)

class TstHttpClient : public QObject {
    Q_OBJECT

private slots:
    void headersGoOutInOrderWithTheBody() {
        FakeBackend backend;
        NetworkHttpClient client;
        HttpRequest request = get(backend.baseUrl() + "/v1/pantry/lookup-barcode");
        request.method = "POST";
        request.headers = {{"Authorization", "Bearer x"},
                           {"X-Device-ID", "id"},
                           {"X-Platform", "ios"},
                           {"Content-Type", "application/json"}};
        // The keys are out of alphabetical order and one number is written 2.0, so parsing and
        // re-encoding the JSON on the way would change the bytes and fail the comparison below.
        request.body = QByteArray(R"({"b":1,"a":2.0})");
        const Outcome out = run(client, request);
        QVERIFY(out.response);
        QCOMPARE(out.response->status, 200);
        const RecordedRequest sent = backend.requests().constFirst();
        QCOMPARE(sent.method, QByteArray("POST"));
        // Qt adds headers of its own, such as Host, so the comparison is limited to the four names
        // the request set, in the order it set them.
        QCOMPARE(sent.headerNames({"Authorization", "X-Device-ID", "X-Platform", "Content-Type"}),
                 (QList<QByteArray>{"Authorization", "X-Device-ID", "X-Platform", "Content-Type"}));
        QCOMPARE(sent.body, QByteArray(R"({"b":1,"a":2.0})"));
    }

    // QNetworkReply reports 4xx and 5xx statuses as errors. The client has to hand them over as
    // ordinary responses with their bodies, because callers read the status themselves. A 304
    // carries no body by definition.
    void everyStatusIsAnAnswer_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("ok") << 200 << QByteArray("{}");
        QTest::newRow("not modified") << 304 << QByteArray();
        QTest::newRow("not found") << 404 << QByteArray("<html>nope</html>");
        QTest::newRow("too many") << 429 << QByteArray(R"({"error":{}})");
        QTest::newRow("server error") << 500 << QByteArray("oops");
    }
    void everyStatusIsAnAnswer() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeBackend backend;
        backend.setReply("/x", FakeReply::text(status, "text/plain", body));
        NetworkHttpClient client;
        const Outcome out = run(client, get(backend.baseUrl() + "/x"));
        // On failure this prints the HttpError's text, which says more than a missing response
        // would.
        QVERIFY2(out.response, out.error ? out.error->what() : "");
        QCOMPARE(out.response->status, status);
        QCOMPARE(out.response->body, body);
    }

    // The limit is 500 ms in both rows: an answer after 150 ms gets through, one after 900 ms does
    // not.
    void receiveLimitCoversTheWholeAnswer_data() {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("timesOut");
        QTest::newRow("inside the limit") << 150 << false;
        QTest::newRow("past the limit") << 900 << true;
    }
    void receiveLimitCoversTheWholeAnswer() {
        QFETCH(int, delayMs);
        QFETCH(bool, timesOut);
        FakeBackend backend;
        FakeReply reply = FakeReply::json(200, "{}");
        reply.delayMs = delayMs;
        backend.setReply("/slow", reply);
        NetworkHttpClient client;
        const Outcome out = run(client, get(backend.baseUrl() + "/slow", 500));
        QCOMPARE(bool(out.error), timesOut);
        if (timesOut) {
            QCOMPARE(out.error->kind(), HttpError::Kind::ReceiveTimeout);
            QCOMPARE(out.error->message(), QStringLiteral("Receive timed out after 500 ms"));
            // The server notices the closed connection a little later than the client gives up, so
            // the count is waited for and not read at once.
            QVERIFY(waitUntil([&] { return backend.abortedByClient() == 1; }));
        }
    }

    // Coarse timers fire up to 5 % early, and do when their deadline falls
    // shortly after a whole second of the monotonic clock (they round down to
    // it). The request starts so that the deadline falls 330-390 ms past one,
    // where a coarse limit of 8 s fires before an answer at 7.7 s.
    void anAnswerJustInsideTheLimitArrives() {
        const int limitMs = 8000;
        FakeBackend backend;
        FakeReply reply = FakeReply::json(200, "{}");
        // The answer comes at 7700 ms. A coarse timer rounded down to the whole second would fire
        // 330 to 389 ms early, at 7670 to 7611 ms, and so before the answer. All of that lies
        // within the 5 % allowance, which is 400 ms here.
        reply.delayMs = limitMs - 300;
        backend.setReply("/slow", reply);
        NetworkHttpClient client;
        // Gives the milliseconds past a whole second at which a request started now would reach
        // its limit. With the monotonic clock at 12350 ms the deadline is 20350 ms and the phase
        // 350, which is inside the window.
        const auto deadlinePhase = [limitMs] {
            return (QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs() / 1'000'000 + limitMs) % 1000;
        };
        // The window is 60 ms wide and comes round once a second, so this wait is short. The
        // request has to start straight after it, or the phase is lost.
        QVERIFY(waitUntil([&] { return deadlinePhase() >= 330 && deadlinePhase() < 390; }));
        const Outcome out = run(client, get(backend.baseUrl() + "/slow", limitMs));
        QVERIFY2(out.response, out.error ? out.error->what() : "");
        QCOMPARE(out.response->status, 200);
    }

    // Ten single bytes 100 ms apart take about a second, well past the 400 ms limit, while no gap
    // comes near it. A limit restarted by each arriving byte would let this answer through.
    void aTricklingAnswerStillEndsAtTheReceiveLimit() {
        FakeBackend backend;
        FakeReply reply = FakeReply::events(FakeReply::bytewise("0123456789"), 100);
        backend.setReply("/trickle", reply);
        NetworkHttpClient client;
        const Outcome out = run(client, get(backend.baseUrl() + "/trickle", 400));
        QVERIFY(out.error);
        QCOMPARE(out.error->kind(), HttpError::Kind::ReceiveTimeout);
    }

    void connectLimit() {
        FullBacklog hanging;
        NetworkHttpClient client;
        HttpRequest request = get(QStringLiteral("http://127.0.0.1:%1/x").arg(hanging.port()));
        // Shorter than the 2000 ms receive limit that get() sets, so the error kind shows which of
        // the two limits ended the request.
        request.connectTimeoutMs = 300;
        QElapsedTimer timer;
        timer.start();
        const Outcome out = run(client, request);
        QVERIFY(out.error);
        QCOMPARE(out.error->kind(), HttpError::Kind::ConnectTimeout);
        QCOMPARE(out.error->message(), QStringLiteral("Connection timed out after 300 ms"));
        // A loose upper bound that leaves room for a slow machine, yet would catch a client that
        // waits for the system's own, far longer connect time-out.
        QVERIFY(timer.elapsed() < 5000);
    }

    void addressWithoutHostIsRefusedBeforeSending_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("bare path") << "/v1/mix";
        QTest::newRow("empty") << "";
        // This address does have a host, but a scheme other than http gets the same error kind and
        // wording. For the empty address the message simply ends after "URI ".
        QTest::newRow("other scheme") << "ftp://127.0.0.1/x";
    }
    void addressWithoutHostIsRefusedBeforeSending() {
        QFETCH(QString, url);
        NetworkHttpClient client;
        const Outcome out = run(client, get(url));
        QVERIFY(out.error);
        QCOMPARE(out.error->kind(), HttpError::Kind::InvalidUrl);
        QCOMPARE(out.error->message(), QStringLiteral("No host specified in URI ") + url);
    }

    void refusedConnectionAndCutBodyFail_data() {
        QTest::addColumn<bool>("cut");
        QTest::newRow("nobody listening") << false;
        QTest::newRow("body cut mid-way") << true;
    }
    void refusedConnectionAndCutBodyFail() {
        QFETCH(bool, cut);
        NetworkHttpClient client;
        QString url;
        // Declared outside the branch so that the server is still alive when the request runs
        // further down.
        std::unique_ptr<FakeBackend> backend;
        if (cut) {
            backend = std::make_unique<FakeBackend>();
            FakeReply reply = FakeReply::json(200, R"({"items":[1,2,3,4,5,6,7,8]})");
            reply.cut = true;
            backend->setReply("/cut", reply);
            url = backend->baseUrl() + "/cut";
        } else {
            // Listening on port 0 finds a free port, and the probe closes at the end of this
            // block. The request then goes to a port where nobody listens and is refused.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            url = QStringLiteral("http://127.0.0.1:%1/x").arg(probe.serverPort());
        }
        const Outcome out = run(client, get(url));
        QVERIFY(out.error);
        QCOMPARE(out.error->kind(), HttpError::Kind::Connection);
        // The cut reply was sent with status 200, yet the error carries no status: a broken
        // transfer must not look like an answer from the server.
        QVERIFY(!out.error->statusCode());
    }

    // An answer past the request's bound fails as soon as that shows, by its
    // declared length or by what has arrived, and the rest is not read: a
    // 64 MiB stream is dropped after about the bound.
    void answersPastTheirBoundAreRefusedUnread_data() {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("refused");
        constexpr qint64 bound = 256 * 1024;
        // One byte over the bound, 262145 against 262144. The last two rows hit 262144 exactly,
        // once with a declared length and once as four pieces of 65536, and must pass: the bound
        // is inclusive.
        QTest::newRow("declared longer") << FakeReply::json(200, QByteArray(bound + 1, ' ')) << true;
        QTest::newRow("streamed without end in sight")
            << FakeReply::events(QList<QByteArray>(1024, QByteArray(64 * 1024, 'x'))) << true;
        QTest::newRow("exactly the bound") << FakeReply::json(200, QByteArray(bound, ' ')) << false;
        QTest::newRow("streamed, exactly the bound")
            << FakeReply::events(QList<QByteArray>(4, QByteArray(bound / 4, 'x'))) << false;
    }
    void answersPastTheirBoundAreRefusedUnread() {
        QFETCH(FakeReply, reply);
        QFETCH(bool, refused);
        FakeBackend backend;
        backend.setReply("/big", reply);
        NetworkHttpClient client;
        // Twenty seconds of receive time keep the time limit out of the way, so that the size
        // decides the outcome.
        HttpRequest request = get(backend.baseUrl() + "/big", 20000);
        // Has to stay equal to the bound in the data function, from which the rows' sizes are
        // derived. The error text below also spells it out as 262144.
        request.maxAnswerBytes = 256 * 1024;
        const Outcome out = run(client, request);
        if (!refused) {
            QVERIFY(out.response);
            QCOMPARE(out.response->body.size(), request.maxAnswerBytes);
            return;
        }
        QVERIFY(out.error);
        QCOMPARE(out.error->kind(), HttpError::Kind::TooLarge);
        QCOMPARE(out.error->message(), QStringLiteral("The answer is larger than 262144 bytes"));
        if (reply.pieces) // the server never got to send the whole stream
            QVERIFY(waitUntil([&] { return backend.abortedByClient() == 1; }));
    }

    // A redirect would take the token and the body to wherever it points; the
    // 3xx is the answer and the other address hears nothing.
    void redirectsAreNotFollowed_data() {
        // send() and openStream() are separate ways into the client, so each must leave redirects
        // alone.
        QTest::addColumn<bool>("stream");
        QTest::newRow("request") << false;
        QTest::newRow("stream") << true;
    }
    void redirectsAreNotFollowed() {
        QFETCH(bool, stream);
        FakeBackend backend;
        FakeBackend elsewhere;
        // A 307 asks the client to repeat the same method and body at the new address, so
        // following it would pass on the POST in full.
        FakeReply moved = FakeReply::text(307, "text/plain", "moved");
        moved.headers.append({QByteArray("Location"), elsewhere.baseUrl().toUtf8() + "/x"});
        backend.setReply("/x", moved);
        NetworkHttpClient client;
        HttpRequest request = get(backend.baseUrl() + "/x");
        request.method = "POST";
        request.headers = {{"Authorization", "Bearer secret"}};
        request.body = QByteArray("{}");
        int status = 0;
        QByteArray body;
        if (stream) {
            auto s = client.openStream(request);
            bool over = false;
            connect(s.get(), &HttpStream::responseStarted, this, [&](int code, const HttpHeaders&) { status = code; });
            connect(s.get(), &HttpStream::dataReceived, this, [&](const QByteArray& bytes) { body += bytes; });
            connect(s.get(), &HttpStream::finished, this, [&] { over = true; });
            // Failure ends the wait too. The status and body checks below then report what went
            // wrong, without waiting for the time-out.
            connect(s.get(), &HttpStream::failed, this, [&](const HttpError&) { over = true; });
            QVERIFY(waitUntil([&] { return over; }));
        } else {
            const Outcome out = run(client, request);
            QVERIFY2(out.response, out.error ? out.error->what() : "");
            status = out.response->status;
            body = out.response->body;
        }
        QCOMPARE(status, 307);
        QCOMPARE(body, QByteArray("moved"));
        QCOMPARE(backend.requests().size(), 1);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void cookiesAreNotSentBack() {
        FakeBackend backend;
        FakeReply withCookie = FakeReply::json(200, "{}");
        withCookie.headers.append({QByteArray("Set-Cookie"), QByteArray("session=abc; Path=/")});
        backend.setReply("/login", withCookie);
        // Both requests must go through the same client, since a new one would have no cookie to
        // send. Path=/ makes the cookie apply to the second address as well.
        NetworkHttpClient client;
        QVERIFY(run(client, get(backend.baseUrl() + "/login")).response);
        QVERIFY(run(client, get(backend.baseUrl() + "/v1/catalog")).response);
        QCOMPARE(backend.requests().size(), 2);
        QCOMPARE(backend.requests().constLast().header("Cookie"), std::nullopt);
    }

    void streamDeliversPiecesAsTheyArrive() {
        FakeBackend backend;
        // Far enough apart that even a busy machine reads them one by one.
        backend.setReply("/s", FakeReply::events({"ab", "cd", "ef"}, 400));
        NetworkHttpClient client;
        // With a receive limit of 0 the stream is not cut off by total time; its pieces alone are
        // spread over some 800 ms.
        auto stream = client.openStream(get(backend.baseUrl() + "/s", 0));
        int status = 0;
        QByteArray received;
        int pieces = 0;
        bool finished = false;
        connect(stream.get(), &HttpStream::responseStarted, this, [&](int s, const HttpHeaders&) { status = s; });
        connect(stream.get(), &HttpStream::dataReceived, this, [&](const QByteArray& b) {
            received += b;
            ++pieces;
        });
        connect(stream.get(), &HttpStream::finished, this, [&] { finished = true; });
        QVERIFY(waitUntil([&] { return finished; }));
        QCOMPARE(status, 200);
        QCOMPARE(received, QByteArray("abcdef"));
        // Two and not three, because neighbouring pieces may still be read together. One piece
        // would mean that the whole body had been held back until the end.
        QVERIFY(pieces >= 2); // not buffered to the end
    }

    // However fast a stream arrives, it is handed over whole and in order, in
    // small pieces, one per turn of the event loop.
    void aFastStreamComesInSmallPiecesOnePerTurn() {
        FakeBackend backend;
        QByteArray body;
        // Running numbers make each stretch of the body different, so a lost, repeated or swapped
        // piece shows in the comparison. A body of one repeated byte would hide a swap.
        for (int i = 0; body.size() < 1024 * 1024; ++i)
            body += QByteArray::number(i) + '\n';
        // The server sends it all as a single piece, so the splitting seen below is the client's
        // work.
        backend.setReply("/s", FakeReply::events({body}));
        NetworkHttpClient client;
        auto stream = client.openStream(get(backend.baseUrl() + "/s", 0));
        QByteArray received;
        qsizetype largest = 0;
        TurnCounter pieces;
        bool finished = false;
        connect(stream.get(), &HttpStream::dataReceived, this, [&](const QByteArray& b) {
            received += b;
            largest = std::max(largest, b.size());
            pieces.count();
        });
        connect(stream.get(), &HttpStream::finished, this, [&] { finished = true; });
        QVERIFY(waitUntil([&] { return finished; }, 30000));
        QCOMPARE(received, body);
        QVERIFY2(largest <= HttpStream::pieceBytes, QByteArray::number(largest));
        // At most one piece in any turn of the event loop, which leaves room for other events
        // between two pieces of a long stream.
        QCOMPARE(pieces.most(), 1);
    }

    // A stream past its bound fails as too large once that shows, also when
    // the request has a body (as the mix's has): nothing past the bound is
    // handed over, and the rest is not read. How far ahead of the hand-over
    // Qt reads is Qt's: the read buffer's size is a wish it may overshoot
    // (by what its HTTP thread read before the wish reached it), so the
    // refusal may come any time after what has arrived passes the bound.
    void aStreamPastItsBoundIsRefusedWithoutReadingTheRest() {
        FakeBackend backend;
        // 1024 pieces of 64 KiB make 64 MiB, 64 times the bound of 1 MiB set below, so the refusal
        // comes long before the stream could end by itself.
        backend.setReply("/s", FakeReply::events(QList<QByteArray>(1024, QByteArray(64 * 1024, 'x'))));
        NetworkHttpClient client;
        HttpRequest request = get(backend.baseUrl() + "/s", 0);
        request.method = "POST";
        request.body = QByteArray("{}");
        request.maxAnswerBytes = 1024 * 1024;
        auto stream = client.openStream(request);
        qint64 received = 0;
        std::optional<HttpError> error;
        connect(stream.get(), &HttpStream::dataReceived, this, [&](const QByteArray& b) { received += b.size(); });
        connect(stream.get(), &HttpStream::failed, this, [&](const HttpError& e) { error = e; });
        // Only failure ends this wait. A stream that finished normally would let it run out and
        // fail the test.
        QVERIFY(waitUntil([&] { return error.has_value(); }, 30000));
        QCOMPARE(error->kind(), HttpError::Kind::TooLarge);
        QCOMPARE(error->message(), QStringLiteral("The answer is larger than 1048576 bytes"));
        // Less than the bound is fine, since the refusal may overtake bytes that were read but not
        // yet handed over. More than the bound is not.
        QVERIFY2(received <= request.maxAnswerBytes, QByteArray::number(received));
        QVERIFY(waitUntil([&] { return backend.abortedByClient() == 1; }));
    }

    void streamFailures_data() {
        QTest::addColumn<bool>("cut");
        // The kind travels as an int, so the enum does not have to be registered as a metatype to
        // be a column; the test casts the actual kind the same way.
        QTest::addColumn<int>("kind");
        QTest::newRow("cut mid-way") << true << int(HttpError::Kind::Connection);
        QTest::newRow("silent too long") << false << int(HttpError::Kind::IdleTimeout);
    }
    void streamFailures() {
        QFETCH(bool, cut);
        QFETCH(int, kind);
        FakeBackend backend;
        // Measured against the idle limit of 300 ms below: a gap of 10 ms keeps the cut row from
        // timing out first, and one of 800 ms makes the silent row exceed it.
        FakeReply reply = FakeReply::events({"a", "b"}, cut ? 10 : 800);
        reply.cut = cut;
        backend.setReply("/s", reply);
        NetworkHttpClient client;
        HttpRequest request = get(backend.baseUrl() + "/s", 0);
        request.idleTimeoutMs = 300;
        auto stream = client.openStream(request);
        std::optional<HttpError> error;
        bool finished = false;
        connect(stream.get(), &HttpStream::failed, this, [&](const HttpError& e) { error = e; });
        connect(stream.get(), &HttpStream::finished, this, [&] { finished = true; });
        QVERIFY(waitUntil([&] { return error || finished; }));
        // Checked before the error is dereferenced: the wait ended with one of the two, so if the
        // stream did not finish, the error is set.
        QVERIFY(!finished);
        QCOMPARE(int(error->kind()), kind);
    }

    void destroyingAStreamAbortsItsRequest() {
        FakeBackend backend;
        // Four pieces 500 ms apart leave about a second and a half to go after the first one, so
        // the stream is still running when it is destroyed.
        backend.setReply("/s", FakeReply::events({"a", "b", "c", "d"}, 500));
        NetworkHttpClient client;
        auto stream = client.openStream(get(backend.baseUrl() + "/s", 0));
        bool gotData = false;
        connect(stream.get(), &HttpStream::dataReceived, this, [&](const QByteArray&) { gotData = true; });
        QVERIFY(waitUntil([&] { return gotData; }));
        // Destroying the stream is the whole cancellation, with no separate call before it. It
        // happens here and not in the dataReceived handler, where the object would be deleted
        // while still emitting its signal.
        stream.reset();
        QVERIFY(waitUntil([&] { return backend.abortedByClient() == 1; }));
    }
};

// Runs the tests under a QCoreApplication: the event loop that sockets and timers need, without a
// display.
QTEST_GUILESS_MAIN(TstHttpClient)
#include "tst_httpclient.moc"
