#pragma once
// The app's data (pantry, profile, device id, photos) is the user's alone:
// files it writes are readable and writable by their owner only (0600), and
// the folders it makes can be entered by their owner only (0700).

#include <QString>

// Makes `path` and any missing folder above it, each with mode 0700; folders
// that are already there are left as they are. False when one cannot be made.
[[nodiscard]] bool ensurePrivateFolder(const QString& path);

// Takes the group's and others' permissions off the file or folder at `path`
// when it belongs to this user (data written by earlier versions, created with
// the default 0644 / 0755). Missing files and links are left alone. False when
// the permissions had to be narrowed and could not be.
bool restrictToOwner(const QString& path);
