#include "apprig.h"

#include "awaittask.h"

void AppRig::start(Doubles doubles) {
    const PlatformSeams p = platform.seams();
    app = std::make_unique<LarderlyApp>(
        PlatformSeams{p.directories, doubles.assets ? static_cast<const AssetBundle&>(assets) : p.assets,
                      doubles.clock ? static_cast<const Clock&>(clock) : p.clock, p.preferences, p.notifications,
                      p.analytics, p.channels, p.haptics, p.http, p.share, p.clipboard, p.storeReview,
                      doubles.urls ? static_cast<UrlLauncher&>(urls) : p.urls, p.camera, p.imagePicker});
    awaitTask(app->start(), 120000);
    AppEntry::prepareEngine(engine);
    app->createState(engine);
}
