#pragma once
// The lock that makes one larderly per user: a file held with flock(2), so the
// kernel lets it go when its process ends, however it ends. It is taken without
// waiting for the disk (QLockFile syncs its file, and the window would wait for
// that): nothing of the lock's guarantee lives in the file's bytes, which only
// name the holder as QLockFile does (process id, program, host, machine and boot
// ids), so a QLockFile on the same path, in an earlier larderly, sees it held,
// and one it holds is seen held here.

#include <QString>

#include <chrono>

class InstanceLock {
public:
    enum class Result {
        Locked, // this process holds it
        Held,   // another process does
        Failed, // the file cannot be made, held or written
    };

    explicit InstanceLock(QString fileName) : m_fileName(std::move(fileName)) {}
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries to take the lock, for at most `wait`. The file is its user's alone
    // (0600); one left by a process that has gone is replaced.
    Result tryLock(std::chrono::milliseconds wait);
    [[nodiscard]] const QString& fileName() const { return m_fileName; }

private:
    Result attempt();

    QString m_fileName;
    int m_fd = -1;
};
