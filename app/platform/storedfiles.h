#pragma once
// Reading and removing the files the app keeps in its own folders. What lies
// there is outside input too: a device, a FIFO or a file far larger than any the
// app writes must neither hold up nor stop a start, so only regular files are
// read, each within a bound that fits it. And a removal must never reach a file
// that is not the app's: only regular files are removed, only from a folder of
// this user's own, reached without following a link.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

// Each kind of file's bound: far above what the app writes there, so only a
// file that is not the app's reaches it. (The ingredient catalog's cache is
// held to the bound of the answer it was: AnswerLimits::catalog.)
namespace FileLimits {
inline constexpr qint64 KiB = 1024;
inline constexpr qint64 MiB = 1024 * KiB;
// The profile, a cook session and a scan queue of at most 500 jobs: tens of KiB.
inline constexpr qint64 preferences = 8 * MiB;
// A handful of reminders: a few KiB.
inline constexpr qint64 reminders = 1 * MiB;
// A photo read whole (a camera's, before it is fitted; a share card): a large
// phone photo is about 25 MiB.
inline constexpr qint64 photo = 64 * MiB;
} // namespace FileLimits

struct StoredFile {
    enum class Outcome {
        Read,       // `bytes` holds the file
        Missing,    // nothing by that name
        NotRegular, // a link, a folder, a device, a FIFO or a socket
        TooLarge,   // a regular file past the bound
        Failed,     // it could not be opened or read
    };
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;
    // TooLarge: the bytes it holds (at least; it may grow while read).
    qint64 size = 0;
    // Why it was not read, naming the file ("… is a FIFO, not a file").
    QString problem;

    [[nodiscard]] bool isRead() const { return outcome == Outcome::Read; }
};

// Reads `path` whole when it is a regular file of at most `maxBytes`. Nothing
// else is opened for reading, and the open neither follows a link nor waits
// (a FIFO that appears in a file's place meanwhile is refused, not read).
[[nodiscard]] StoredFile readStoredFile(const QString& path, qint64 maxBytes);

// Where the app's file at `path` is read and written: `path` itself, or, when
// `path` is a link (or a chain of them) to a regular file of this user's, as a
// user who keeps their data elsewhere makes, that file, so a write replaces it
// and the link stays. A link to anything else answers `path`: read as a link,
// it is set aside.
[[nodiscard]] QString ownLinkTarget(const QString& path);

// How many files set aside are kept of each name; a further one takes the
// place of the oldest.
inline constexpr int keptSetAside = 3;

// Moves `path` aside to "<path>.unreadable", or "<path>.unreadable.<n>" when
// earlier ones are there (each later one numbered higher), so the next write
// starts a new file and the old one stays for inspection. Never replaces one
// set aside before; the oldest beyond `keptSetAside` goes (a regular file only).
// The entry itself is renamed, whatever it is; a link's target is not touched.
// Answers where it went, or the empty text when it could not be moved.
QString setAside(const QString& path);

struct Sweep {
    int removed = 0;
    // Why nothing was removed ("… is a link"); empty when the folder was swept.
    QString refused;
};

// Removes the regular files directly in `folder` that `chosen(name)` picks. `folder` is `root` or lies below it; every
// step below `root` is taken without following a link, and the folder must belong to this user, or nothing is removed.
// Links, folders and special files in it are never removed.
Sweep removeOwnFiles(const QString& root, const QString& folder,
                     const std::function<bool(const QString& name)>& chosen);

// Tidies `folder` (a folder of the app's own) and the folders below it, each
// reached without following a link: the writers' hidden temporary files
// (isWriterTemporary) that were last written before `before`, left by a kill or
// a crash, are removed (only regular files of this user's), and the regular
// files (of one link: another name may be a file outside) and folders of this
// user's that an earlier version made open to others (0644, 0755) are narrowed
// to their owner. Answers how many leftovers went. Blocking: run it off the UI
// thread.
int tidyOwnFolder(const QString& folder, const QDateTime& before);
