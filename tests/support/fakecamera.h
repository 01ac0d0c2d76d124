#pragma once
// Doubles of the camera and the image picker. The camera's devices, how its
// sessions start (at once, failing, or held until the test lets them go) and
// whether photos fail are set by the test; it counts the sessions still open,
// so a test sees a camera left open. Photos are small real JPEG files.

#include "platform/camera.h"
#include "platform/imagepicker.h"

#include <QColor>
#include <QCoroFuture>
#include <QDir>
#include <QImage>
#include <QPromise>
#include <QUuid>

#include <memory>

class FakeCamera final : public Camera {
public:
    enum class Start { Succeed, Fail, Hold };

    explicit FakeCamera(QString folder) : m_folder(std::move(folder)) {}

    // The devices the camera lists (none: a device without a camera).
    QList<CameraDevice> devices{{"back", QStringLiteral("Back camera"), true}};
    // How the next sessions start; a failure throws `failure`.
    Start start = Start::Succeed;
    QString failure = QStringLiteral("The camera failed.");
    // How photos end: taken at once, failing, or held until releasePictures().
    Start picture = Start::Succeed;

    [[nodiscard]] QList<CameraDevice> availableCameras() const override { return devices; }
    [[nodiscard]] std::unique_ptr<CameraSession> open(const CameraDevice& device) override {
        ++m_opened;
        return std::make_unique<Session>(*this, device);
    }

    // Sessions made so far, and those not yet destroyed.
    [[nodiscard]] int opened() const { return m_opened; }
    [[nodiscard]] int live() const { return m_live; }
    // Lets every held start (or photo) complete successfully.
    void releaseStarts() { release(m_heldStarts); }
    void releasePictures() { release(m_heldPictures); }
    [[nodiscard]] int heldStarts() const { return int(m_heldStarts.size()); }
    [[nodiscard]] int heldPictures() const { return int(m_heldPictures.size()); }
    [[nodiscard]] QString folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }

private:
    using Held = std::shared_ptr<QPromise<void>>;

    static void release(QList<Held>& held) {
        const QList<Held> all = std::exchange(held, {});
        for (const Held& promise : all)
            if (!promise->future().isFinished())
                promise->finish();
    }

    class Session final : public CameraSession {
    public:
        Session(FakeCamera& camera, CameraDevice device) : m_camera(camera), m_device(std::move(device)) {
            ++m_camera.m_live;
        }
        ~Session() override {
            --m_camera.m_live;
            for (const Held& promise : std::as_const(m_mine))
                if (!promise->future().isFinished()) {
                    promise->setException(std::make_exception_ptr(CameraError("The camera was closed.")));
                    promise->finish();
                }
        }
        QCoro::Task<> initialize() override {
            co_await step(m_camera.start, m_camera.m_heldStarts);
            m_initialized = true;
        }
        [[nodiscard]] bool isInitialized() const override { return m_initialized; }
        [[nodiscard]] double aspectRatio() const override { return m_initialized ? 16.0 / 9.0 : 1.0; }
        void setPreview(QObject* sink) override { m_sink = sink; }
        QCoro::Task<QString> takePicture() override {
            const QString folder = m_camera.m_folder;
            co_await step(m_camera.picture, m_camera.m_heldPictures);
            QDir().mkpath(folder);
            const QString path =
                QDir(folder).filePath(QStringLiteral("capture_") + QUuid::createUuid().toString(QUuid::Id128) + ".jpg");
            QImage image(32, 18, QImage::Format_RGB32);
            image.fill(QColor(200, 120, 40));
            if (!image.save(path, "JPEG"))
                throw CameraError("Cannot write the photo.");
            co_return path;
        }

    private:
        // Completes from the event loop, as a real camera would.
        QCoro::Task<> step(Start how, QList<Held>& held) {
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            m_mine.append(promise);
            if (how == Start::Hold) {
                held.append(promise);
            } else {
                const QString failure = m_camera.failure;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [promise, how, failure] {
                        if (promise->future().isFinished())
                            return;
                        if (how == Start::Fail)
                            promise->setException(std::make_exception_ptr(CameraError(failure.toStdString())));
                        promise->finish();
                    },
                    Qt::QueuedConnection);
            }
            QFuture<void> done = promise->future();
            co_await done; // rethrows the failure
        }

        FakeCamera& m_camera;
        CameraDevice m_device;
        bool m_initialized = false;
        QObject* m_sink = nullptr;
        QList<Held> m_mine;
    };

    QString m_folder;
    int m_opened = 0;
    int m_live = 0;
    QList<Held> m_heldStarts;
    QList<Held> m_heldPictures;
};

// Answers each request with the path the test set (none: the user cancelled),
// or fails as a file that is no picture does when `failure` is set.
class FakeImagePicker final : public ImagePicker {
public:
    std::optional<QString> next;
    QString failure;
    ImagePickError::Cause failureCause = ImagePickError::Cause::Unreadable;
    int requests = 0;
    QCoro::Task<std::optional<QString>> pickImage() override {
        ++requests;
        if (!failure.isEmpty())
            throw ImagePickError(failure.toStdString(), failureCause);
        co_return next;
    }
};
