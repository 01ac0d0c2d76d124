#pragma once
// Replacing a file so that a reader, or the next start after a crash or a kill,
// sees either the old or the new content and never a mix: the bytes go to a
// temporary file beside the target, which is flushed and then renamed over it.

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QThreadPool>

// Writes `bytes` to `path` atomically, creating the folder when needed. Answers
// the empty text on success, else why it failed. Blocking: call it off the UI
// thread for anything but tiny files.
[[nodiscard]] QString writeFileAtomically(const QString& path, const QByteArray& bytes);

// One worker thread that runs file jobs strictly one after the other, in the
// order they were handed in, so that the last write issued is the one that
// stays. Destroying it waits for the jobs already queued.
class SerialFileWorker {
public:
    SerialFileWorker();
    ~SerialFileWorker();
    SerialFileWorker(const SerialFileWorker&) = delete;
    SerialFileWorker& operator=(const SerialFileWorker&) = delete;

    // Queues an atomic write; the future holds the error text (empty on success).
    [[nodiscard]] QFuture<QString> write(const QString& path, const QByteArray& bytes);
    [[nodiscard]] QThreadPool& pool() { return m_pool; }

private:
    QThreadPool m_pool;
};
