/*
 * Makes room for writing run out on demand. As root it mounts a 1 MiB tmpfs on a temporary
 * directory and stuffs it with a filler file; when not mounted it lowers the process's file-size
 * limit instead. release() undoes either, and the destructor calls it before unmounting.
 */
#include "smallfilesystem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem() {
    if (!m_dir.isValid())
        return;
    m_filler = QDir(m_dir.path()).filePath(QStringLiteral(".filler"));
    if (::geteuid() == 0)
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=1m,mode=0700") == 0;
}

SmallFileSystem::~SmallFileSystem() {
    release();
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QString SmallFileSystem::kind() const {
    return m_mounted ? QStringLiteral("tmpfs") : QStringLiteral("file-size limit");
}

void SmallFileSystem::fill(qint64 bytes) {
    // Going over the limit raises SIGXFSZ, which by default ends the process; once ignored, the
    // write just fails.
    if (!m_mounted) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Saved only once, or a second fill() would take the lowered limit for the one to restore.
        if (!m_limited)
            ::getrlimit(RLIMIT_FSIZE, &m_savedLimit);
        rlimit limit = m_savedLimit;
        limit.rlim_cur = rlim_t(bytes);
        m_limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        return;
    }
    const int fd = ::open(QFile::encodeName(m_filler).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // Whole pages back, so that about `bytes` fit again.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // 5000 bytes free 8192, 0 leaves it full.
    const off_t room = off_t((bytes + 4095) / 4096 * 4096);
    if (room > 0)
        (void)::ftruncate(fd, std::max<off_t>(0, size - room));
    ::close(fd);
}

void SmallFileSystem::release() {
    if (m_limited) {
        ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
        m_limited = false;
    }
    QFile::remove(m_filler);
}
