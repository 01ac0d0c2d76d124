#pragma once
// The phone-only facilities the app runs on, one interface each. The host
// hands the app one set (the desktop's, or recording doubles in tests).

class AnalyticsSdk;
class AppDirectories;
class AssetBundle;
class Camera;
class Clipboard;
class Clock;
class Haptics;
class HttpClient;
class ImagePicker;
class LocalNotifications;
class MethodChannels;
class PreferencesStore;
class UrlLauncher;
class ShareService;
class StoreReview;

struct PlatformSeams {
    const AppDirectories& directories;
    const AssetBundle& assets;
    const Clock& clock;
    PreferencesStore& preferences;
    LocalNotifications& notifications;
    AnalyticsSdk& analytics;
    MethodChannels& channels;
    Haptics& haptics;
    HttpClient& http;
    ShareService& share;
    Clipboard& clipboard;
    StoreReview& storeReview;
    UrlLauncher& urls;
    Camera& camera;
    ImagePicker& imagePicker;
};
