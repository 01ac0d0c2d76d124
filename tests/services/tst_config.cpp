// The deployment settings: reading the .env asset, and the backend address and
// headers every backend service derives from it.

#include "logcapture.h"
#include "memorypreferences.h"
#include "testsupport.h"

#include "platform/assetbundle.h"
#include "platform/networkhttpclient.h"
#include "services/backendconnection.h"
#include "services/config.h"
#include "services/deviceid.h"

#include <QCoroTask>
#include <QTest>
#include <QTimeZone>

// Feeds .env text to the settings reader and checks the address and headers that a backend
// connection builds from it. Each test makes its own settings object, so a loaded text does not
// carry over to the next row. The connection tests load text first and then put a
// BackendConnection over those settings, an HTTP client, a device id and a fake clock, which makes
// the results comparable with fixed values. Most tests come in pairs: Qt Test runs the function
// ending in _data first, then the test once per row.
class TstConfig : public QObject {
    Q_OBJECT

private slots:
    void parsesLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QByteArray("BACKEND_URL=https://api.example.org/\n") << "BACKEND_URL"
                               << "https://api.example.org/";
        // A key that is absent from loaded text reads as empty and does not throw. That differs
        // from asking before a load has succeeded, which brokenAssetsFailLoading covers.
        QTest::newRow("missing key reads empty") << QByteArray("API_TOKEN=abc\n") << "MIXPANEL_TOKEN"
                                                 << "";
        QTest::newRow("windows line ends") << QByteArray("API_TOKEN=abc\r\nX=1\r\n") << "API_TOKEN"
                                           << "abc";
        // Blanks are trimmed on both sides of the key as well as the value, so "  API_TOKEN = abc
        // " is found under the bare key.
        QTest::newRow("comments and blanks") << QByteArray("# note\n\n  API_TOKEN = abc  \n") << "API_TOKEN"
                                             << "abc";
        // The surrounding quotes go, while the blank and the equals sign between them stay. With
        // the next row this fixes the split at the first equals sign: "API_TOKEN=a=b" gives "a=b".
        QTest::newRow("quoted") << QByteArray("API_TOKEN=\"a b=c\"\n") << "API_TOKEN"
                                << "a b=c";
        QTest::newRow("value holding =") << QByteArray("API_TOKEN=a=b\n") << "API_TOKEN"
                                         << "a=b";
        QTest::newRow("no newline at end") << QByteArray("MIXPANEL_TOKEN=m") << "MIXPANEL_TOKEN"
                                           << "m";
        QTest::newRow("empty value") << QByteArray("MIXPANEL_TOKEN=\n") << "MIXPANEL_TOKEN"
                                     << "";
    }
    void parsesLines() {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        Config config;
        config.loadText(text);
        QCOMPARE(config.value(key), value);
    }

    // One Config goes through all three failed loads, so the last check also shows that a failed
    // load leaves it unloaded: value() then throws std::logic_error instead of returning an empty
    // string.
    void brokenAssetsFailLoading() {
        Config config;
        FakeAssetBundle assets;
        QVERIFY_THROWS_EXCEPTION(ConfigError, config.load(assets)); // missing
        assets.put(".env", "");
        QVERIFY_THROWS_EXCEPTION(ConfigError, config.load(assets)); // empty
        // Text holding nothing but blanks and line ends counts as empty too, although its size is
        // not zero.
        assets.put(".env", "  \n\n");
        QVERIFY_THROWS_EXCEPTION(ConfigError, config.load(assets));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)config.value("API_TOKEN"));
    }

    // The value is read and dropped because its content depends on which file the build embedded.
    // What counts is that loading and reading do not throw.
    void theBuiltAssetLoads() {
        // The build embeds assets/config/.env or the committed example under ".env".
        Config config;
        config.load(ResourceAssetBundle());
        QVERIFY(config.isLoaded());
        (void)config.value("BACKEND_URL");
    }

    void backendAddress_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("refusedLine");
        QTest::newRow("https, one slash removed") << "https://api.example.org/"
                                                  << "https://api.example.org" << false;
        // Exactly one trailing slash is removed, not all of them, so two become one.
        QTest::newRow("double slash keeps one") << "https://api.example.org//"
                                                << "https://api.example.org/" << false;
        QTest::newRow("no slash") << "https://api.example.org/v2"
                                  << "https://api.example.org/v2" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("plain http refused") << "http://api.example.org/"
                                            << "" << true;
        // Plain http is accepted for loopback hosts, here with and without a port-ending slash;
        // the rows below do the same for the name localhost and for the bracketed IPv6 form.
        QTest::newRow("loopback http allowed") << "http://127.0.0.1:8080/"
                                               << "http://127.0.0.1:8080" << false;
        QTest::newRow("localhost http allowed") << "http://localhost:8080"
                                                << "http://localhost:8080" << false;
        QTest::newRow("ipv6 loopback allowed") << "http://[::1]:9/"
                                               << "http://[::1]:9" << false;
        QTest::newRow("not an address") << "api.example.org"
                                        << "" << true;
    }
    void backendAddress() {
        QFETCH(QString, configured);
        QFETCH(QString, base);
        QFETCH(bool, refusedLine);
        Config config;
        // The "empty" row yields the line "BACKEND_URL=", which gives an empty base without a log
        // line. A refused address gives an empty base as well, so the log is what tells the two
        // apart.
        config.loadText(("BACKEND_URL=" + configured + "\nAPI_TOKEN=t\n").toUtf8());
        MemoryPreferences prefs;
        DeviceId deviceId(prefs);
        NetworkHttpClient http;
        FakeClock clock;
        BackendConnection connection(config, http, deviceId, clock);
        LogCapture log;
        // Asked twice on purpose: if the refusal were logged on each use, the count below would be
        // 2.
        QCOMPARE(connection.baseUrl(), base);
        QCOMPARE(connection.baseUrl(), base);
        const QStringList refused = log.startingWith(QStringLiteral("[backend] BACKEND_URL is not an https address"));
        QCOMPARE(refused.size(), refusedLine ? 1 : 0); // said once, not per use
    }

    // The clock's offset is in seconds and the header's in minutes, with the sign kept: 7200 / 60
    // = 120 and -12600 / 60 = -210.
    void commonHeaders_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QByteArray>("offset");
        QTest::newRow("east of UTC") << "abc" << 7200 << QByteArray("Bearer abc") << QByteArray("120");
        QTest::newRow("three and a half hours west")
            << "abc" << -12600 << QByteArray("Bearer abc") << QByteArray("-210");
        QTest::newRow("UTC, empty token") << "" << 0 << QByteArray("Bearer ") << QByteArray("0");
    }
    void commonHeaders() {
        QFETCH(QString, token);
        QFETCH(int, offsetSeconds);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, offset);
        Config config;
        config.loadText(("BACKEND_URL=https://x.example\nAPI_TOKEN=" + token + "\n").toUtf8());
        MemoryPreferences prefs;
        // Storing an id beforehand gives X-Device-ID a known value to compare with.
        prefs.put("device_uuid_v1", "11111111-2222-4333-8444-555555555555");
        DeviceId deviceId(prefs);
        NetworkHttpClient http;
        // The header must follow the zone of the injected clock, not that of the machine running
        // the test.
        FakeClock clock(QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone(offsetSeconds)));
        BackendConnection connection(config, http, deviceId, clock);
        const HttpHeaders headers = QCoro::waitFor(connection.commonHeaders());
        const HttpHeaders expected{{"Authorization", authorization},
                                   {"X-Device-ID", "11111111-2222-4333-8444-555555555555"},
                                   {"X-Platform", "ios"},
                                   {"X-Language", "en"},
                                   {"X-Timezone-Offset", offset}};
        QCOMPARE(headers, expected);
    }

    void languageFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("C locale") << "C"
                                  << "en";
        QTest::newRow("German") << "de_DE"
                                << "de";
        QTest::newRow("Hebrew, current code") << "he_IL"
                                              << "he";
    }
    void languageFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        // A default-constructed QLocale holds the current default. It is put back before the
        // comparison, because a failing QCOMPARE returns at once and would leave the changed
        // locale to later tests.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QString got = BackendConnection::languageCode();
        QLocale::setDefault(before);
        QCOMPARE(got, code);
    }
};

QTEST_GUILESS_MAIN(TstConfig)
#include "tst_config.moc"
