#pragma once
// Replacing a file so that a reader, or the next start after a crash, a kill or
// a full disk, sees either the old or the new content and never a mix: the bytes
// go to a temporary file beside the target, every write and the sync to disk
// are checked, and only then is it renamed over the target (and the rename
// synced). The old file stays whole unless the new one was written in full.

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QThreadPool>

// Writes `bytes` to `path` atomically as a file only its owner may read (0600),
// creating missing folders (0700). Answers the empty text on success, else why
// it failed ("… No space left on device"). Blocking: call it off the UI thread
// for anything but tiny files.
[[nodiscard]] QString writeFileAtomically(const QString& path, const QByteArray& bytes);

// The same for a file the app reads back within `maxBytes` (platform/storedfiles.h):
// bytes past that bound are refused and the old file kept, since the next start
// would set the file aside unread, and all that was in it with it.
[[nodiscard]] QString writeStoredFile(const QString& path, const QByteArray& bytes, qint64 maxBytes);

// Copies the file at `source` to `target` the same way. Only a regular file of
// at most `maxBytes` is copied (platform/storedfiles.h). Answers the empty text
// on success, else why it failed.
[[nodiscard]] QString copyFileAtomically(const QString& source, const QString& target, qint64 maxBytes);

// Copies `source` to `target` the same way as a file the user saves for
// themselves, which is theirs and not the app's: it gets the mode other
// programs' saves get (a new file 0666 less the umask, a replaced one keeps
// its mode), and its folder must be there already (a place the user chose is
// not made for them). `target` is the path's own bytes, so a name the user
// picked that is not UTF-8 is the file replaced, not one beside it. Answers
// the empty text on success, else why it failed.
[[nodiscard]] QString copyFileAsUserSaves(const QString& source, const QByteArray& target, qint64 maxBytes);

// Appends `line` (ending in a newline) to the regular file at `path`, made 0600
// when new, whole or not at all: a write the disk refuses part way is taken
// back, and a line an earlier run left cut short is dropped first, so every
// line in the file is one that was written whole. Answers the empty text on
// success, else why it failed. Blocking.
[[nodiscard]] QString appendLine(const QString& path, const QByteArray& line);

// Whether `name` is one of the hidden temporary files the writers above make
// beside their target (".<name>.larderly-tmp-XXXXXX", a form no one else makes,
// the name cut short where the whole would be too long for the file system);
// one a kill left behind is a leftover.
[[nodiscard]] bool isWriterTemporary(const QString& name);

// One worker thread that runs file jobs strictly one after the other, in the
// order they were handed in, so that the last write issued is the one that
// stays. Destroying it waits for the jobs already queued.
class SerialFileWorker {
public:
    SerialFileWorker();
    ~SerialFileWorker();
    SerialFileWorker(const SerialFileWorker&) = delete;
    SerialFileWorker& operator=(const SerialFileWorker&) = delete;

    // Queues an atomic write of a file read back within `maxBytes`
    // (writeStoredFile); the future holds the error text (empty on success).
    [[nodiscard]] QFuture<QString> write(const QString& path, const QByteArray& bytes, qint64 maxBytes);
    [[nodiscard]] QThreadPool& pool() { return m_pool; }

    // Waits for the jobs queued on every worker alive. At the end of a run the
    // coroutines awaiting those jobs can then be resumed by the posted events
    // (rather than waiting for an event loop that has stopped).
    static void finishAllQueuedJobs();

private:
    QThreadPool m_pool;
};
