#pragma once
// One larderly per user. Two would each rewrite the whole preferences file and
// write one database, each losing what the other saved. The first start holds a
// lock in the user's private runtime folder (the one the activity program uses,
// see ActivityEndpoint) and listens on a local socket beside it; a later start
// finds the lock held, asks the running one over the socket to bring its window
// forward, and leaves. Either end talks only to a peer of its own user (the
// kernel's peer credentials). A lock left by a process that has gone is taken over.
// Once its event loop has quit, the running one stops listening but keeps the
// lock while it saves what is queued: a start meanwhile finds nobody listening
// and waits for the lock instead of asking.

#include <QLocalServer>
#include <QObject>

#include <chrono>
#include <memory>

class InstanceLock;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,    // this process runs the app; raiseRequested() tells of later starts
        HandedOver, // another process runs it and was asked to come forward
        Failed,     // see the error
    };

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Decides this process's role, before the app has a window. A running
    // instance that listens but does not answer within `answerTimeout` is a
    // failure, as is a runtime folder that is not ours alone. One that holds
    // the lock without listening (it is ending, or about to listen) is waited
    // for, for at most `endTimeout`, and its lock taken once it has gone.
    Role claim(std::chrono::milliseconds answerTimeout, std::chrono::milliseconds endTimeout, QString* error = nullptr);

signals:
    // A later start asked for the window.
    void raiseRequested();

private:
    bool listen(const QString& socketPath, QString* error);
    void accept();

    std::unique_ptr<InstanceLock> m_lock;
    QLocalServer m_server;
};
