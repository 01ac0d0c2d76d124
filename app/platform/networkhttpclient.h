#pragma once
// HttpClient over QNetworkAccessManager. Qt's own transfer time-out is an
// inactivity timer only, so the connect, receive and idle limits run on timers
// of this class; a limit that passes aborts the reply and fails the request with
// the matching HttpError kind.

#include "platform/httpclient.h"

#include <memory>

class QNetworkAccessManager;

class NetworkHttpClient final : public HttpClient {
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;

    QCoro::Task<HttpResponse> send(HttpRequest request) override;
    [[nodiscard]] std::unique_ptr<HttpStream> openStream(HttpRequest request) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};
