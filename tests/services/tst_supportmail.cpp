// Mail links to the support address: the subject and body encoded as URI
// components, no recipient when the address is not set, and the link handed
// to the launcher.

#include "services/config.h"
#include "services/supportmail.h"

#include "recordingurllauncher.h"

#include <QTest>

// Checks the mail links at two levels, comparing whole encoded strings so that a change in
// escaping or item order shows. The links rows call SupportMail::mailLink directly with an
// address, subject and body. The other tests load settings text into a Config, build a SupportMail
// on it and a RecordingUrlLauncher, and read back the link that was recorded. Each run builds its
// own objects, so no link carries over from one row to the next.
class TestSupportMail : public QObject {
    Q_OBJECT

private slots:
    void links_data();
    void links();
    void improvementRequestGoesToTheLauncher_data();
    void improvementRequestGoesToTheLauncher();
    void feedbackGoesToTheLauncher();
};

void TestSupportMail::links_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // An empty body adds no "&body=" item at all. Spaces become %20 rather than "+", and the slash
    // becomes %2F.
    QTest::newRow("improvement") << "help@larderly.app"
                                 << "Feature / Improvement request" << QString()
                                 << "mailto:help@larderly.app?subject=Feature%20%2F%20Improvement%20request";
    QTest::newRow("no recipient") << QString() << "Feature / Improvement request" << QString()
                                  << "mailto:?subject=Feature%20%2F%20Improvement%20request";
    // Query delimiters in the texts cannot start items of their own.
    QTest::newRow("delimiters in the body") << "a@b.c"
                                            << "Hi?"
                                            << "x&cc=evil@d.e #1 100%"
                                            << "mailto:a@b.c?subject=Hi%3F&body=x%26cc%3Devil%40d.e%20%231%20100%25";
    // Each character is escaped by its UTF-8 bytes: "ü" gives the two bytes %C3%BC, the heart
    // four.
    QTest::newRow("non-ASCII") << "a@b.c"
                               << "Grüße 🤍" << QString() << "mailto:a@b.c?subject=Gr%C3%BC%C3%9Fe%20%F0%9F%A4%8D";
    // What a URI component leaves as it is.
    QTest::newRow("marks kept")
        << "a@b.c"
        << "App Feedback"
        << "Wow! (really) *that* 'good' ~ok_-."
        << "mailto:a@b.c?subject=App%20Feedback&body=Wow!%20(really)%20*that*%20'good'%20~ok_-.";
    // The spaces around the address are dropped, while the "+" inside it stays unescaped.
    QTest::newRow("plus address") << " help+app@larderly.app "
                                  << "Hi" << QString() << "mailto:help+app@larderly.app?subject=Hi";
    // An address that holds delimiters stays one recipient.
    QTest::newRow("delimiters in the address") << "a@b.c?cc=x@y.z"
                                               << "Hi" << QString() << "mailto:a@b.c%3Fcc%3Dx@y.z?subject=Hi";
}

void TestSupportMail::links() {
    QFETCH(QString, address);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QString, expected);
    const QUrl link = SupportMail::mailLink(address, subject, body);
    QVERIFY(link.isValid());
    // FullyEncoded keeps the percent escapes; the default form of toString() would turn %20 back
    // into a space and no longer match.
    QCOMPARE(link.toString(QUrl::FullyEncoded), expected);
    QCOMPARE(link.scheme(), QStringLiteral("mailto"));
}

void TestSupportMail::improvementRequestGoesToTheLauncher_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("expected");
    QTest::newRow("address set") << QByteArray("SUPPORT_EMAIL=help@larderly.app\n")
                                 << "mailto:help@larderly.app?subject=Feature%20%2F%20Improvement%20request";
    QTest::newRow("address empty") << QByteArray("SUPPORT_EMAIL=\n")
                                   << "mailto:?subject=Feature%20%2F%20Improvement%20request";
    // Settings that lack the key must give the same link as an empty value: one without a
    // recipient.
    QTest::newRow("address missing") << QByteArray("BACKEND_URL=\n")
                                     << "mailto:?subject=Feature%20%2F%20Improvement%20request";
}

void TestSupportMail::improvementRequestGoesToTheLauncher() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, expected);
    Config config;
    config.loadText(settings);
    RecordingUrlLauncher launcher;
    SupportMail mail(config, launcher);
    mail.requestImprovement();
    // QCOMPARE returns from the test when it fails, so at(0) below is not reached with an empty
    // list. A second launch fails here too.
    QCOMPARE(launcher.opened().size(), 1);
    QCOMPARE(launcher.opened().at(0).toString(QUrl::FullyEncoded), expected);
}

void TestSupportMail::feedbackGoesToTheLauncher() {
    Config config;
    config.loadText("SUPPORT_EMAIL=help@larderly.app\n");
    RecordingUrlLauncher launcher;
    SupportMail mail(config, launcher);
    // The text becomes the body under the subject "App Feedback"; its comma is expected as %2C.
    mail.sendFeedback(QStringLiteral("More soups, please"));
    QCOMPARE(launcher.opened().size(), 1);
    QCOMPARE(launcher.opened().at(0).toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:help@larderly.app?subject=App%20Feedback&body=More%20soups%2C%20please"));
}

// No application object is created, so the tests here must not come to depend on one.
QTEST_APPLESS_MAIN(TestSupportMail)
#include "tst_supportmail.moc"
