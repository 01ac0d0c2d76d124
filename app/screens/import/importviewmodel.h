#pragma once
// The two input pages of the recipe import ("Add by text", "Add by image"):
// the remaining-imports badge and "Build Recipe", which reviews the input and
// goes on to the review page (questions), or extracts at once and goes on to
// the preview (none), or says why not.
//
// `loading` is the only guard against a second tap; it is cleared after every
// outcome, after a push too (the page stays underneath, active again). Each
// step after an awaited call first checks that the page is still there; a call
// that ends after the page left changes nothing. The image page owns the picked
// photo: it is removed with the page, when it lies in the app's temporary
// folder (where the picker and the camera put their photos).

#include "screens/import/importflow.h"
#include "screens/import/importrules.h"
#include "state/backendcontroller.h"
#include "state/profilecontroller.h"
#include "state/recipeimporter.h"
#include "utils/bindinput.h"
#include "widgets/snackbarqueue.h"
#include "widgets/viewmodel.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QtQmlIntegration>

class ImportViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecipeImporter* importer MEMBER m_importer NOTIFY inputsChanged)
    Q_PROPERTY(ProfileController* profile MEMBER m_profile NOTIFY inputsChanged)
    Q_PROPERTY(SnackBarQueue* snackBars MEMBER m_snackBars NOTIFY inputsChanged)
    Q_PROPERTY(BackendController* backend READ backend WRITE setBackend NOTIFY inputsChanged)
    // The picked photo (the image page); empty for the text page.
    Q_PROPERTY(QString imagePath MEMBER m_imagePath NOTIFY inputsChanged)

    Q_PROPERTY(QString title READ title NOTIFY inputsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool badgeShown READ badgeShown NOTIFY badgeChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY badgeChanged)
    Q_PROPERTY(QString badgeName READ badgeName NOTIFY badgeChanged)
    Q_PROPERTY(bool badgeWarning READ badgeWarning NOTIFY badgeChanged)

public:
    explicit ImportViewModel(QObject* parent = nullptr);
    ~ImportViewModel() override;

    [[nodiscard]] BackendController* backend() const { return m_backend; }
    void setBackend(BackendController* backend) {
        if (bindInput(this, m_backend, backend, &ImportViewModel::badgeChanged, &BackendController::statsChanged)) {
            emit inputsChanged();
            emit badgeChanged();
        }
    }

    [[nodiscard]] bool isImagePage() const { return !m_imagePath.isEmpty(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] ImportRules::Badge badge() const;
    [[nodiscard]] bool badgeShown() const { return badge().shown; }
    [[nodiscard]] QString badgeText() const { return QString::number(badge().remaining); }
    [[nodiscard]] QString badgeName() const { return badge().name; }
    [[nodiscard]] bool badgeWarning() const { return badge().warning; }

    // "Build Recipe": the pasted text, or the image page's note.
    Q_INVOKABLE void build(const QString& text);

signals:
    void inputsChanged();
    void loadingChanged();
    void badgeChanged();
    void openReview(ImportFlow* flow);
    void openPreview(ImportFlow* flow);

private:
    QCoro::Task<> run(QString text);
    void setLoading(bool loading);
    void say(const QString& text);

    QPointer<RecipeImporter> m_importer;
    QPointer<ProfileController> m_profile;
    QPointer<SnackBarQueue> m_snackBars;
    QPointer<BackendController> m_backend;
    QString m_imagePath;
    bool m_loading = false;
};
