#pragma once
// Product barcodes (EAN-13, EAN-8, UPC-A, UPC-E) in pictures and in a video
// sink's frames, read by ZXing.

#include "platform/cameralibrary.h"

#include <QImage>
#include <QString>

class QVideoFrame;

namespace BarcodeDecoding {
// The first product code in a picture, or an empty text. Pure and
// thread-safe: the worker's function.
[[nodiscard]] QString decode(const QImage& picture);
// The frame's brightness as a grey picture (its luma plane where it has one).
[[nodiscard]] QImage greyOf(const QVideoFrame& frame);
// Hands each frame of `sink` (a QVideoSink; anything else: nothing) to
// `onFrame` as a function that makes its grey picture.
QMetaObject::Connection watchFrames(QObject* sink, QObject* context, std::function<void(GreyFrame)> onFrame);
} // namespace BarcodeDecoding
