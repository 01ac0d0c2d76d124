#pragma once
// What each QML test engine reaches: the whole app state, started like the
// real app on the desktop platform but over fresh temporary files, with
// recording haptics, notification permission, store-review prompt, links
// opened and clipboard.

#include "app.h"
#include "platform/desktopplatform.h"
#include "recordingclipboard.h"
#include "recordinghaptics.h"
#include "recordingnotifications.h"
#include "recordingstorereview.h"
#include "recordingurllauncher.h"
#include "testsupport.h"

#include <QObject>
#include <QTemporaryDir>

class AppState;
class QQmlEngine;

class QmlTestScope : public QObject {
    Q_OBJECT

public:
    explicit QmlTestScope(QObject* parent = nullptr);
    ~QmlTestScope() override;
    // Starts the app (awaited) and publishes its state to `engine`.
    void publish(QQmlEngine& engine);

    [[nodiscard]] AppState& state() const;
    [[nodiscard]] QString documentsPath() const;
    [[nodiscard]] QString temporaryPath() const;

    RecordingHaptics haptics;
    RecordingUrlLauncher urls;
    // The app's "now": the time the scope was made, moved only by the tests.
    FakeClock clock{QDateTime::currentDateTime()};
    RecordingNotifications notifications;
    RecordingStoreReview storeReview;
    RecordingClipboard clipboard;

private:
    QTemporaryDir m_root;
    mutable DesktopPlatform m_platform;
    std::unique_ptr<LarderlyApp> m_app;
};
