#include "platform/barcodereader.h"

#include "platform/cameralibrary.h"

#include <QCoroFuture>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

BarcodeReader::BarcodeReader(QObject* parent) : QObject(parent) {
    connect(&m_frameWork, &QFutureWatcher<QString>::finished, this, [this] {
        m_inFlight = false;
        emit event(m_frameWork.result());
    });
}

// A decode still running holds only its own copy of the frame or picture.
BarcodeReader::~BarcodeReader() = default;

void BarcodeReader::watch(QObject* sink) {
    disconnect(m_frames);
    m_sink = sink;
    if (const CameraLibrary* library = sink ? cameraLibrary() : nullptr)
        m_frames = library->watchFrames(sink, this, [this](GreyFrame frame) { submit(std::move(frame)); });
}

void BarcodeReader::submit(GreyFrame frame) {
    if (m_inFlight) {
        ++m_dropped;
        return;
    }
    m_inFlight = true;
    // Frames come only through the library, so it is loaded.
    const CameraLibrary* library = cameraLibrary();
    m_frameWork.setFuture(
        QtConcurrent::run([library, frame = std::move(frame)] { return library->decodeBarcode(frame()); }));
}

QCoro::Task<QString> BarcodeReader::readFile(QString path) {
    const CameraLibrary* library = cameraLibrary();
    if (!library)
        throw BarcodeReadError("this installation cannot read barcodes");
    // The future is a statement of its own: g++ 12 destroys a temporary of a
    // co_await expression (the lambda and its copy of the path) twice.
    QFuture<std::optional<QString>> reading = QtConcurrent::run([path, library]() -> std::optional<QString> {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage picture = reader.read();
        if (picture.isNull())
            return std::nullopt;
        return library->decodeBarcode(picture);
    });
    const std::optional<QString> code = co_await reading;
    if (!code)
        throw BarcodeReadError(("cannot read the picture " + path).toStdString());
    co_return *code;
}
