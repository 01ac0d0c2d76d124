// Product barcodes read from video frames and picture files: codes drawn by
// ZXing's own writer come back as their text, decoded on a worker while the UI
// thread goes on; a frame without a code gives an empty event; frames that
// arrive while one is decoded are dropped. Picture files answer their caller.

#include "platform/barcodereader.h"

#include "awaittask.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace {

// The code drawn black on white with a quiet zone, as a grey picture.
QImage drawn(ZXing::BarcodeFormat format, const std::string& text) {
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(format).setMargin(20).encode(text, 400, 160);
    QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            image.scanLine(y)[x] = matrix.get(x, y) ? 0 : 255;
    return image;
}

// A camera frame in the luma-only format the reader takes straight.
QVideoFrame frameOf(const QImage& grey) {
    QVideoFrame frame(QVideoFrameFormat(grey.size(), QVideoFrameFormat::Format_Y8));
    frame.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < grey.height(); ++y)
        memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), grey.constScanLine(y), grey.width());
    frame.unmap();
    return frame;
}

QImage blank() {
    QImage image(400, 160, QImage::Format_Grayscale8);
    image.fill(230);
    return image;
}

} // namespace

class TestBarcodeReader : public QObject {
    Q_OBJECT

private slots:
    void framesGiveTheirCode_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("expected");
        QTest::newRow("EAN-13") << drawn(ZXing::BarcodeFormat::EAN13, "4006381333931") << "4006381333931";
        QTest::newRow("UPC-A") << drawn(ZXing::BarcodeFormat::UPCA, "036000291452") << "036000291452";
        QTest::newRow("EAN-8") << drawn(ZXing::BarcodeFormat::EAN8, "96385074") << "96385074";
        QTest::newRow("no code") << blank() << "";
    }
    void framesGiveTheirCode() {
        QFETCH(QImage, picture);
        QFETCH(QString, expected);
        QVideoSink sink;
        BarcodeReader reader;
        reader.watch(&sink);
        QSignalSpy events(&reader, &BarcodeReader::event);
        sink.setVideoFrame(frameOf(picture));
        // The frame is being decoded elsewhere: nothing has come back yet.
        QVERIFY(reader.busy());
        QCOMPARE(events.count(), 0);
        QVERIFY(events.wait(10000));
        QCOMPARE(events.at(0).at(0).toString(), expected);
        QVERIFY(!reader.busy());
    }

    void framesArrivingMeanwhileAreDropped() {
        QVideoSink sink;
        BarcodeReader reader;
        reader.watch(&sink);
        QSignalSpy events(&reader, &BarcodeReader::event);
        const QImage code = drawn(ZXing::BarcodeFormat::EAN13, "4006381333931");
        // Three frames (a sink tells only of a frame that differs from its last).
        for (int i = 0; i < 3; ++i)
            sink.setVideoFrame(frameOf(code));
        QVERIFY(events.wait(10000));
        QCOMPARE(reader.dropped(), 2);
        // Only the frame in flight was decoded: nothing else is on its way.
        QVERIFY(!reader.busy());
        QCOMPARE(events.count(), 1);
        // A sink no longer watched sends nothing.
        reader.watch(nullptr);
        sink.setVideoFrame(frameOf(code));
        QVERIFY(!reader.busy());
    }

    // A picture file answers its code, or an empty text without one; one
    // that is no picture fails.
    void pictureFiles() {
        QTemporaryDir dir;
        const QString code = dir.filePath("code.png");
        QVERIFY(drawn(ZXing::BarcodeFormat::UPCA, "036000291452").save(code));
        const QString none = dir.filePath("none.png");
        QVERIFY(blank().save(none));
        const QString broken = dir.filePath("broken.jpg");
        {
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        QCOMPARE(awaitTask(BarcodeReader::readFile(code)), QStringLiteral("036000291452"));
        QCOMPARE(awaitTask(BarcodeReader::readFile(none)), QString());
        QVERIFY_THROWS_EXCEPTION(BarcodeReadError, awaitTask(BarcodeReader::readFile(broken)));
    }
};

QTEST_MAIN(TestBarcodeReader)
#include "tst_barcodereader.moc"
