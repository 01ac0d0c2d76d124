/*
 * Runs one camera session and passes the codes read from its video sink on to the view. The sink
 * may arrive before or after the start: it is remembered, watched by the reader at once, and given
 * to the session when there is one. Opening is a coroutine, so control returns to the caller while
 * the camera initializes.
 */
#include "widgets/barcodescanner.h"

BarcodeScanner::BarcodeScanner(QObject* parent) : QObject(parent) {
    connect(&m_reader, &BarcodeReader::event, this, [this](const QString& code) { handleEvent(code); });
}

BarcodeScanner::~BarcodeScanner() {
    // The reader lets go of the sink before the session that feeds it is closed.
    m_reader.watch(nullptr);
    m_session.reset();
}

void BarcodeScanner::setVideoSink(QObject* sink) {
    if (m_sink == sink)
        return;
    m_sink = sink;
    m_reader.watch(sink);
    if (m_session)
        m_session->setPreview(sink);
    emit inputsChanged();
}

void BarcodeScanner::start() {
    if (m_started || !m_cameras)
        return;
    m_started = true;
    open();
}

QCoro::Task<> BarcodeScanner::open() {
    const std::optional<CameraDevice> device = m_cameras->backCamera();
    if (!device)
        co_return;
    m_session = m_cameras->camera().open(*device);
    CameraSession* session = m_session.get();
    // The scanner may be destroyed during the wait below, so no member is touched afterwards until
    // this pointer has been checked.
    QPointer<BarcodeScanner> self(this);
    try {
        co_await session->initialize();
    } catch (const std::exception& e) {
        if (self)
            handleError(QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self)
        co_return;
    m_session->setPreview(m_sink);
    emit runningChanged();
}

void BarcodeScanner::handleEvent(const QVariant& event) {
    if (event.typeId() != QMetaType::QString)
        return;
    const QString code = event.toString();
    if (!code.isEmpty() && m_shown)
        emit detected(code);
}

void BarcodeScanner::handleError(const QString& error) { qWarning("Barcode event error: %s", qPrintable(error)); }
