// Configuring refuses a source tree whose bundled fonts were never copied in by
// the set-up script, and names the script; a missing optional face only warns.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each row fills a temporary folder with the named font files, runs cmake/bundledfonts.cmake on it
// as a stand-alone script, and checks the exit code and the output. No build tree is configured.
class TestBundledFonts : public QObject {
    Q_OBJECT

private slots:
    void configureCheck_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QStringList>("named"); // in the output
        const QStringList inter{"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"};
        const QStringList required = inter + QStringList{"MaterialIcons-Regular.ttf"};
        QTest::newRow("never set up") << QStringList{} << false
                                      << QStringList{"scripts/setup.sh", "Inter-Regular.otf",
                                                     "MaterialIcons-Regular.ttf"};
        QTest::newRow("icon font missing")
            << inter << false << QStringList{"scripts/setup.sh", "MaterialIcons-Regular.ttf"};
        // mid(1) drops Inter-Regular.otf from the required files. The optional serif is present,
        // which must not make up for the missing weight.
        QTest::newRow("one weight missing") << (required.mid(1) + QStringList{"Fraunces-Medium.woff"}) << false
                                            << QStringList{"scripts/setup.sh", "Inter-Regular.otf"};
        QTest::newRow("serif not fetched: a warning")
            << required << true << QStringList{"Fraunces-Medium.woff", "scripts/setup.sh"};
        // An empty list of names is a stricter demand, not a weaker one: the script must then
        // print nothing at all.
        QTest::newRow("all there") << (required + QStringList{"Fraunces-Medium.woff"}) << true << QStringList{};
    }
    void configureCheck() {
        QFETCH(QStringList, present);
        QFETCH(bool, passes);
        QFETCH(QStringList, named);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Opening for writing creates an empty file, so the check can depend only on the names
        // being there and not on the contents.
        for (const QString& font : present) {
            QFile file(dir.filePath(font));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        // The -D definition has to come before -P, because CMake's script mode only sees variables
        // defined ahead of the script.
        cmake.start(QStringLiteral(LARDERLY_CMAKE_COMMAND),
                    {QStringLiteral("-DLARDERLY_FONTS_DIR=") + dir.path(), QStringLiteral("-P"),
                     qEnvironmentVariable("LARDERLY_SOURCE_DIR") + QStringLiteral("/cmake/bundledfonts.cmake")});
        QVERIFY(cmake.waitForFinished(60'000));
        // CMake wraps long messages: compare with the line breaks taken out.
        const QString output = QString::fromLocal8Bit(cmake.readAll()).simplified();
        QCOMPARE(cmake.exitStatus(), QProcess::NormalExit);
        // Compares two truth values, so a row fails both when a bad folder is accepted and when a
        // good one is refused.
        QVERIFY2((cmake.exitCode() == 0) == passes, qPrintable(output));
        for (const QString& word : named)
            QVERIFY2(output.contains(word), qPrintable(output));
        if (named.isEmpty())
            QVERIFY2(output.isEmpty(), qPrintable(output));
    }
};

QTEST_MAIN(TestBundledFonts)
#include "tst_bundledfonts.moc"
