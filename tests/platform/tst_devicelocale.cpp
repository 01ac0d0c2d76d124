// The device's region as the locale's name sets it: a locale without a region
// must not read as the United States (which would switch a first start to
// imperial units).

#include "platform/devicelocale.h"

#include <QTest>

class TestDeviceLocale : public QObject {
    Q_OBJECT

private slots:
    void regionComesFromTheNameAsSet_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("region");
        QTest::newRow("language alone") << QByteArray() << QByteArray("en") << "";
        QTest::newRow("language with encoding") << QByteArray() << QByteArray("en.UTF-8") << "";
        QTest::newRow("language and region") << QByteArray() << QByteArray("en_US.UTF-8") << "US";
        QTest::newRow("modifier") << QByteArray() << QByteArray("de_AT@euro") << "AT";
        // LC_ALL decides even though it names no region; falling back to LANG here would give
        // "US".
        QTest::newRow("LC_ALL wins over LANG") << QByteArray("en") << QByteArray("en_US.UTF-8") << "";
        QTest::newRow("C locale") << QByteArray("C.UTF-8") << QByteArray() << "";
    }

    void regionComesFromTheNameAsSet() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lang);
        QFETCH(QString, region);
        const QByteArray savedAll = qgetenv("LC_ALL");
        const QByteArray savedMeasurement = qgetenv("LC_MEASUREMENT");
        const QByteArray savedLang = qgetenv("LANG");
        // An empty LC_ALL counts as not set, so those rows are decided by LANG.
        qputenv("LC_ALL", lcAll);
        // LC_MEASUREMENT ranks between LC_ALL and LANG; a value from the machine running the test
        // could hide the row's LANG.
        qunsetenv("LC_MEASUREMENT");
        qputenv("LANG", lang);
        // Kept in a local and compared only after the variables are put back: a failing QCOMPARE
        // returns at once and would leave the row's locale set for the rows after it.
        const QString got = DeviceLocale::system().regionCode;
        qputenv("LC_ALL", savedAll);
        qputenv("LC_MEASUREMENT", savedMeasurement);
        qputenv("LANG", savedLang);
        QCOMPARE(got, region);
        // The same name given directly, chosen by the same precedence: "en" for the row where
        // LC_ALL wins, "de_AT@euro" for the modifier row.
        QCOMPARE(DeviceLocale::regionOfName(QString::fromLatin1(lcAll.isEmpty() ? lang : lcAll)), region);
    }
};

QTEST_GUILESS_MAIN(TestDeviceLocale)
#include "tst_devicelocale.moc"
