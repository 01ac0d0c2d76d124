#pragma once
// "Choose from library" of the recipe import: the photo library's picture opens
// the image page (`openImportPage`), a file that is no picture says so, and
// nothing chosen does nothing. The navigator holds it, not a page: the source
// sheet and the camera page that ask for a pick have closed by the time the
// library answers.

#include "widgets/cameraaccess.h"
#include "widgets/snackbarqueue.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtQmlIntegration>

class ImportPickViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CameraAccess* cameras MEMBER m_cameras NOTIFY inputsChanged)
    Q_PROPERTY(SnackBarQueue* snackBars MEMBER m_snackBars NOTIFY inputsChanged)

public:
    explicit ImportPickViewModel(QObject* parent = nullptr);

    // Asks the photo library for one picture (fitted and re-encoded into the
    // app's temporary folder).
    Q_INVOKABLE void pick();

signals:
    void inputsChanged();
    void openImportPage(const QString& imagePath);

private:
    QCoro::Task<> pickTask();

    QPointer<CameraAccess> m_cameras;
    QPointer<SnackBarQueue> m_snackBars;
};
