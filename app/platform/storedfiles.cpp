#include "platform/storedfiles.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString kindOf(mode_t mode) {
    if (S_ISLNK(mode))
        return QStringLiteral("a link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

StoredFile notRead(StoredFile::Outcome outcome, QString problem) {
    StoredFile file;
    file.outcome = outcome;
    file.problem = std::move(problem);
    return file;
}

StoredFile notRegular(const QString& path, mode_t mode) {
    return notRead(StoredFile::Outcome::NotRegular,
                   path + QStringLiteral(" is ") + kindOf(mode) + QStringLiteral(", not a file"));
}

StoredFile failed(const QString& path, int error) {
    return notRead(error == ENOENT ? StoredFile::Outcome::Missing : StoredFile::Outcome::Failed,
                   QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(strerror(error))));
}

StoredFile tooLarge(const QString& path, qint64 size, qint64 maxBytes) {
    StoredFile file =
        notRead(StoredFile::Outcome::TooLarge,
                QStringLiteral("%1 holds %2 bytes, more than the %3 it may").arg(path).arg(size).arg(maxBytes));
    file.size = size;
    return file;
}

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

struct OwnFolder {
    Descriptor fd;
    QString refused; // why it cannot be used; empty when `fd` is open
};

// Opens `folder`, `root` or a folder below it, taking every step below `root`
// without following a link; it must belong to this user.
OwnFolder openOwnFolder(const QString& root, const QString& folder) {
    if (root.isEmpty() || folder.isEmpty()) // not the working directory
        return {Descriptor(), QStringLiteral("no folder was named")};
    const QString base = QDir::cleanPath(QDir(root).absolutePath());
    const QString target = QDir::cleanPath(QDir(base).absoluteFilePath(folder));
    if (target != base && !target.startsWith(base + QLatin1Char('/')))
        return {Descriptor(), target + QStringLiteral(" lies outside ") + base};
    Descriptor current(::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!current.isOpen())
        return {Descriptor(), QStringLiteral("cannot open %1: %2").arg(base, QString::fromLocal8Bit(strerror(errno)))};
    const QString below = target.mid(base.size() + 1);
    QString reached = base;
    for (const QString& step : below.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        reached += QLatin1Char('/') + step;
        Descriptor next(::openat(current.get(), QFile::encodeName(step).constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.isOpen()) {
            struct stat status {};
            if (::fstatat(current.get(), QFile::encodeName(step).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                !S_ISDIR(status.st_mode))
                return {Descriptor(),
                        reached + QStringLiteral(" is ") + kindOf(status.st_mode) + QStringLiteral(", not a folder")};
            return {Descriptor(),
                    QStringLiteral("cannot open %1: %2").arg(reached, QString::fromLocal8Bit(strerror(errno)))};
        }
        current = std::move(next);
    }
    struct stat status {};
    if (::fstat(current.get(), &status) != 0)
        return {Descriptor(),
                QStringLiteral("cannot read %1: %2").arg(target, QString::fromLocal8Bit(strerror(errno)))};
    if (status.st_uid != ::getuid())
        return {Descriptor(), target + QStringLiteral(" belongs to another user")};
    return {std::move(current), {}};
}

// Calls `visit(name, status)` for each entry of the open folder (not "." and ".."),
// with the entry's own status (a link's, not its target's).
void forEachEntry(int folder, const std::function<void(const QByteArray&, const struct stat&)>& visit) {
    // The listing gets a descriptor of its own: closedir closes it.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat status {};
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            visit(name, status);
    }
    ::closedir(dir);
}

} // namespace

StoredFile readStoredFile(const QString& path, qint64 maxBytes) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // Looked at before it is opened: opening a device can do things of its own.
    if (::lstat(native.constData(), &status) != 0)
        return failed(path, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(path, status.st_mode);
    // A FIFO put in its place meanwhile must not keep the open waiting for a writer.
    const Descriptor fd(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return failed(path, errno);
    if (::fstat(fd.get(), &status) != 0)
        return failed(path, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular(path, status.st_mode);
    if (status.st_size > maxBytes)
        return tooLarge(path, status.st_size, maxBytes);
    // Read up to one byte past the bound: a file that grew meanwhile is refused too.
    QByteArray bytes(qsizetype(std::min<qint64>(status.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > maxBytes)
                return tooLarge(path, size, maxBytes);
            bytes.resize(qsizetype(std::min<qint64>(2 * size, maxBytes + 1)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failed(path, errno);
        }
        if (got == 0)
            break;
        size += got;
    }
    if (size > maxBytes)
        return tooLarge(path, size, maxBytes);
    bytes.resize(qsizetype(size));
    StoredFile file;
    file.outcome = StoredFile::Outcome::Read;
    file.bytes = std::move(bytes);
    return file;
}

QString ownLinkTarget(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char* resolved = ::realpath(native.constData(), nullptr);
    if (!resolved)
        return path; // a link to nothing
    const QByteArray target(resolved);
    ::free(resolved);
    // Whoever may make a link in the data folder could point it at another
    // user's file, which the app must neither read as its own nor replace.
    if (::lstat(target.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::getuid())
        return path;
    return QFile::decodeName(target);
}

namespace {

// The files set aside from `name` in `folder`, oldest first, by their number
// ("<name>.unreadable" is the first).
QList<std::pair<qint64, QString>> setAsideFrom(const QString& folder, const QString& name) {
    const QString first = name + QStringLiteral(".unreadable");
    QList<std::pair<qint64, QString>> found;
    for (const QString& entry : QDir(folder).entryList({first + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                           QDir::NoDotAndDotDot)) {
        if (entry == first) {
            found.append({1, entry});
            continue;
        }
        if (entry.size() <= first.size() + 1 || entry.at(first.size()) != u'.')
            continue;
        bool number = false;
        const QString digits = entry.mid(first.size() + 1);
        const qint64 n = digits.toLongLong(&number);
        if (number && n > 1 && digits == QString::number(n))
            found.append({n, entry});
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Renames `from` to `to` unless something is there already (EEXIST); answers
// 0 or the error.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL) // a file system that cannot keep from replacing: looked at first
        return errno;
    struct stat status {};
    if (::lstat(to.constData(), &status) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

QString setAside(const QString& path) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString first = info.fileName() + QStringLiteral(".unreadable");
    const QList<std::pair<qint64, QString>> earlier = setAsideFrom(folder, info.fileName());
    const QByteArray from = QFile::encodeName(info.absoluteFilePath());
    qint64 number = earlier.isEmpty() ? 1 : earlier.last().first + 1;
    QString name;
    for (int attempt = 0;; ++attempt, ++number) {
        name = number == 1 ? first : first + u'.' + QString::number(number);
        const int error = renameWithoutReplacing(from, QFile::encodeName(folder + u'/' + name));
        if (error == 0)
            break;
        if (error != EEXIST || attempt == 100)
            return {};
    }
    // The oldest go, as far as they are regular files; the one just set aside stays.
    const qsizetype over = earlier.size() + 1 - keptSetAside;
    if (over > 0) {
        QSet<QString> oldest;
        for (qsizetype i = 0; i < over; ++i)
            oldest.insert(earlier.at(i).second);
        (void)removeOwnFiles(folder, folder, [&oldest](const QString& entry) { return oldest.contains(entry); });
    }
    return folder + u'/' + name;
}

Sweep removeOwnFiles(const QString& root, const QString& folder,
                     const std::function<bool(const QString& name)>& chosen) {
    const OwnFolder own = openOwnFolder(root, folder);
    if (!own.fd.isOpen())
        return {0, own.refused};
    Sweep sweep;
    forEachEntry(own.fd.get(), [&](const QByteArray& name, const struct stat& status) {
        if (S_ISREG(status.st_mode) && chosen(QFile::decodeName(name)) &&
            ::unlinkat(own.fd.get(), name.constData(), 0) == 0)
            ++sweep.removed;
    });
    return sweep;
}

namespace {

// Takes the group's and others' permissions off the entry `name` of the open
// folder, through a descriptor of the entry itself, so that a link put in its
// place meanwhile is not followed.
void narrow(int folder, const QByteArray& name, const struct stat& status) {
    const mode_t others = S_IRWXG | S_IRWXO;
    // A file of more than one link may be a hard link to one outside the app's
    // folder, whose mode is its owner's business.
    if (status.st_uid != ::getuid() || !(status.st_mode & others) ||
        !((S_ISREG(status.st_mode) && status.st_nlink == 1) || S_ISDIR(status.st_mode)))
        return;
    const Descriptor entry(::openat(folder, name.constData(),
                                    (S_ISDIR(status.st_mode) ? O_DIRECTORY : 0) | O_RDONLY | O_NOFOLLOW | O_NONBLOCK |
                                        O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (entry.isOpen() && ::fstat(entry.get(), &opened) == 0 && opened.st_ino == status.st_ino &&
        opened.st_dev == status.st_dev && (S_ISDIR(opened.st_mode) || opened.st_nlink == 1))
        (void)::fchmod(entry.get(), opened.st_mode & 07777 & ~others);
}

bool modifiedBefore(const struct stat& status, qint64 beforeMs) {
    return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000 < beforeMs;
}

// The app's folders are shallow (imported_images, scans): a deeper tree is not its own.
constexpr int maxTidyDepth = 4;

int tidy(int folder, qint64 beforeMs, int depth) {
    int removed = 0;
    forEachEntry(folder, [&](const QByteArray& name, const struct stat& status) {
        if (S_ISREG(status.st_mode) && status.st_uid == ::getuid() && isWriterTemporary(QFile::decodeName(name)) &&
            modifiedBefore(status, beforeMs) && ::unlinkat(folder, name.constData(), 0) == 0) {
            ++removed;
            return;
        }
        narrow(folder, name, status);
        if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid() || depth >= maxTidyDepth)
            return;
        const Descriptor below(::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (below.isOpen())
            removed += tidy(below.get(), beforeMs, depth + 1);
    });
    return removed;
}

} // namespace

int tidyOwnFolder(const QString& folder, const QDateTime& before) {
    const OwnFolder own = openOwnFolder(folder, folder);
    if (!own.fd.isOpen())
        return 0;
    return tidy(own.fd.get(), before.toMSecsSinceEpoch(), 0);
}
