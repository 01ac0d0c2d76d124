// The app's icon as the build draws it for the desktop's icon theme: a PNG at
// each size the theme keeps, square, the tile's rounded corners clear and the
// brand mark's colours where they belong, and the same drawing as the scalable
// SVG installed beside them. A broken SVG fails the build's drawing step rather
// than leaving a blank or stale icon to install.

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString scalableIcon() {
    return qEnvironmentVariable("LARDERLY_SOURCE_DIR") + QStringLiteral("/assets/desktop/larderly.svg");
}

QString themeIcon(int size) {
    return QStringLiteral(LARDERLY_ICON_FOLDER "/%1x%1/apps/" LARDERLY_APP_ID ".png").arg(size);
}

// The largest difference of one colour channel, alpha included.
int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace

class TestAppIcon : public QObject {
    Q_OBJECT

private slots:
    void themeSizes_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
            QTest::addRow("%dx%d", size, size) << size;
    }
    void themeSizes() {
        QFETCH(int, size);
        QImageReader reader(themeIcon(size));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.fileName() + ": " + reader.errorString()));
        QCOMPARE(image.size(), QSize(size, size));

        const int last = size - 1;
        for (const QPoint& corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QVERIFY2(qAlpha(image.pixel(corner)) == 0, "the tile's corners are rounded off");
        // Fractions of the side inside large areas of one colour, so that even
        // the smallest size has them unmixed.
        const auto at = [&](double x, double y) { return image.pixel(int(x * size), int(y * size)); };
        const QRgb olive = qRgb(0x55, 0x6B, 0x2F);
        const QRgb cream = qRgb(0xF5, 0xF1, 0xE8);
        QVERIFY2(channelDistance(at(0.5, 0.9), olive) <= 2, "the tile under the bowl");
        QVERIFY2(channelDistance(at(0.1, 0.5), olive) <= 2, "the tile beside the bowl");
        QVERIFY2(channelDistance(at(0.5, 0.6), cream) <= 2, "the bowl");

        // The scalable icon drawn at this size: the same picture, pixel for pixel
        // within the rounding of a smooth scale.
        QFile file(scalableIcon());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSvgRenderer svg(file.readAll());
        QVERIFY(svg.isValid());
        QImage expected(size, size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        expected = expected.convertToFormat(QImage::Format_ARGB32);
        int worst = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                worst = std::max(worst, channelDistance(image.pixel(x, y), expected.pixel(x, y)));
        QVERIFY2(worst <= 8, qPrintable(QStringLiteral("differs from the scalable icon by %1").arg(worst)));
    }

    void brokenSvgFailsTheBuild_data() {
        QTest::addColumn<QByteArray>("svg"); // empty: no file at all
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("not SVG") << QByteArray("<html><body>icon</body></html>");
        QTest::newRow("cut short") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 8 8\"><rect");
    }
    void brokenSvgFailsTheBuild() {
        QFETCH(QByteArray, svg);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("icon.svg"));
        if (!svg.isEmpty()) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(svg);
        }
        const QString png = dir.filePath(QStringLiteral("48x48/apps/icon.png"));
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral(LARDERLY_PICTURE_TOOL), {QStringLiteral("--icon"), source, QStringLiteral("--png"),
                                                           png, QStringLiteral("--size"), QStringLiteral("48")});
        QVERIFY(tool.waitForFinished(60'000));
        const QString output = QString::fromLocal8Bit(tool.readAll());
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QVERIFY2(tool.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("recipepictures: ")), qPrintable(output));
        QVERIFY(!QFile::exists(png));
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_appicon.moc"
