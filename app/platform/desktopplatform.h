#pragma once
// The desktop implementations of every platform seam, made together. With a
// root folder, all files (documents, temporary files, preferences) live under
// it, as for the self-test; without one, in the user's own folders.

#include "platform/platformseams.h"

#include <QString>

#include <memory>

class DesktopMethodChannels;

class DesktopPlatform {
public:
    explicit DesktopPlatform(const QString& root = {});
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    [[nodiscard]] PlatformSeams seams();
    // The native side of the platform channels registers its handlers here.
    [[nodiscard]] DesktopMethodChannels& channels();

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};
