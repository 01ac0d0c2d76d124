// Every backend endpoint bounds the size of its answer: an answer of exactly
// the bound is used, one byte more fails the way the endpoint fails (an empty
// lookup with its log line, no statistics, a failed import call, a skipped
// catalog sync that keeps the cache, a mix that falls back, for a line of its
// stream and for the whole of it), against the fake
// backend with the bounds scaled down. A compressed answer counts as what it
// inflates to.

#include "awaittask.h"
#include "logcapture.h"
#include "servicefixture.h"

#include "services/backendservice.h"
#include "services/catalogservice.h"
#include "services/mixservice.h"
#include "services/recipeimportservice.h"

#include <QCoroTask>
#include <QFile>
#include <QTest>

namespace {

const AnswerLimits limits = AnswerLimits{}.scaled(1.0 / 64);

// `json` (an object) with spaces before its closing brace, `size` bytes in all.
QByteArray padded(const QByteArray& json, qint64 size) {
    return json.chopped(1) + QByteArray(size - json.size(), ' ') + '}';
}

// Comment lines of the event stream, `size` bytes in all, none above a KiB.
QByteArray commentLines(qint64 size) {
    QByteArray lines;
    for (qint64 left = size; left > 0;) {
        const qint64 line = std::min<qint64>(left, 1024);
        lines += line == 1 ? QByteArray("\n") : ':' + QByteArray(line - 2, ' ') + '\n';
        left -= line;
    }
    return lines;
}

// `text` compressed as gzip (RFC 1952): Qt's deflate between gzip's header and trailer.
QByteArray gzipped(const QByteArray& text) {
    const QByteArray zlib = qCompress(text, 9); // length (4 bytes), zlib header (2), deflate, Adler-32 (4)
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : text) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    QByteArray gzip("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
    gzip += zlib.mid(6, zlib.size() - 10);
    for (const quint32 value : {~crc, quint32(text.size())})
        for (int byte = 0; byte < 4; ++byte)
            gzip += char((value >> (8 * byte)) & 0xFF);
    return gzip;
}

QString lastLine(const LogCapture& log, const QString& prefix) {
    const QStringList lines = log.startingWith(prefix);
    return lines.isEmpty() ? QStringLiteral("<no line>") : lines.last();
}

// What one call of the endpoint came to: "used" or how it failed.
QString callEndpoint(ServiceFixture& f, const QString& endpoint, const QByteArray& body,
                     const FakeHeaders& headers = {}) {
    LogCapture log;
    const auto answer = [&](int status) {
        FakeReply reply = FakeReply::json(status, body);
        reply.headers += headers;
        return reply;
    };
    BackendService backend(*f.connection, f.analytics);
    if (endpoint == u"stats") {
        f.backend.setReply("/v1/user/stats", answer(200));
        return QCoro::waitFor(backend.fetchStats()) ? "used" : lastLine(log, "[backend]");
    }
    if (endpoint == u"barcode" || endpoint == u"recognize") {
        const bool barcode = endpoint == u"barcode";
        f.backend.setReply(barcode ? "/v1/pantry/lookup-barcode" : "/v1/pantry/recognize", answer(200));
        QTemporaryDir dir;
        QFile photo(dir.filePath("photo.jpg"));
        photo.open(QIODevice::WriteOnly);
        photo.write("\xff\xd8\xff\xe0");
        photo.close();
        const QList<ScanResult> items = QCoro::waitFor(barcode ? backend.lookupBarcode("4006381333931")
                                                               : backend.recognizePantryItems(photo.fileName()));
        return items.isEmpty() ? lastLine(log, "[backend]") : "used";
    }
    if (endpoint == u"review" || endpoint == u"extract") {
        f.backend.setReply(endpoint == u"review" ? "/v1/recipe/review" : "/v1/recipe/extract", answer(200));
        RecipeImportService import(*f.connection);
        try {
            if (endpoint == u"review")
                (void)awaitTask(import.review(QStringLiteral("Lentil soup"), {}));
            else
                (void)awaitTask(import.extract(QStringLiteral("Lentil soup"), {}));
            return "used";
        } catch (const HttpError& e) {
            return e.message();
        }
    }
    if (endpoint == u"catalog") {
        TempAppDirectories dirs;
        CatalogService catalog(*f.connection, f.preferences, dirs);
        f.backend.setReply("/v1/catalog", answer(200));
        QCoro::waitFor(catalog.syncFromServer());
        if (catalog.entries().isEmpty() == QFile::exists(catalog.cachePath()))
            return "cache and entries disagree";
        return catalog.entries().isEmpty() ? lastLine(log, "[catalog]") : "used";
    }
    // The mix: its done event on one line, a whole stream, or a refusal's body.
    MixService mix(*f.connection, f.analytics);
    if (endpoint == u"mix line")
        f.backend.setReply("/v1/mix", FakeReply::events({"event: done\n" + body + "\n\n"}));
    else if (endpoint == u"mix stream")
        f.backend.setReply("/v1/mix", FakeReply::events({body}));
    else
        f.backend.setReply("/v1/mix", answer(429));
    Recipe soup;
    soup.id = QStringLiteral("soup");
    soup.name = QStringLiteral("Soup");
    soup.servings = 2;
    const std::unique_ptr<MixStream> stream = mix.mix({{"soup", 2}}, {soup});
    QString outcome;
    bool over = false;
    QObject::connect(stream.get(), &MixStream::done, [&] { outcome = "used"; });
    QObject::connect(stream.get(), &MixStream::failed, [&](const MixFailure& failure) {
        outcome = failure.isBackendFailure() ? QStringLiteral("used") : failure.message;
    });
    QObject::connect(stream.get(), &MixStream::finished, [&] { over = true; });
    stream->start();
    return waitUntil([&] { return over; }, 20000) ? outcome : "did not finish";
}

} // namespace

class TestAnswerLimits : public QObject {
    Q_OBJECT

private slots:
    void answersPastTheirBoundFailAsTheEndpointFails_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("answer"); // exactly at the endpoint's bound
        QTest::addColumn<QString>("failure");   // with one byte more
        const auto over = [](qint64 bytes) { return QStringLiteral("The answer is larger than %1 bytes").arg(bytes); };
        const QByteArray done = R"({"mix_id":"m1","timeline":[]})";
        const QByteArray refusal = R"({"error":{"code":"RATE_LIMITED","message":"Slow down"}})";
        QTest::newRow("stats") << "stats" << padded(FakeBackend::statsBody, limits.stats)
                               << "[backend] stats error: " + over(limits.stats);
        QTest::newRow("barcode") << "barcode" << padded(FakeBackend::itemsBody, limits.barcode)
                                 << "[backend] barcode lookup error: " + over(limits.barcode);
        QTest::newRow("recognize") << "recognize" << padded(FakeBackend::itemsBody, limits.recognize)
                                   << "[backend] recognize error: " + over(limits.recognize);
        QTest::newRow("review") << "review" << padded(FakeBackend::reviewBody, limits.import) << over(limits.import);
        QTest::newRow("extract") << "extract" << padded(FakeBackend::extractBody, limits.import) << over(limits.import);
        QTest::newRow("catalog") << "catalog" << padded(FakeBackend::catalogBody, limits.catalog)
                                 << "[catalog] sync skipped: " + over(limits.catalog);
        QTest::newRow("mix line")
            << "mix line"
            << "data: " + padded(done, limits.mixLine - 6)
            << QStringLiteral("A line of the answer is longer than %1 characters").arg(limits.mixLine);
        // Lines of a KiB and then the done event, its line the last and unended,
        // so that it is read only once the whole stream is in.
        const QByteArray lastEvent = "event: done\ndata: " + done;
        QTest::newRow("mix stream") << "mix stream" << commentLines(limits.mix - lastEvent.size()) + lastEvent
                                    << over(limits.mix);
        QTest::newRow("mix refusal") << "mix refusal" << padded(refusal, limits.mixError) << over(limits.mixError);
    }
    void answersPastTheirBoundFailAsTheEndpointFails() {
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, answer);
        QFETCH(QString, failure);
        ServiceFixture f({}, {}, limits);
        QCOMPARE(callEndpoint(f, endpoint, answer), QStringLiteral("used"));
        QByteArray longer = answer;
        longer.insert(longer.size() - 1, ' ');
        QCOMPARE(callEndpoint(f, endpoint, longer), failure);
    }

    // Compressed, an answer is as large as it inflates to: at its bound it is
    // used; past it, by a byte or by megabytes (where Qt gives up inflating
    // before any of it is read), it fails as too large.
    void compressedAnswersPastTheirBoundFailAsTheEndpointFails_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<QString>("failurePrefix");
        QTest::newRow("stats") << "stats" << FakeBackend::statsBody << limits.stats << "[backend] stats error: ";
        QTest::newRow("catalog") << "catalog" << FakeBackend::catalogBody << limits.catalog
                                 << "[catalog] sync skipped: ";
    }
    void compressedAnswersPastTheirBoundFailAsTheEndpointFails() {
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, json);
        QFETCH(qint64, bound);
        QFETCH(QString, failurePrefix);
        ServiceFixture f({}, {}, limits);
        const FakeHeaders gzip{{"Content-Encoding", "gzip"}};
        QCOMPARE(callEndpoint(f, endpoint, gzipped(padded(json, bound)), gzip), QStringLiteral("used"));
        const QString failure = failurePrefix + QStringLiteral("The answer is larger than %1 bytes").arg(bound);
        for (const qint64 size : {bound + 1, qint64(16) * AnswerLimits::MiB})
            QCOMPARE(callEndpoint(f, endpoint, gzipped(padded(json, size)), gzip), failure);
    }
};

QTEST_GUILESS_MAIN(TestAnswerLimits)
#include "tst_answerlimits.moc"
