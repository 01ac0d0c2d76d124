#pragma once
// The backend services wired to a fake backend on 127.0.0.1, with in-memory
// preferences, a fake clock and a recording analytics facility.

#include "fakebackend.h"
#include "memorypreferences.h"
#include "recordinganalyticssdk.h"
#include "testsupport.h"

#include "platform/networkhttpclient.h"
#include "services/analytics.h"
#include "services/backendconnection.h"
#include "services/config.h"
#include "services/deviceid.h"

#include <memory>

// Limits scaled down for time-out tests, except the connect limit: on a busy
// machine even a loopback connection can take longer than a scaled one.
inline BackendTimeouts shortTimeouts(double factor) {
    BackendTimeouts timeouts = BackendTimeouts{}.scaled(factor);
    timeouts.connect = BackendTimeouts{}.connect;
    return timeouts;
}

struct ServiceFixture {
    FakeBackend backend;
    Config config;
    MemoryPreferences preferences;
    FakeClock clock;
    NetworkHttpClient http;
    DeviceId deviceId{preferences};
    RecordingAnalyticsSdk sdk;
    Analytics analytics{config, sdk};
    std::unique_ptr<BackendConnection> connection;

    static constexpr const char* token = "tok-secret-123";
    static constexpr const char* knownDeviceId = "0f8fad5b-d9cb-469f-a165-70867728950e";

    // `env` replaces the configuration; by default the fake backend with a token.
    explicit ServiceFixture(const QByteArray& env = {}, BackendTimeouts timeouts = {}, AnswerLimits limits = {}) {
        config.loadText(env.isEmpty() ? defaultEnv() : env);
        preferences.put(QString::fromLatin1(DeviceId::preferencesKey), QString::fromLatin1(knownDeviceId));
        connection = std::make_unique<BackendConnection>(config, http, deviceId, clock, timeouts, limits);
    }

    [[nodiscard]] QByteArray defaultEnv() const {
        return "BACKEND_URL=" + backend.baseUrl().toUtf8() + "/\nAPI_TOKEN=" + token + "\nMIXPANEL_TOKEN=\n";
    }
};
