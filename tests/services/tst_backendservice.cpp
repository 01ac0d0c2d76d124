// The pantry endpoints, the usage statistics and the device id against the
// fake backend: requests as sent, every answer form, every failure and its log
// line, and the statistics controller.

#include "awaittask.h"
#include "logcapture.h"
#include "servicefixture.h"

#include "platform/filepreferencesstore.h"
#include "services/backendservice.h"
#include "state/backendcontroller.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// Tests pass this list to headerNames() and compare the result with the list itself, so a request
// that lacks one of these headers fails. Only lookupRequestAsSent looks at values; the other tests
// settle for presence.
const QList<QByteArray> commonHeaderNames{"Authorization", "X-Device-ID", "X-Platform", "X-Language",
                                          "X-Timezone-Offset"};

// Short openings of image files, not whole pictures. That is enough because the tests compare what
// was sent byte for byte, and the media type has to follow from these bytes even when the file
// name says otherwise.
const QByteArray pngBytes = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
const QByteArray jpegBytes = QByteArray::fromHex("ffd8ffe000104a46494600");
const QByteArray webpBytes = QByteArray::fromHex("524946461000000057454250565038");
const QByteArray heicBytes = QByteArray::fromHex("0000001866747970686569630000000000");

// Returns the path of the written file. The QFile closes when the function returns, which flushes
// the bytes, so the caller can hand the path on at once.
QString writeFile(const QString& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir + "/" + name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

} // namespace

// Each test builds its own fixture or store, so tests share no state and can run in any order. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per row
// with a fresh fixture.
class TstBackendService : public QObject {
    Q_OBJECT

private slots:
    // ---- device id ----------------------------------------------------------

    void concurrentFirstCallsShareOneId() {
        TempAppDirectories dirs;
        LogCapture log;
        QString stored;
        {
            // The block ends the life of this store and its DeviceId. The second block then has
            // only what was written under the same directories to go by, as after a restart.
            FilePreferencesStore prefs(dirs);
            DeviceId deviceId(prefs);
            QStringList ids;
            // A QCoro task starts running when called and goes on after its handle is dropped, so
            // three lookups are under way before any is awaited. The coroutines use the captures
            // of this lambda, which is why it has a name and why the wait below must come before
            // the block ends.
            auto take = [&]() -> QCoro::Task<> { ids.append(co_await deviceId.getDeviceId()); };
            take();
            take();
            take();
            QVERIFY(waitUntil([&] { return ids.size() == 3; }));
            QCOMPARE(ids[1], ids[0]);
            QCOMPARE(ids[2], ids[0]);
            // A random (version 4) UUID in its plain form: 32 hex digits and 4 hyphens make 36
            // characters. With the braces QUuid adds by default it would be 38.
            QVERIFY(QUuid::fromString(ids[0]).version() == QUuid::Random);
            QCOMPARE(ids[0].size(), 36);
            stored = QCoro::waitFor(prefs.getString("device_uuid_v1")).value_or(QString());
            QCOMPARE(stored, ids[0]);
        }
        {
            FilePreferencesStore prefs(dirs); // the next launch
            DeviceId deviceId(prefs);
            QCOMPARE(QCoro::waitFor(deviceId.getDeviceId()), stored);
        }
        // Exactly one "generated" line for three callers shows that the id was made once, and the
        // "loaded" line belongs to the second block. Only the first 8 characters, the UUID's first
        // group, may be logged.
        QCOMPARE(log.lines(), (QStringList{"[DeviceID] generated: " + stored.left(8) + "…",
                                           "[DeviceID] loaded: " + stored.left(8) + "…"}));
        for (const QString& line : log.lines())
            QVERIFY(!line.contains(stored)); // never the whole id
    }

    // Fails the read first, then the write, then neither. A failed read must not pass for "no id
    // yet", and an id that could not be written must not be remembered: otherwise the last call
    // would return an id the store does not hold. The last call also shows that an earlier failure
    // is not kept.
    void failingStoreFailsAndKeepsNothing() {
        MemoryPreferences prefs;
        prefs.setFailReads(true);
        DeviceId deviceId(prefs);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(deviceId.getDeviceId()));
        prefs.setFailReads(false);
        prefs.setFailWrites(true);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(deviceId.getDeviceId()));
        prefs.setFailWrites(false);
        const QString id = QCoro::waitFor(deviceId.getDeviceId());
        QCOMPARE(prefs.value("device_uuid_v1").toString(), id);
    }

    void theIdIsReadOnce() {
        MemoryPreferences prefs;
        // Stored before the first lookup, so the id is loaded and not generated.
        prefs.put(DeviceId::preferencesKey, QString::fromLatin1(ServiceFixture::knownDeviceId));
        DeviceId deviceId(prefs);
        LogCapture log;
        for (int call = 0; call < 3; ++call)
            QCOMPARE(QCoro::waitFor(deviceId.getDeviceId()), QString::fromLatin1(ServiceFixture::knownDeviceId));
        // Three calls, one read and one log line: the second and third call are answered from
        // memory.
        QCOMPARE(prefs.readCount(), 1);
        QCOMPARE(log.lines(), QStringList{"[DeviceID] loaded: 0f8fad5b…"});
    }

    // Destroyed while the first lookup waits for the store: the lookup stores
    // nothing and whoever waits for the id gets a failure.
    void destroyedWhileLookingUp() {
        MemoryPreferences prefs;
        // With reads held, the lookup stops in the middle, the only moment at which destroying the
        // object is of interest. The order matters: start the lookup, destroy the DeviceId, then
        // release the read so that the coroutine resumes without its owner.
        prefs.holdReads();
        auto deviceId = std::make_unique<DeviceId>(prefs);
        LogCapture log;
        QCoro::Task<QString> pending = deviceId->getDeviceId();
        deviceId.reset();
        prefs.releaseReads();
        // The task can only be moved, not copied. Awaiting it must end in an exception, neither in
        // an endless wait nor in an id that was never stored.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, awaitTask(std::move(pending)));
        QVERIFY(!prefs.contains(DeviceId::preferencesKey));
        QVERIFY(log.lines().isEmpty());
    }

    // ---- barcode lookup -----------------------------------------------------

    void lookupRequestAsSent() {
        ServiceFixture f;
        // The time zone is part of the clock's value, so the offset header does not depend on the
        // machine running the test. Berlin is at UTC+1 on this date, hence 60 minutes below; a
        // date in July would give 120.
        f.clock.set(QDateTime(QDate(2024, 1, 10), QTime(9, 0), QTimeZone("Europe/Berlin")));
        BackendService service(*f.connection, f.analytics);
        const auto items = QCoro::waitFor(service.lookupBarcode("4006381333931"));
        QCOMPARE(items.size(), 1);
        const auto requests = f.backend.requests();
        QCOMPARE(requests.size(), 1);
        const RecordedRequest& r = requests[0];
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/v1/pantry/lookup-barcode")); // no double slash
        QCOMPARE(r.headerNames(commonHeaderNames), commonHeaderNames);
        QCOMPARE(r.header("Authorization").value(), QByteArray("Bearer tok-secret-123"));
        QCOMPARE(r.header("X-Device-ID").value(), QByteArray(ServiceFixture::knownDeviceId));
        QCOMPARE(r.header("X-Platform").value(), QByteArray("ios"));
        QCOMPARE(r.header("X-Timezone-Offset").value(), QByteArray("60")); // Berlin in winter
        QCOMPARE(r.header("Content-Type").value(), QByteArray("application/json"));
        // Compared as bytes, so key order and spacing count too. A lookup without a symbology
        // sends the key with null and does not leave it out.
        QCOMPARE(r.body, QByteArray(R"({"barcode":"4006381333931","symbology":null})"));
    }

    void lookupAnswers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        // Only the beginning of the line is compared, so rows whose detail comes from the JSON
        // parser can stop at the path. In those paths "$" is the document as a whole.
        QTest::addColumn<QString>("logPrefix"); // empty: no log line
        QTest::addColumn<QString>("found");     // analytics "found", or empty when none reported
        const QString err = "[backend] barcode lookup error: ";
        QTest::newRow("one product") << 200 << FakeBackend::itemsBody << 1 << ""
                                     << "true";
        // An empty list is a valid answer: nothing is logged and the event says found: false. The
        // next row also yields no items, but as a failure, with a log line and no event.
        QTest::newRow("unknown barcode") << 200 << QByteArray(R"({"items":[]})") << 0 << ""
                                         << "false";
        QTest::newRow("no items") << 200 << QByteArray(R"({"products":[]})") << 0
                                  << err + "JSON error at \"items\": required key is missing"
                                  << "";
        QTest::newRow("items not a list")
            << 200 << QByteArray(R"({"items":{}})") << 0 << err + "JSON error at \"items\": expected an array"
            << "";
        QTest::newRow("item without slug")
            << 200 << QByteArray(R"({"items":[{"name":"Milk","count":1,"unit":"l","daysFresh":7,"confidence":1}]})")
            << 0 << err + "JSON error at \"slug\": required key is missing"
            << "";
        // The first item is valid and the second has its count as text. The result is 0 items and
        // not 1, since an answer is taken whole or not at all.
        QTest::newRow("one bad item spoils all")
            << 200
            << QByteArray(R"({"items":[{"name":"A","count":1,"unit":"x","daysFresh":1,"slug":"a","confidence":1},)"
                          R"({"name":"B","count":"1","unit":"x","daysFresh":1,"slug":"b","confidence":1}]})")
            << 0 << err + "JSON error at \"count\""
            << "";
        QTest::newRow("server error") << 500 << QByteArray(R"({"error":{"code":"X"}})") << 0
                                      << err + "Request failed with status 500"
                                      << "";
        QTest::newRow("rate limited") << 429 << QByteArray("") << 0 << err + "Request failed with status 429"
                                      << "";
        QTest::newRow("html page") << 200 << QByteArray("<html><body>Bad gateway</body></html>") << 0
                                   << err + "JSON error at \"$\""
                                   << "";
        QTest::newRow("malformed json") << 200 << QByteArray(R"({"items":[)") << 0 << err + "JSON error at \"$\""
                                        << "";
        // 0xC3 opens a two-byte UTF-8 sequence, and 0x28 cannot continue one. The text is refused
        // as a whole before any key is looked at, hence the path "$" and not "name".
        QTest::newRow("invalid utf-8") << 200 << QByteArray("{\"items\":[{\"name\":\"\xC3\x28\"}]}") << 0
                                       << err + "JSON error at \"$\""
                                       << "";
        // An empty body with status 200 is an error of its own, not an empty list.
        QTest::newRow("empty body") << 200 << QByteArray() << 0 << err + "JSON error at \"$\": the answer is empty"
                                    << "";
        QTest::newRow("list instead of object") << 200 << QByteArray("[]") << 0 << err + "JSON error at \"$\""
                                                << "";
    }
    void lookupAnswers() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(QString, logPrefix);
        QFETCH(QString, found);
        ServiceFixture f;
        f.backend.setReply("/v1/pantry/lookup-barcode", FakeReply::json(status, body));
        BackendService service(*f.connection, f.analytics);
        LogCapture log;
        const auto items = QCoro::waitFor(service.lookupBarcode("123"));
        QCOMPARE(items.size(), count);
        const QStringList backendLines = log.startingWith("[backend]");
        // Success must be silent and a failure must log exactly one line, so a second line for the
        // same failure would break the test as well.
        if (logPrefix.isEmpty()) {
            QVERIFY(backendLines.isEmpty());
        } else {
            QCOMPARE(backendLines.size(), 1);
            QVERIFY2(backendLines[0].startsWith(logPrefix), qPrintable(backendLines[0]));
        }
        // A failed lookup says nothing about whether the product exists, so neither the SDK nor
        // the log may show an event for it.
        if (found.isEmpty()) {
            QVERIFY(f.sdk.events.isEmpty() && log.startingWith("[analytics]").isEmpty());
        } else {
            QCOMPARE(log.startingWith("[analytics]"),
                     QStringList{"[analytics] backend_barcode_lookup {found: " + found + "}"});
        }
    }

    void itemFields() {
        ServiceFixture f;
        f.backend.setReply("/v1/pantry/lookup-barcode",
                           FakeReply::json(200, R"({"items":[{"name":"Eggs","count":2.9,"unit":"pcs","daysFresh":14.7,)"
                                                R"("slug":"egg","confidence":0.25,"weightG":null}]})"));
        BackendService service(*f.connection, f.analytics);
        const auto items = QCoro::waitFor(service.lookupBarcode("1"));
        QCOMPARE(items.size(), 1);
        // Fractions are cut off, not rounded: 2.9 becomes 2 and 14.7 becomes 14, where rounding
        // would give 3 and 15. The null weight becomes an empty optional, while the confidence
        // keeps its fraction.
        const ScanResult expected{"Eggs", 2, "pcs", std::nullopt, 14, "egg", 0.25};
        QCOMPARE(items[0], expected);
        // Writing the item back keeps the empty weight as an explicit null and the keys in this
        // fixed order.
        QCOMPARE(
            strictjson::dump(items[0].toJson()),
            std::string(
                R"({"name":"Eggs","count":2,"unit":"pcs","weightG":null,"daysFresh":14,"slug":"egg","confidence":0.25})"));
    }

    void lookupPastTheReceiveLimitFails() {
        // The factor 0.02 makes 300 ms of a 15 s limit. The answer comes after 700 ms, more than
        // twice that, so the outcome does not hang on a few milliseconds.
        ServiceFixture f({}, shortTimeouts(0.02)); // receive limit 300 ms
        FakeReply slow = FakeReply::json(200, FakeBackend::itemsBody);
        slow.delayMs = 700;
        f.backend.setReply("/v1/pantry/lookup-barcode", slow);
        BackendService service(*f.connection, f.analytics);
        LogCapture log;
        QVERIFY(QCoro::waitFor(service.lookupBarcode("1")).isEmpty());
        QCOMPARE(log.startingWith("[backend]"),
                 QStringList{"[backend] barcode lookup error: Receive timed out after 300 ms"});
    }

    // An empty address and an absent one must behave alike: the backend counts as not set up.
    void withoutBackendNothingIsSent_data() {
        QTest::addColumn<QByteArray>("env");
        QTest::newRow("empty address") << QByteArray("BACKEND_URL=\nAPI_TOKEN=t\n");
        QTest::newRow("missing key") << QByteArray("API_TOKEN=t\n");
    }
    void withoutBackendNothingIsSent() {
        QFETCH(QByteArray, env);
        ServiceFixture f(env);
        BackendService service(*f.connection, f.analytics);
        // Creating the controller asks for the statistics too, so this covers its own fetch as
        // well as the direct calls below.
        BackendController controller(service);
        QSignalSpy changed(&controller, &BackendController::statsChanged);
        LogCapture log;
        QVERIFY(QCoro::waitFor(service.lookupBarcode("1")).isEmpty());
        QVERIFY(QCoro::waitFor(service.recognizePantryItems("/nonexistent.jpg")).isEmpty());
        QVERIFY(!QCoro::waitFor(service.fetchStats()));
        // The list is complete, so fetchStats gives up without a line. The photo does not exist,
        // yet the line speaks of skipping and not of opening a file: the address is checked before
        // the photo is read.
        QCOMPARE(log.lines(), (QStringList{"[backend] BACKEND_URL not set — skipping barcode lookup",
                                           "[backend] BACKEND_URL not set — skipping recognize"}));
        QVERIFY(f.backend.requests().isEmpty());
        QVERIFY(f.sdk.events.isEmpty());
        QVERIFY(!controller.hasStats());
        QCOMPARE(changed.count(), 0);
    }

    // ---- photo recognition --------------------------------------------------

    void recognizeSendsThePhotoAsItIs_data() {
        // The rows show the order of precedence. Known content decides, even against the name (PNG
        // bytes in shot.jpg go out as image/png); for unknown content the extension decides; with
        // neither, image/jpeg is the fallback.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mediaType");
        QTest::newRow("png, upper-case extension") << pngBytes << "shot.PNG"
                                                   << "image/png";
        QTest::newRow("jpeg") << jpegBytes << "shot.jpg"
                              << "image/jpeg";
        QTest::newRow("png named .jpg") << pngBytes << "shot.jpg"
                                        << "image/png";
        QTest::newRow("webp") << webpBytes << "shot.webp"
                              << "image/webp";
        QTest::newRow("heic") << heicBytes << "shot.HEIC"
                              << "image/heic";
        QTest::newRow("unknown bytes, .png") << QByteArray("not an image") << "shot.png"
                                             << "image/png";
        QTest::newRow("unknown bytes, .webp") << QByteArray("not an image") << "shot.webp"
                                              << "image/webp";
        QTest::newRow("unknown bytes, no extension") << QByteArray("not an image") << "shot"
                                                     << "image/jpeg";
    }
    void recognizeSendsThePhotoAsItIs() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, mediaType);
        ServiceFixture f;
        TempAppDirectories dirs;
        const QString path = writeFile(dirs.documentsPath(), name, bytes);
        BackendService service(*f.connection, f.analytics);
        LogCapture log;
        QCOMPARE(QCoro::waitFor(service.recognizePantryItems(path)).size(), 1);
        const RecordedRequest r = f.backend.requests("/v1/pantry/recognize").value(0);
        QCOMPARE(r.headerNames(commonHeaderNames), commonHeaderNames);
        // Built from the very bytes written to the file, so scaling or re-encoding the photo on
        // the way would fail here.
        const QByteArray expected =
            "{\"image\":{\"data\":\"" + bytes.toBase64() + "\",\"mediaType\":\"" + mediaType.toUtf8() + "\"}}";
        QCOMPARE(r.body, expected);
        // The started event comes first and has no parameters, which leaves the space at the end
        // of its line.
        QCOMPARE(log.startingWith("[analytics]"),
                 (QStringList{"[analytics] backend_recognize_started ",
                              "[analytics] backend_recognize_success {item_count: 1}"}));
    }

    void recognizeLimit_data() {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("count");
        // Scaled by 1/20: the 40 s limit becomes 2 s, with room on both sides for a
        // busy machine.
        QTest::newRow("slow but inside the limit") << 600 << 1;
        // 800 ms past the 2 s limit, while the row above stays 1400 ms below it.
        QTest::newRow("past the limit") << 2800 << 0;
    }
    void recognizeLimit() {
        QFETCH(int, delayMs);
        QFETCH(int, count);
        ServiceFixture f({}, shortTimeouts(1.0 / 20));
        FakeReply slow = FakeReply::json(200, FakeBackend::itemsBody);
        slow.delayMs = delayMs;
        f.backend.setReply("/v1/pantry/recognize", slow);
        TempAppDirectories dirs;
        BackendService service(*f.connection, f.analytics);
        LogCapture log;
        QCOMPARE(
            QCoro::waitFor(service.recognizePantryItems(writeFile(dirs.documentsPath(), "a.jpg", jpegBytes))).size(),
            count);
        // The message names the limit in force, scaled: 40000 ms / 20 = 2000 ms. A count of 0
        // alone could come from some other failure.
        if (count == 0)
            QCOMPARE(log.startingWith("[backend]"),
                     QStringList{"[backend] recognize error: Receive timed out after 2000 ms"});
    }

    // The path is absolute and its directory does not exist, so opening fails on any machine.
    void unreadablePhotoFails() {
        ServiceFixture f;
        BackendService service(*f.connection, f.analytics);
        LogCapture log;
        QVERIFY(QCoro::waitFor(service.recognizePantryItems("/nonexistent/dir/photo.jpg")).isEmpty());
        const QStringList lines = log.startingWith("[backend]");
        QCOMPARE(lines.size(), 1);
        // Only the beginning is compared, as the reason after the path comes from the system.
        QVERIFY(lines[0].startsWith("[backend] recognize error: Cannot open file /nonexistent/dir/photo.jpg"));
        QCOMPARE(f.sdk.eventNames(), QStringList());
        // The started event is logged before the photo is opened, so it appears even though
        // nothing is sent. No success event may follow it.
        QCOMPARE(log.startingWith("[analytics]"), QStringList{"[analytics] backend_recognize_started "});
        QVERIFY(f.backend.requests().isEmpty());
    }

    // ---- usage statistics ---------------------------------------------------

    void statsRequestAndAnswer() {
        ServiceFixture f;
        BackendService service(*f.connection, f.analytics);
        const auto stats = QCoro::waitFor(service.fetchStats());
        QVERIFY(stats);
        // The controller test below reads the second figure as today's mixes and the third as the
        // import limit.
        QCOMPARE(*stats, (UsageStats{1, 2, 5, 3}));
        const RecordedRequest r = f.backend.requests().value(0);
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.path, QByteArray("/v1/user/stats"));
        QCOMPARE(r.headerNames(commonHeaderNames), commonHeaderNames);
        QVERIFY(r.body.isEmpty());
    }

    void statsFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        const QString err = "[backend] stats error: ";
        // The cost is not among the four figures UsageStats is built from above, yet its absence
        // fails the whole answer: fields are checked even where the result does not show them.
        QTest::newRow("no costUsd")
            << 200
            << QByteArray(
                   R"({"today":{"imports":1,"mixes":2,"reviews":0},"limits":{"imports":5,"mixes":3,"reviews":10},)"
                   R"("allTime":{"imports":7,"mixes":9}})")
            << err + "JSON error at \"costUsd\": required key is missing";
        // A number in quotes is not converted, not even "0".
        QTest::newRow("reviews as text")
            << 200
            << QByteArray(
                   R"({"today":{"imports":1,"mixes":2,"reviews":"0"},"limits":{"imports":5,"mixes":3,"reviews":10},)"
                   R"("allTime":{"imports":7,"mixes":9,"costUsd":1}})")
            << err + "JSON error at \"reviews\": expected a number, got a string";
        QTest::newRow("empty answer") << 200 << QByteArray() << err + "JSON error at \"$\": the answer is empty";
        QTest::newRow("server error") << 503 << QByteArray("<html>down</html>")
                                      << err + "Request failed with status 503";
    }
    void statsFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        ServiceFixture f;
        f.backend.setReply("/v1/user/stats", FakeReply::json(status, body));
        BackendService service(*f.connection, f.analytics);
        LogCapture log;
        QVERIFY(!QCoro::waitFor(service.fetchStats()));
        // The whole line is compared here, unlike in lookupAnswers, and it must be the only one
        // from the backend service.
        QCOMPARE(log.startingWith("[backend]"), QStringList{line});
    }

    void controllerFetchesAtCreationAndAfterUsage() {
        ServiceFixture f;
        BackendService service(*f.connection, f.analytics);
        BackendController controller(service);
        // Connected after the controller has already asked for the statistics. That is early
        // enough because the answer arrives through the event loop, which first runs in the wait
        // below.
        QSignalSpy changed(&controller, &BackendController::statsChanged);
        QVERIFY(waitUntil([&] { return changed.count() == 1; }));
        QCOMPARE(controller.todayMixes(), 2);
        QCOMPARE(controller.limitImports(), 5);

        // A failed fetch keeps the figures and notifies nobody.
        f.backend.queueReply("/v1/user/stats", FakeReply::json(500, "{}"));
        LogCapture log;
        f.connection->notifyUsageChanged();
        // A failed fetch emits no signal, so its log line is the only sign that it is over. The
        // capture has to exist before the notification for the line to be caught.
        QVERIFY(waitUntil([&] { return log.contains("[backend] stats error: Request failed with status 500"); }));
        QCOMPARE(changed.count(), 1);
        QVERIFY(controller.hasStats());

        // A queued answer serves one request, whereas this one stays in place. The replacement
        // changes the array it is called on, hence the copy of the shared body; the new count of 3
        // tells this answer from the first.
        f.backend.setReply(
            "/v1/user/stats",
            FakeReply::json(200, QByteArray(FakeBackend::statsBody).replace(R"("mixes":2)", R"("mixes":3)")));
        f.connection->notifyUsageChanged();
        QVERIFY(waitUntil([&] { return changed.count() == 2; }));
        QCOMPARE(controller.todayMixes(), 3);
    }

    // Two fetches overlap and the earlier one is answered last: its figures
    // are older and must not replace the newer ones.
    void anOlderAnswerArrivingLastIsDropped() {
        ServiceFixture f;
        // Makes an answer that differs only in today's mixes, so the number tells which answer the
        // controller took: 2 from its creation, 1 from the older fetch, 3 from the newer.
        const auto stats = [](int mixes) {
            return QByteArray(FakeBackend::statsBody)
                .replace(R"("mixes":2)", QByteArray(R"("mixes":)") + QByteArray::number(mixes));
        };
        BackendService service(*f.connection, f.analytics);
        BackendController controller(service);
        QSignalSpy changed(&controller, &BackendController::statsChanged);
        // The fetch from creation must be over first. Otherwise it could take the slow answer
        // queued below, and the request count would no longer tell when the older fetch has
        // arrived.
        QVERIFY(waitUntil([&] { return changed.count() == 1; }));

        FakeReply slow = FakeReply::json(200, stats(1));
        slow.delayMs = 1000;
        f.backend.queueReply("/v1/user/stats", slow);
        // Runs up to its wait for the answer and is kept, so that the test can await its end
        // later.
        QCoro::Task<> older = controller.refreshStats();
        // The first request was the one from creation, so two mean that the older fetch has
        // reached the backend. Only then may the answer be changed and the newer fetch started, or
        // the two could swap answers.
        QVERIFY(waitUntil([&] { return f.backend.requests("/v1/user/stats").size() == 2; }));
        f.backend.setReply("/v1/user/stats", FakeReply::json(200, stats(3)));
        awaitTask(controller.refreshStats());
        // On a machine so slow that the 1000 ms have already passed, the test fails here instead
        // of passing without having tested the overlap.
        QVERIFY(!older.isReady()); // the order this test is about
        QCOMPARE(controller.todayMixes(), 3);
        // Waits for the late answer with 1 mix to be handled; without this the next comparison
        // would run before it could do any harm.
        awaitTask(std::move(older));
        QCOMPARE(controller.todayMixes(), 3);
        // One signal from creation and one from the newer fetch. The dropped answer must not
        // notify either, as nothing changed.
        QCOMPARE(changed.count(), 2);
    }
};

// Runs the slots under a QCoreApplication, which supplies the event loop the waits need without a
// display. The moc output is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TstBackendService)
#include "tst_backendservice.moc"
