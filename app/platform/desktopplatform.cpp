/*
 * Builds one set of desktop services and gives access to it. The constructor picks the folders
 * from the root and creates the services on top of them inside Parts. seams() and channels()
 * create no services; they pass on the ones already built, so the handlers registered through
 * channels() sit on the same object the seams carry.
 */
#include "platform/desktopplatform.h"

#include "platform/appdirectories.h"
#include "platform/assetbundle.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktopcamera.h"
#include "platform/desktopmethodchannels.h"
#include "platform/desktopnotifications.h"
#include "platform/desktopstorereview.h"
#include "platform/fileanalyticssdk.h"
#include "platform/filepreferencesstore.h"
#include "platform/haptics.h"
#include "platform/imagepicker.h"
#include "platform/networkhttpclient.h"
#include "platform/shareservice.h"
#include "platform/urllauncher.h"

namespace {
std::unique_ptr<AppDirectories> directoriesFor(const QString& root) {
    if (root.isEmpty())
        return std::make_unique<DesktopAppDirectories>();
    return std::make_unique<FixedAppDirectories>(root);
}
} // namespace

// Members are built in the order declared here, whatever the initialiser list says: clock and
// directories must stay above the services that take them, and clipboard above share. Destruction
// runs in reverse, so notifications and analytics still have their clock while they go.
struct DesktopPlatform::Parts {
    explicit Parts(const QString& root)
        : directories(directoriesFor(root)), preferences(*directories), notifications(*directories, clock),
          analytics(*directories, clock), share(clipboard), camera(*directories), imagePicker(*directories) {}

    SystemClock clock;
    std::unique_ptr<AppDirectories> directories;
    ResourceAssetBundle assets;
    FilePreferencesStore preferences;
    DesktopNotifications notifications;
    FileAnalyticsSdk analytics;
    DesktopMethodChannels channels;
    NoHaptics haptics;
    NetworkHttpClient http;
    DesktopUrlLauncher urls;
    DesktopClipboard clipboard;
    DesktopShareService share;
    DesktopStoreReview storeReview;
    DesktopCamera camera;
    DesktopImagePicker imagePicker;
};

DesktopPlatform::DesktopPlatform(const QString& root) : m(std::make_unique<Parts>(root)) {}
// Defined here because unique_ptr needs the complete Parts to delete it.
DesktopPlatform::~DesktopPlatform() = default;

PlatformSeams DesktopPlatform::seams() {
    return PlatformSeams{*m->directories, m->assets,      m->clock,   m->preferences, m->notifications,
                         m->analytics,    m->channels,    m->haptics, m->http,        m->share,
                         m->clipboard,    m->storeReview, m->urls,    m->camera,      m->imagePicker};
}

DesktopMethodChannels& DesktopPlatform::channels() { return m->channels; }
