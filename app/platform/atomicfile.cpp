#include "atomicfile.h"

#include "platform/privatefiles.h"
#include "platform/storedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString failure(const char* what, const QString& path, int error) {
    return QStringLiteral("cannot %1 %2: %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(strerror(error)));
}

// Plain system calls, each checked: Qt's buffered file classes accept bytes a
// full disk then refuses at the flush, and a commit in Qt 6.4 renames the short
// file over the old one without a word.
bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(std::min<qsizetype>(size, qsizetype(1) << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Where the file's last whole line ends: its size when it ends in a newline (or
// is empty), else just past the last newline (0 when there is none); -1 when
// it cannot be read.
off_t lastLineEnd(int fd, off_t size) {
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1)
        return -1;
    if (last == '\n')
        return size;
    char block[4096];
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - off_t(sizeof block));
        const ssize_t got = ::pread(fd, block, size_t(end - start), start);
        if (got != end - start)
            return -1;
        for (ssize_t i = got; i > 0; --i)
            if (block[i - 1] == '\n')
                return start + i;
        end = start;
    }
    return 0;
}

// The rename itself reaches the disk only with the folder's entry.
int syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    // Some file systems cannot sync a folder; the rename is as safe there as it gets.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    ::close(fd);
    return error;
}

// Between the target's name and the six letters or digits. A user's
// ".notes.backup" has the plain form an earlier version used, so only this
// marks a file as a writer's.
constexpr const char* temporaryMarker = ".larderly-tmp-";

// Whose file a write makes: the app's own data, or a file the user saves.
enum class Access { OwnerOnly, AsUserSaves };

// Creates a new file at `pattern` (ending in "XXXXXX", filled in with letters
// and digits) with `mode`, less the umask as for any file made. Answers its
// descriptor, or -1 with errno set.
int createTemporary(QByteArray& pattern, mode_t mode) {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (qsizetype i = pattern.size() - 6; i < pattern.size(); ++i)
            pattern[i] = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = ::open(pattern.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Where a write lands, as the system names it: the bytes of its folder and of
// its own name. A name that is not UTF-8 keeps its own bytes, which a QString
// would turn into U+FFFD and so into the name of another file.
struct Place {
    QByteArray folder;
    QByteArray name;

    [[nodiscard]] QByteArray path() const { return folder + '/' + name; }
    [[nodiscard]] QString shown() const { return QFile::decodeName(path()); }
};

Place placeOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QFile::encodeName(QDir::currentPath()), path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// The hidden temporary beside `place`: ".<name>.larderly-tmp-XXXXXX", with the
// name cut short (never inside a character) where the whole would be longer
// than the folder's file system takes, so that every name it takes can be
// written, and the start-up tidy still knows the temporary for a writer's.
QByteArray temporaryPattern(const Place& place) {
    const long longest = ::pathconf(place.folder.constData(), _PC_NAME_MAX);
    const qsizetype room =
        qsizetype(longest > 0 ? longest : NAME_MAX) - 1 - qsizetype(std::strlen(temporaryMarker)) - 6;
    qsizetype kept = std::min(place.name.size(), std::max<qsizetype>(room, 1));
    // A UTF-8 character's later bytes are 10xxxxxx.
    while (kept > 1 && kept < place.name.size() && (uchar(place.name.at(kept)) & 0xC0) == 0x80)
        --kept;
    return place.folder + "/." + place.name.left(kept) + temporaryMarker + "XXXXXX";
}

QString writeAtomically(const Place& place, const QByteArray& bytes, Access access) {
    const QString path = place.shown();
    if (access == Access::OwnerOnly && !ensurePrivateFolder(QFile::decodeName(place.folder)))
        return QStringLiteral("cannot create the folder of ") + path;
    const QByteArray target = place.path();
    // A file the user replaces keeps the mode they gave it; a new one gets what
    // the kernel gives any new file (the umask, a folder's default ACL).
    mode_t mode = 0600;
    bool keepMode = false;
    if (access == Access::AsUserSaves) {
        struct stat status {};
        keepMode = ::stat(target.constData(), &status) == 0 && S_ISREG(status.st_mode);
        mode = keepMode ? (status.st_mode & 0777) : 0666;
    }
    // Hidden, and in the same folder, so the rename stays on one file system.
    QByteArray temporary = temporaryPattern(place);
    const int fd = createTemporary(temporary, mode);
    if (fd < 0)
        return failure("create a file beside", path, errno);
    const auto abandon = [&](const char* what, int error) {
        ::unlink(temporary.constData());
        return failure(what, path, error);
    };
    // The umask would narrow a kept mode as it narrows a new one.
    if (keepMode && ::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon("keep the mode of", error);
    }
    if (!writeAll(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon("write", error);
    }
    if (::close(fd) != 0)
        return abandon("write", errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return abandon("replace", errno);
    if (const int error = syncFolder(place.folder))
        return failure("sync the folder of", path, error);
    return {};
}

QString writeAtomically(const QString& path, const QByteArray& bytes, Access access) {
    return writeAtomically(placeOf(QFile::encodeName(QFileInfo(path).absoluteFilePath())), bytes, access);
}

template <typename Target>
QString copyAtomically(const QString& source, const Target& target, qint64 maxBytes, Access access) {
    const StoredFile file = readStoredFile(source, maxBytes);
    if (!file.isRead())
        return file.problem;
    return writeAtomically(target, file.bytes, access);
}

} // namespace

bool isWriterTemporary(const QString& name) {
    // createTemporary fills the X's with letters and digits.
    static const QRegularExpression temporary(QStringLiteral("^\\..+") +
                                              QRegularExpression::escape(QLatin1String(temporaryMarker)) +
                                              QStringLiteral("[A-Za-z0-9]{6}$"));
    return temporary.match(name).hasMatch();
}

QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    return writeAtomically(path, bytes, Access::OwnerOnly);
}

QString writeStoredFile(const QString& path, const QByteArray& bytes, qint64 maxBytes) {
    if (bytes.size() > maxBytes)
        return QStringLiteral("%1 would hold %2 bytes, more than the %3 it may; the old file is kept")
            .arg(path)
            .arg(bytes.size())
            .arg(maxBytes);
    return writeFileAtomically(path, bytes);
}

QString copyFileAtomically(const QString& source, const QString& target, qint64 maxBytes) {
    return copyAtomically(source, target, maxBytes, Access::OwnerOnly);
}

QString copyFileAsUserSaves(const QString& source, const QByteArray& target, qint64 maxBytes) {
    const QByteArray absolute = target.startsWith('/') ? target : QFile::encodeName(QDir::currentPath()) + '/' + target;
    return copyAtomically(source, placeOf(absolute), maxBytes, Access::AsUserSaves);
}

QString appendLine(const QString& path, const QByteArray& line) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // Anything but a regular file is left unopened: opening a device can do things of its own.
    if (::lstat(native.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return path + QStringLiteral(" is no regular file");
    // O_NONBLOCK: a FIFO put in the file's place meanwhile must not keep the open waiting.
    const int fd =
        ::open(native.constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return failure("append to", path, errno);
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &status) != 0)
        return failure("append to", path, errno);
    if (!S_ISREG(status.st_mode))
        return path + QStringLiteral(" is no regular file");
    // A line a kill cut short is dropped, so the next one starts a line of its own.
    const off_t whole = lastLineEnd(fd, status.st_size);
    if (whole < 0)
        return failure("read", path, errno);
    if (whole != status.st_size && ::ftruncate(fd, whole) != 0)
        return failure("append to", path, errno);
    if (!writeAll(fd, line.constData(), line.size())) {
        const int error = errno;
        // What went in of it is taken back.
        (void)::ftruncate(fd, whole);
        return failure("append to", path, error);
    }
    return {};
}

namespace {
struct LiveWorkers {
    QMutex mutex;
    std::vector<QThreadPool*> pools;
};

LiveWorkers& liveWorkers() {
    static LiveWorkers workers;
    return workers;
}
} // namespace

SerialFileWorker::SerialFileWorker() {
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(5000);
    LiveWorkers& live = liveWorkers();
    const QMutexLocker lock(&live.mutex);
    live.pools.push_back(&m_pool);
}

SerialFileWorker::~SerialFileWorker() {
    {
        LiveWorkers& live = liveWorkers();
        const QMutexLocker lock(&live.mutex);
        std::erase(live.pools, &m_pool);
    }
    m_pool.waitForDone();
}

void SerialFileWorker::finishAllQueuedJobs() {
    LiveWorkers& live = liveWorkers();
    const QMutexLocker lock(&live.mutex);
    for (QThreadPool* pool : live.pools)
        pool->waitForDone();
}

QFuture<QString> SerialFileWorker::write(const QString& path, const QByteArray& bytes, qint64 maxBytes) {
    return QtConcurrent::run(&m_pool, [path, bytes, maxBytes] { return writeStoredFile(path, bytes, maxBytes); });
}
