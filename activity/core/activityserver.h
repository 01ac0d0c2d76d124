#pragma once
// The program's end of the local socket. It accepts connections only from
// processes of its own user (the kernel's peer credentials), reads length-prefixed
// frames, and answers each with a reply. A frame that fails to decode, or a
// request for an activity other than the one shown, is answered with an error
// and changes nothing: the last good state stays on screen. A connection that
// announces a frame above the cap is dropped.

#include "activityframing.h"
#include "activitymessage.h"

#include <QHash>
#include <QLocalServer>
#include <QObject>

#include <optional>
#include <sys/types.h>

class QLocalSocket;

class ActivityServer : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxConnections = 8;

    // Peers whose user id differs from `allowedUid` are refused.
    explicit ActivityServer(uid_t allowedUid, QObject* parent = nullptr);
    ~ActivityServer() override;

    // Listens at `socketPath`, replacing a socket file left by an earlier run: the
    // caller holds the endpoint's lock, so no other instance listens there.
    bool listen(const QString& socketPath, QString* error = nullptr);

    [[nodiscard]] const std::optional<LiveActivitySnapshot>& live() const { return m_live; }

    // Applies one decoded request and returns the reply for it.
    ActivityReply handle(const ActivityRequest& request);
    // Decodes and applies one frame's payload; undecodable payloads change nothing.
    ActivityReply handlePayload(const QByteArray& payload);

signals:
    // An activity was started or its content state replaced.
    void changed();
    // The host ended the shown activity. Emitted before the reply is written:
    // react through a queued connection so the reply still goes out.
    void ended();

private:
    void acceptPending();
    void readFrom(QLocalSocket* socket);
    [[nodiscard]] ActivityReply reply() const;
    [[nodiscard]] ActivityReply refusal(const QString& why) const;

    QLocalServer m_server;
    uid_t m_allowedUid;
    std::optional<LiveActivitySnapshot> m_live;
    QHash<QLocalSocket*, ActivityFrameReader> m_readers;
};
