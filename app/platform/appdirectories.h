#pragma once
// Where the app keeps its files: the documents directory (database, cached
// catalog, photos) and the temporary directory (share images, camera shots).
// Both are folders only their owner can enter (mode 0700).
//
// The temporary directory is private to the user (mode 0700): files written
// there may be personal, and a fixed folder in the shared /tmp could be made in
// advance by someone else or link somewhere else.

#include <QString>

#include <memory>

class QTemporaryDir;

class AppDirectories {
public:
    virtual ~AppDirectories() = default;
    // Absolute path of the documents directory; created on demand.
    [[nodiscard]] virtual QString documentsPath() const = 0;
    // Absolute path of the temporary directory, private to the user; created on demand.
    [[nodiscard]] virtual QString temporaryPath() const = 0;
};

// The desktop's per-user data location; temporary files in
// $XDG_RUNTIME_DIR/larderly, else in a folder of this run that goes with it.
class DesktopAppDirectories final : public AppDirectories {
public:
    DesktopAppDirectories();
    ~DesktopAppDirectories() override;
    [[nodiscard]] QString documentsPath() const override;
    [[nodiscard]] QString temporaryPath() const override;

private:
    mutable std::unique_ptr<QTemporaryDir> m_runFolder;
};

// Both directories under one root folder (tests, portable runs).
class FixedAppDirectories final : public AppDirectories {
public:
    explicit FixedAppDirectories(QString root);
    [[nodiscard]] QString documentsPath() const override;
    [[nodiscard]] QString temporaryPath() const override;

private:
    QString m_root;
};

// `path` as a folder only its owner can enter: made with mode 0700 when absent,
// with the group's and others' permissions taken off when it is the user's own
// folder. Empty when it is something else (a link, a file, another user's
// folder) or cannot be made or narrowed.
[[nodiscard]] QString privateFolder(const QString& path);
