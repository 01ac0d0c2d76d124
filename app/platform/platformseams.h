#pragma once
// The phone-only facilities the app runs on, one interface each. The host
// hands the app one set (the desktop's, or recording doubles in tests).

class AnalyticsSdk;
class AppDirectories;
class AssetBundle;
class Clock;
class Haptics;
class HttpClient;
class LocalNotifications;
class MethodChannels;
class PreferencesStore;
class UrlLauncher;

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
    UrlLauncher& urls;
};
