#pragma once
// Product barcodes (EAN-13, EAN-8, UPC-A, UPC-E) read from a live camera's
// frames or from a picture file, the desktop's own barcode scanner. Frames
// come from a video sink (the preview's); at most one is being decoded at a
// time, on a worker thread, and frames that arrive meanwhile are dropped, so a
// slow decode never queues frames up. Each decode's outcome comes back on the
// UI thread as an event: the code's text, or an empty text when the frame
// holds none; a picture that cannot be read is an error.

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVideoFrame>

class QVideoSink;

namespace BarcodeDecoding {
// The first product code in a grey picture, or an empty text. Pure and
// thread-safe: the worker's function.
[[nodiscard]] QString decode(const QImage& grey);
// The frame's brightness as a grey picture (its luma plane where it has one).
[[nodiscard]] QImage greyOf(const QVideoFrame& frame);
} // namespace BarcodeDecoding

class BarcodeReader : public QObject {
    Q_OBJECT

public:
    explicit BarcodeReader(QObject* parent = nullptr);
    ~BarcodeReader() override;

    // Frames shown in `sink` are read from now on (a null sink: none).
    void watch(QVideoSink* sink);
    // One frame, dropped while another is being decoded.
    void submit(const QVideoFrame& frame);
    // A picture file, decoded even while a frame is (a user chose it).
    void submitFile(const QString& path);
    [[nodiscard]] bool busy() const { return m_inFlight; }
    // Frames dropped so far because one was in flight.
    [[nodiscard]] int dropped() const { return m_dropped; }

signals:
    // A decode finished: the code, or an empty text when there was none.
    void event(const QString& code);
    void error(const QString& message);

private:
    QPointer<QVideoSink> m_sink;
    QMetaObject::Connection m_frames;
    bool m_inFlight = false;
    int m_dropped = 0;
    QFutureWatcher<QString> m_frameWork;
};
