#pragma once
// What each QML test engine reaches: the whole app state, started like the
// real app on the desktop platform but over fresh temporary files, with
// recording haptics, notification permission, store-review prompt, links
// opened and clipboard, and doubles of the camera and the photo library. With
// LARDERLY_QML_FAKE_BACKEND set, the backend is the fake one on 127.0.0.1, so
// scans get ready.

#include "app.h"
#include "fakebackend.h"
#include "fakecamera.h"
#include "platform/desktopplatform.h"
#include "recordingclipboard.h"
#include "recordinghaptics.h"
#include "recordingnotifications.h"
#include "recordingstorereview.h"
#include "recordingurllauncher.h"
#include "testsupport.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class AppState;
class MixService;
class QQmlEngine;
struct FakeMixBackend;

class QmlTestScope : public QObject {
    Q_OBJECT

public:
    explicit QmlTestScope(QObject* parent = nullptr);
    ~QmlTestScope() override;
    // Starts the app (awaited), publishes its state to `engine` and waits until
    // that state has read what is stored.
    void publish(QQmlEngine& engine);

    [[nodiscard]] AppState& state() const;
    [[nodiscard]] QString documentsPath() const;
    [[nodiscard]] QString temporaryPath() const;
    [[nodiscard]] FakeBackend& backend() { return m_backend; }

    RecordingHaptics haptics;
    RecordingUrlLauncher urls;
    // The app's "now": the time the scope was made, moved only by the tests.
    FakeClock clock{QDateTime::currentDateTime()};
    RecordingNotifications notifications;
    RecordingStoreReview storeReview;
    // Photos land in the app's temporary folder.
    FakeCamera camera{QString()};
    FakeImagePicker imagePicker;

    // A mix service of its own over a fake backend on 127.0.0.1, made on first
    // use, for pages whose `mix` input a test replaces.
    [[nodiscard]] FakeMixBackend& fakeMix();
    RecordingClipboard clipboard;

private:
    // With a configuration given (one naming the fake backend), that one; every
    // other asset, and the configuration otherwise, the app's own.
    class Assets final : public AssetBundle {
    public:
        explicit Assets(QByteArray env) : m_env(std::move(env)) {}
        [[nodiscard]] QByteArray load(const QString& assetPath) const override;

    private:
        QByteArray m_env;
    };

    FakeBackend m_backend;
    Assets m_assets;
    QTemporaryDir m_root;
    mutable DesktopPlatform m_platform;
    std::unique_ptr<LarderlyApp> m_app;
    std::unique_ptr<FakeMixBackend> m_fakeMix;
};
