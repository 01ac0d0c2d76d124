#pragma once
// The camera and the barcode decoding need Qt Multimedia and ZXing, and with
// them a dozen more libraries (sound among them). They live in a library of
// their own, LarderlyCamera, beside App, loaded the first time a camera or a
// barcode is wanted: a start that shows neither never loads any of them. This
// is all that library offers.

#include <QImage>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

class AppDirectories;
class Camera;
class QObject;

// Makes a frame's grey picture; callable on any thread, once.
using GreyFrame = std::function<QImage()>;

struct CameraLibrary {
    // The desktop's cameras, through Qt Multimedia.
    std::unique_ptr<Camera> (*makeCamera)(const AppDirectories& directories);
    // The first product code (EAN-13, EAN-8, UPC-A, UPC-E) in a picture, or an
    // empty text. Thread-safe.
    QString (*decodeBarcode)(const QImage& picture);
    // Hands each frame `sink` (a QVideoSink) shows to `onFrame`, on the sink's
    // thread, while `context` lives; the connection ends it sooner.
    QMetaObject::Connection (*watchFrames)(QObject* sink, QObject* context, std::function<void(GreyFrame)> onFrame);
};

// The library's own entry point, looked up by this name.
using CameraLibraryEntry = const CameraLibrary*();
inline constexpr const char* kCameraLibraryEntry = "larderly_camera_library";

// The library, loaded on the first call (from the folder App itself was loaded
// from); null when it cannot be loaded, which is logged once.
[[nodiscard]] const CameraLibrary* cameraLibrary();
