#pragma once
// The device's camera and photo library as view models reach them (`Cameras`
// in QML, a view model's `cameras` input): the scan tab and the recipe import
// take photos and pick pictures through the same two seams.

#include "platform/camera.h"
#include "platform/imagepicker.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppDirectories;

class CameraAccess : public QObject {
    Q_OBJECT
    // The desktop's photo library asks the app's own file dialog (its
    // `requested(id)` answered by `choose(id, url)` or `cancel(id)`); null
    // where the picker needs no dialog.
    Q_PROPERTY(QObject* pickerDialog READ pickerDialog CONSTANT)
    // That dialog's file filter (PickedImage::nameFilters).
    Q_PROPERTY(QStringList pictureFilters READ pictureFilters CONSTANT)

public:
    CameraAccess(Camera& camera, ImagePicker& picker, const AppDirectories& directories, QObject* parent = nullptr)
        : QObject(parent), m_camera(camera), m_picker(picker), m_directories(directories) {}
    [[nodiscard]] Camera& camera() const { return m_camera; }
    [[nodiscard]] ImagePicker& imagePicker() const { return m_picker; }
    [[nodiscard]] QObject* pickerDialog() const { return dynamic_cast<DesktopImagePicker*>(&m_picker); }
    [[nodiscard]] static QStringList pictureFilters() { return PickedImage::nameFilters(); }
    // Where photos of scans are kept: the documents folder's "scans".
    [[nodiscard]] QString scansFolder() const;
    // The first camera facing back, else the first; none on a device without one.
    [[nodiscard]] std::optional<CameraDevice> backCamera() const;

private:
    Camera& m_camera;
    ImagePicker& m_picker;
    const AppDirectories& m_directories;
};

// What starting a page's preview camera came to.
struct CameraStart {
    enum class Outcome { Running, NoCamera, Failed, Unwanted };
    Outcome outcome = Outcome::NoCamera;
    std::unique_ptr<CameraSession> session; // Running: the started camera
    QString failure;                        // Failed: why, in the platform's words
};

// Starts the back camera of `cameras` (none without them) for a page's live
// preview, as the scan tab and the import's "Take a photo" do. While it starts
// the session is the page's own `starting`, so a page that leaves closes it.
// Once the start has ended, `wanted` tells whether the page is still there and
// still wants this camera (it may have asked for another meanwhile): if not,
// the outcome is Unwanted and nothing of the page is touched; otherwise
// `starting` is emptied and the outcome says what came of it.
[[nodiscard]] QCoro::Task<CameraStart>
startPreviewCamera(CameraAccess* cameras, std::unique_ptr<CameraSession>& starting, std::function<bool()> wanted);
