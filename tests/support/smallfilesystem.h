#pragma once
// A folder whose disk fills up. As root (CI runs the tests as root) it is a
// 1 MiB tmpfs mounted over a temporary folder, so writes fail with ENOSPC as on
// a full disk. Where nothing can be mounted, the process's file-size limit
// stands in for it (RLIMIT_FSIZE, with SIGXFSZ ignored): a write past it fails
// with EFBIG, the same short write a nearly full disk gives.

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

class SmallFileSystem {
public:
    SmallFileSystem();
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    [[nodiscard]] QString path() const { return m_dir.path(); }
    // "tmpfs" or "file-size limit".
    [[nodiscard]] QString kind() const;

    // From now on at most about `bytes` more can be written (0: nothing).
    void fill(qint64 bytes = 0);
    // Makes room again.
    void release();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_savedLimit{};
    QString m_filler;
};
