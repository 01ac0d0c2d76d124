#include "platform/barcodereader.h"

#include "platform/cameralibrary.h"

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

void BarcodeReader::submitFile(const QString& path) {
    const CameraLibrary* library = cameraLibrary();
    auto* work = new QFutureWatcher<std::optional<QString>>(this);
    connect(work, &QFutureWatcher<std::optional<QString>>::finished, this, [this, work, path, library] {
        work->deleteLater();
        const std::optional<QString> code = work->result();
        if (code)
            emit event(*code);
        else if (!library)
            emit error(QStringLiteral("this installation cannot read barcodes"));
        else
            emit error(QStringLiteral("cannot read the picture ") + path);
    });
    work->setFuture(QtConcurrent::run([path, library]() -> std::optional<QString> {
        if (!library)
            return std::nullopt;
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage picture = reader.read();
        if (picture.isNull())
            return std::nullopt;
        return library->decodeBarcode(picture);
    }));
}
