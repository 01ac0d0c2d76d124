#pragma once
// What every backend service shares: the base address and token, read from the
// configuration at each use; the common request headers; the HTTP client and
// the device id; the time limits and answer sizes; and a signal that the usage figures changed (after a mix or an
// import), so the usage badges can be fetched again.
//
// The base address is `BACKEND_URL` with one trailing "/" removed. The token
// travels to the backend, so the address must be https; a plain-http address
// counts as not set (logged once), except on the loopback interface, which
// local test servers use.

#include "platform/httpclient.h"
#include "services/answerlimits.h"
#include "services/backendtimeouts.h"

#include <QObject>

class Clock;
class Config;
class DeviceId;

class BackendConnection : public QObject {
    Q_OBJECT
public:
    BackendConnection(const Config& config, HttpClient& http, DeviceId& deviceId, const Clock& clock,
                      BackendTimeouts timeouts = {}, AnswerLimits limits = {}, QObject* parent = nullptr);

    // The base address, or the empty text when there is no usable backend.
    [[nodiscard]] QString baseUrl() const;
    // `API_TOKEN` as it is (the empty text when missing).
    [[nodiscard]] QString token() const;
    // Authorization, X-Device-ID, X-Platform, X-Language, X-Timezone-Offset, in
    // this order, computed afresh. Fails when the device id cannot be had.
    [[nodiscard]] QCoro::Task<HttpHeaders> commonHeaders();

    // The language code of the current locale ("en", "he"); "en" for the C locale.
    [[nodiscard]] static QString languageCode();
    // The clock's offset from UTC in whole minutes, east positive.
    [[nodiscard]] int timezoneOffsetMinutes() const;

    [[nodiscard]] HttpClient& http() { return m_http; }
    [[nodiscard]] DeviceId& deviceId() { return m_deviceId; }
    [[nodiscard]] const BackendTimeouts& timeouts() const { return m_timeouts; }
    [[nodiscard]] const AnswerLimits& limits() const { return m_limits; }

    // Called by the mix and import services after a call that used up quota.
    void notifyUsageChanged() { emit usageChanged(); }

signals:
    void usageChanged();

private:
    const Config& m_config;
    HttpClient& m_http;
    DeviceId& m_deviceId;
    const Clock& m_clock;
    BackendTimeouts m_timeouts;
    AnswerLimits m_limits;
    mutable bool m_refusalLogged = false;
};
