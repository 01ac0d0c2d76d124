#pragma once
// Product barcodes (EAN-13, EAN-8, UPC-A, UPC-E) read from a live camera's
// frames or from a picture file, the desktop's own barcode scanner. Frames
// come from a video sink (the preview's); at most one is being decoded at a
// time, on a worker thread, and frames that arrive meanwhile are dropped, so a
// slow decode never queues frames up. Each decode's outcome comes back on the
// UI thread as an event: the code's text, or an empty text when the frame
// holds none. A picture file is read on a worker too, and answers its caller.

#include "platform/cameralibrary.h"

#include <QCoro/QCoroTask>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>

#include <stdexcept>

// A picture file that cannot be read, or an installation without barcode decoding.
class BarcodeReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BarcodeReader : public QObject {
    Q_OBJECT

public:
    explicit BarcodeReader(QObject* parent = nullptr);
    ~BarcodeReader() override;

    // Frames shown in `sink` (a QVideoSink) are read from now on (a null
    // sink: none).
    void watch(QObject* sink);
    // The code in a picture file, or an empty text when it holds none; decoded
    // on a worker, even while a frame is (a user chose it). Throws BarcodeReadError.
    [[nodiscard]] static QCoro::Task<QString> readFile(QString path);
    [[nodiscard]] bool busy() const { return m_inFlight; }
    // Frames dropped so far because one was in flight.
    [[nodiscard]] int dropped() const { return m_dropped; }

signals:
    // A decode finished: the code, or an empty text when there was none.
    void event(const QString& code);

private:
    // One frame, dropped while another is being decoded.
    void submit(GreyFrame frame);

    QPointer<QObject> m_sink;
    QMetaObject::Connection m_frames;
    bool m_inFlight = false;
    int m_dropped = 0;
    QFutureWatcher<QString> m_frameWork;
};
