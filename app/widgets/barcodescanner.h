#pragma once
// The live barcode scanner behind `BarcodeScannerView`: each view opens the
// camera of its own (the first facing back) into the view's video sink and
// reads codes from its frames on a worker (platform/barcodereader.h). What the
// reader reports is an event value: a non-empty text goes to `detected` while
// the view is shown; an empty text or any other value is ignored; an error is
// logged as "Barcode event error: …". It filters nothing else: repeats are the
// caller's to drop.

#include "platform/barcodereader.h"
#include "widgets/cameraaccess.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQmlIntegration>

#include <memory>

class BarcodeScanner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CameraAccess* cameras MEMBER m_cameras NOTIFY inputsChanged)
    Q_PROPERTY(QObject* videoSink READ videoSink WRITE setVideoSink NOTIFY inputsChanged)
    // Whether the view is on screen; codes are only reported while it is.
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY inputsChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit BarcodeScanner(QObject* parent = nullptr);
    ~BarcodeScanner() override;

    [[nodiscard]] QObject* videoSink() const { return m_sink; }
    void setVideoSink(QObject* sink);
    [[nodiscard]] bool running() const { return m_session && m_session->isInitialized(); }

    // Opens the camera (once per scanner).
    Q_INVOKABLE void start();
    // One event of the reader.
    Q_INVOKABLE void handleEvent(const QVariant& event);
    void handleError(const QString& error);

signals:
    void inputsChanged();
    void runningChanged();
    void detected(const QString& code);

private:
    QCoro::Task<> open();

    QPointer<CameraAccess> m_cameras;
    QPointer<QObject> m_sink;
    bool m_shown = true;
    bool m_started = false;
    std::unique_ptr<CameraSession> m_session;
    BarcodeReader m_reader;
};
