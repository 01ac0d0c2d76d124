#pragma once
// Where the app keeps its files: the documents directory (database, cached
// catalog, photos) and the temporary directory (share images).

#include <QString>

class AppDirectories {
public:
    virtual ~AppDirectories() = default;
    // Absolute path of the documents directory; created on demand.
    [[nodiscard]] virtual QString documentsPath() const = 0;
    // Absolute path of the temporary directory; created on demand.
    [[nodiscard]] virtual QString temporaryPath() const = 0;
};

// The desktop's per-user data and temporary locations.
class DesktopAppDirectories final : public AppDirectories {
public:
    [[nodiscard]] QString documentsPath() const override;
    [[nodiscard]] QString temporaryPath() const override;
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
