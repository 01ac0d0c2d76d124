#pragma once
// HttpClient over QNetworkAccessManager. Qt's own transfer time-out is an
// inactivity timer only, so the connect, receive and idle limits run on timers
// of this class; a limit that passes aborts the reply and fails the request with
// the matching HttpError kind. Redirects are not followed (the 3xx is the
// answer, which callers refuse by its status) and no cookies are kept, so
// nothing but what the caller put in a request reaches the address it names.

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
    // Made on the first request: most starts send none before the first frame,
    // and the manager's set-up is not free.
    QNetworkAccessManager& network();

    std::unique_ptr<QNetworkAccessManager> m_network;
};
