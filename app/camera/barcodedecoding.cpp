/*
 * Turns camera frames and pictures into grey images and looks for a product code in them.
 * watchFrames() passes on each frame as a function; calling it runs greyOf(), whose picture
 * decode() can read directly.
 */
#include "camera/barcodedecoding.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

// Has to stand before the ZXing include: it makes text() give a std::string, which fromStdString()
// below needs.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace BarcodeDecoding {

QString decode(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QImage grey =
        picture.format() == QImage::Format_Grayscale8 ? picture : picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::EAN8 | ZXing::BarcodeFormat::UPCA |
                     ZXing::BarcodeFormat::UPCE);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // The view only points into `grey`, which must outlive it. The row length is passed because
    // QImage pads rows to four bytes: 638 pixels take 640.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid())
            return QString::fromStdString(result.text());
    return {};
}

// A frame that is invalid or cannot be mapped gives a null picture, for which decode() answers an
// empty text.
QImage greyOf(const QVideoFrame& source) {
    QVideoFrame frame(source);
    if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly))
        return {};
    QImage grey;
    const int w = frame.width();
    const int h = frame.height();
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_Y8:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4:
        // The first plane is the luma.
        grey = QImage(frame.bits(0), w, h, frame.bytesPerLine(0), QImage::Format_Grayscale8).copy();
        break;
    case QVideoFrameFormat::Format_YUYV:
    case QVideoFrameFormat::Format_UYVY: {
        // Two bytes per pixel, brightness in every other one: pixel 3 is byte 6 in YUYV and byte 7
        // in UYVY.
        const int offset = frame.pixelFormat() == QVideoFrameFormat::Format_YUYV ? 0 : 1;
        grey = QImage(w, h, QImage::Format_Grayscale8);
        for (int y = 0; y < h; ++y) {
            const uchar* in = frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0);
            uchar* out = grey.scanLine(y);
            for (int x = 0; x < w; ++x)
                out[x] = in[2 * x + offset];
        }
        break;
    }
    default:
        frame.unmap();
        return frame.toImage().convertToFormat(QImage::Format_Grayscale8);
    }
    frame.unmap();
    return grey;
}

QMetaObject::Connection watchFrames(QObject* sink, QObject* context, std::function<void(GreyFrame)> onFrame) {
    auto* video = qobject_cast<QVideoSink*>(sink);
    if (!video)
        return {};
    // The inner function holds its own handle to the frame, so the conversion costs nothing until
    // it is called. The connection ends with `context`.
    return QObject::connect(
        video, &QVideoSink::videoFrameChanged, context,
        [onFrame = std::move(onFrame)](const QVideoFrame& frame) { onFrame([frame] { return greyOf(frame); }); });
}

} // namespace BarcodeDecoding
