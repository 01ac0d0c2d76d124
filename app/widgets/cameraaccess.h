#pragma once
// The device's camera and photo library as view models reach them (`Cameras`
// in QML, a view model's `cameras` input): the scan tab and the recipe import
// take photos and pick pictures through the same two seams.

#include "platform/camera.h"
#include "platform/imagepicker.h"

#include <QObject>
#include <QString>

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
