#pragma once
// Where the host and the activity program meet: a local socket in a directory
// that only this user can enter (mode 0700, owned by us), under $XDG_RUNTIME_DIR
// or, without one, under /tmp with the user id in its name. A directory that
// exists with another owner, other permissions or as a symbolic link is refused:
// someone else could be listening there. The host keeps its own one-instance
// socket and lock in the same directory.

#include <QString>

#include <chrono>
#include <optional>
#include <sys/types.h>

class ActivityEndpoint {
public:
    // Creates the directory when missing and checks it. On refusal returns nullopt
    // and, when `error` is given, says why.
    [[nodiscard]] static std::optional<ActivityEndpoint> prepare(QString* error = nullptr);

    [[nodiscard]] const QString& directory() const { return m_directory; }
    [[nodiscard]] QString socketPath() const;
    // Held by the running program so that only one instance listens.
    [[nodiscard]] QString lockPath() const;
    // Why nothing can be written in the directory (a full disk above all); empty
    // when a small file can be. For the cause of a lock that cannot be taken.
    [[nodiscard]] QString writeProblem() const;

private:
    explicit ActivityEndpoint(QString directory) : m_directory(std::move(directory)) {}
    QString m_directory;
};

class QLocalServer;
class QLockFile;

// Takes the lock as QLockFile::tryLock does, waiting up to `wait`, with its file
// this user's alone (0600), where QLockFile would make it readable by everyone.
[[nodiscard]] bool tryLockPrivate(QLockFile& lock, std::chrono::milliseconds wait);

// Listens at `socketPath` with access for this user alone, replacing a socket file
// left there by an earlier run: callers hold the folder's lock for that socket, so
// nobody else listens there. On failure says why in `error`, when given.
bool listenInPrivate(QLocalServer& server, const QString& socketPath, QString* error = nullptr);

// The user id of the process at the other end of a connected local socket, from
// the kernel (SO_PEERCRED); nullopt when it cannot be read.
[[nodiscard]] std::optional<uid_t> activityPeerUid(qintptr socketDescriptor);
