#pragma once
// The host's connection to the LarderlyActivity program: one local socket, one
// request at a time (the channel hands calls over one after the other). The
// program must run as our own user; a peer of another user is dropped before
// anything is sent. Replies are length-prefixed frames like the requests.

#include "activityframing.h"
#include "strictjson.h"

#include <QCoro/QCoroTask>
#include <QLocalSocket>
#include <QObject>
#include <QPromise>

#include <chrono>
#include <memory>
#include <optional>

class ActivityConnection : public QObject {
    Q_OBJECT
public:
    explicit ActivityConnection(QObject* parent = nullptr);
    ~ActivityConnection() override;

    [[nodiscard]] bool isConnected() const;
    // Connects to the socket at `path`; false when nobody listens there or the
    // listener is not of our user.
    QCoro::Task<bool> open(QString path, std::chrono::milliseconds timeout);
    void close();

    // Sends one message and waits for the reply frame; nullopt when the connection
    // fails, the reply does not come within `timeout`, or it is not JSON. Any such
    // failure closes the connection.
    QCoro::Task<std::optional<strictjson::Json>> request(strictjson::Json message, std::chrono::milliseconds timeout);

private:
    void onReadyRead();
    void onFailure();
    // Wakes the request that waits, if any: a reply frame arrived or the connection failed.
    void wake();

    QLocalSocket m_socket;
    ActivityFrameReader m_reader;
    std::optional<QByteArray> m_reply;
    bool m_failed = false;
    std::shared_ptr<QPromise<void>> m_waiting;
};
